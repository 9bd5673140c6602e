#pragma once
// A shown frame with a page canvas in it, and a handler that records every notification it hears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qdrum/gavel/GvControl.h"
#include "qdrum/gavel/GvFont.h"
#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/gavel/GvHandler.h"
#include "qdrum/kit/YvMultiCellCanvas.h"

struct Heard {
  unsigned long eventId;
  unsigned long controlId;
  GvParam detail;
  friend bool operator==(const Heard&, const Heard&) = default;
};

// Records the notifications reaching the windows it is attached to; answers `answer`.
class NotificationRecorder : public GvHandler {
 public:
  explicit NotificationRecorder(bool answer = false) : answer_(answer) {}
  bool dispatchHandlerEvent(GvEvent& event) override {
    if (!GvControl::isNotification(event.eventId())) return false;
    heard.push_back({event.eventId(), event.parameter1Low(), event.parameter2()});
    return answer_;
  }
  std::vector<unsigned long> ids(unsigned long eventId) const {
    std::vector<unsigned long> found;
    for (const Heard& h : heard)
      if (h.eventId == eventId) found.push_back(h.controlId);
    return found;
  }
  std::size_t count(unsigned long eventId) const { return ids(eventId).size(); }

  std::vector<Heard> heard;

 private:
  bool answer_;
};

class ControlsTest : public testing::Test {
 protected:
  ControlsTest() : frame(1, nullptr, nullptr), page(10, &frame, &frame) {
    frame.show();
    pageHears.handleEventsFor(&page);
  }
  ~ControlsTest() override { GvFont::reset(); }

  GvFrameWindow frame;
  YvMultiCellCanvas page;
  NotificationRecorder pageHears;
};
