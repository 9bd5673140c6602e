#pragma once
// What the data-load, workload and limit-key panels have in common: the window they report to (the
// invoker, kept by its handle), the object they edit in place, and the row of five buttons.
// - OK: the controls into the object, the changed-object event (6178, p1 the object) to the invoker
//   while it exists, then the panel's frame closes. Apply: the same without closing.
// - Reset: the controls again from the object. Cancel: the frame closes, nothing is written.
// - Help: the help message (83) to the panel's frame.
// The panel's frame is the first frame window up from the panel's parent.

#include <memory>
#include <vector>

#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/pagekit/KStandardHandler.h"

namespace qdr {
class DetailPnl : public YvMultiCellCanvas, public KStandardHandler, public GvCommandHandler {
 public:
  static constexpr unsigned long okButton = 212;
  static constexpr unsigned long applyButton = 215;
  static constexpr unsigned long resetButton = 216;
  static constexpr unsigned long cancelButton = 217;
  static constexpr unsigned long helpButton = 218;

  ~DetailPnl() override;
  const char* kind() const override { return "panel"; }

  GvWindowHandle invokerHandle() const { return invokerHandle_; }
  // A hosting frame makes the panel report to the page that opened the frame, about the page's object.
  void setInvokerHandle(GvWindowHandle handle) { invokerHandle_ = handle; }
  virtual void setObject(void* object) = 0;
  virtual void* object() const = 0;

  GvWindow* panelFrame() const;

 protected:
  DetailPnl(unsigned long id, GvWindow* parent, GvWindow* owner, GvWindow* invoker);

  // The button row: a set canvas of the panel holding the five buttons, spacing (0, 0).
  YvSetCanvas& createButtonRow(unsigned long setId);
  bool command(GvCommandEvent& event) override;
  // OK and Apply: takes the controls over into the object; false when nothing was written.
  virtual bool writeObject() = 0;
  virtual void resetControls() = 0;

 private:
  void apply(bool close);

  GvWindowHandle invokerHandle_;
  std::unique_ptr<YvSetCanvas> buttonRow_;
  std::vector<std::unique_ptr<YvPushButton>> buttons_;
};
}  // namespace qdr
