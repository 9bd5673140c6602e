#pragma once
// Fixture for the detail windows: a page of a designer frame (the window that opens a detail window and
// hears its changed-object events), the rows and records the windows edit, and the person's steps in a
// window shown modally.

#include <functional>
#include <memory>
#include <vector>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCanvas.h"
#include "qdrum/presentation/YvFrameWindow.h"
#include "qdrum/storage_pages/rows/QdrumtcdObject.h"
#include "qdrum/storage_pages/rows/QdrumtcwObject.h"
#include "qdrum/storage_pages/rows/ZEMGOpenPartitionData.h"
#include "support/DriverTest.h"

// A page in a frame: what a detail window reports to.
class RecordingPage : public GvCanvas, public ZEMGEventHandler {
 public:
  explicit RecordingPage(GvWindow* frame) : GvCanvas(4711, frame, frame) {
    ZEMGEventHandler::handleEventsFor(this);
  }
  std::vector<void*> changed;

 protected:
  bool zemgChangedObject(GvEvent& event) override {
    changed.push_back(event.pointer1<void>());
    return true;
  }
};

class DetailWindowsFixture : public DriverTest {
 protected:
  DetailWindowsFixture() : pageFrame(4700, GvWindow::desktopWindow(), nullptr), page(&pageFrame) {
    pageFrame.setClient(&page);
    pageFrame.show();
    page.show();
  }

  // Shows `frame` modally with `script` as the person's part.
  void showModally(GvFrameWindow& frame, std::function<void(GvFrameWindow&)> script) {
    driver.onModal(frame.id(), std::move(script));
    frame.showModally();
  }
  void press(GvFrameWindow& window, unsigned long id) { driver.press(UserDriver::find(window, id)); }

  YvFrameWindow pageFrame;
  RecordingPage page;
};
