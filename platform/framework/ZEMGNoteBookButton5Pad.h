#pragma once
// The five-button pad under a designer notebook: OK, Apply, Reset, Cancel and Help. Each button sends
// its command on to the pad's owner (the frame).

#include <array>
#include <memory>

#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSetCanvas.h"

class ZEMGNoteBookButton5Pad : public YvSetCanvas {
 public:
  static constexpr unsigned long padId = 9800;
  static constexpr unsigned long buttonIds[5] = {9801, 9802, 9803, 9804, 9805};

  ZEMGNoteBookButton5Pad(GvWindow* parent, GvWindow* owner);
  ~ZEMGNoteBookButton5Pad() override;
  const char* kind() const override { return "button pad"; }

  YvPushButton* button(unsigned long id) const;
  ZEMGNoteBookButton5Pad& enableButton(unsigned long id, bool enabled = true);

 private:
  std::array<std::unique_ptr<YvPushButton>, 5> buttons_;
};

// The help button of the pad.
constexpr unsigned long QDRUMX_HELP_BUTTON = 9805;
