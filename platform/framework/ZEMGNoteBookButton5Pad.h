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
  // The buttons' command ids, also the ids of their texts. Dialogs of the services that offer OK and
  // Cancel use the same numbers.
  static constexpr unsigned long okButton = 9801;
  static constexpr unsigned long applyButton = 9802;
  static constexpr unsigned long resetButton = 9803;
  static constexpr unsigned long cancelButton = 9804;
  static constexpr unsigned long helpButton = 9805;
  static constexpr unsigned long buttonIds[5] = {okButton, applyButton, resetButton, cancelButton,
                                                 helpButton};

  ZEMGNoteBookButton5Pad(GvWindow* parent, GvWindow* owner);
  ~ZEMGNoteBookButton5Pad() override;
  const char* kind() const override { return "button pad"; }

  YvPushButton* button(unsigned long id) const;
  ZEMGNoteBookButton5Pad& enableButton(unsigned long id, bool enabled = true);

 private:
  std::array<std::unique_ptr<YvPushButton>, 5> buttons_;
};
