/*
 * Builds the five-button row from a table of ids and texts and turns each button's command into a
 * call on the derived panel. OK and Apply share one path, `apply`, which writes through
 * `writeObject`, tells the invoker and closes the frame for OK; Reset goes to `resetControls`. The
 * invoker is looked up by its handle at the moment of each report.
 */
#include "qdrum/detail_windows/DetailPnl.h"

#include "qdrum/detail_windows/resources/DetailWindowsTexts.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/gavel/GvResourceLibrary.h"

namespace qdr {
namespace {
struct ButtonSpec {
  unsigned long id;
  unsigned long text;
};
constexpr ButtonSpec buttonSpecs[] = {{DetailPnl::okButton, DetailWindowsTexts::okButton},
                                      {DetailPnl::applyButton, DetailWindowsTexts::applyButton},
                                      {DetailPnl::resetButton, DetailWindowsTexts::resetButton},
                                      {DetailPnl::cancelButton, DetailWindowsTexts::cancelButton},
                                      {DetailPnl::helpButton, DetailWindowsTexts::helpButton}};
}  // namespace

DetailPnl::DetailPnl(unsigned long id, GvWindow* parent, GvWindow* owner, GvWindow* invoker)
    : YvMultiCellCanvas(id, parent, owner), invokerHandle_(invoker ? invoker->handle() : 0) {}

DetailPnl::~DetailPnl() = default;

YvSetCanvas& DetailPnl::createButtonRow(unsigned long setId) {
  // Call this once per panel. The row has to exist before the buttons, which take it as their
  // parent; the member order then destroys the buttons before the row.
  buttonRow_ = std::make_unique<YvSetCanvas>(setId, this, this);
  for (const ButtonSpec& spec : buttonSpecs) {
    auto button = std::make_unique<YvPushButton>(spec.id, buttonRow_.get(), this);
    button->setText(GvResourceLibrary::text(spec.text));
    buttons_.push_back(std::move(button));
  }
  buttonRow_->setSpacing({0, 0});
  return *buttonRow_;
}

GvWindow* DetailPnl::panelFrame() const {
  return parent() ? parent()->frameWindow() : nullptr;
}

void DetailPnl::apply(bool close) {
  // A refused write stops here, so the frame stays open and the invoker hears nothing.
  if (!writeObject()) return;
  if (GvWindow* invoker = GvWindow::windowWithHandle(invokerHandle_))
    invoker->sendEvent(ZEMGEventId::zemgChangedObject, gvParam(object()), 0);
  if (!close) return;
  // The cast also takes a null `panelFrame()`, so a panel outside a frame skips the closing.
  if (auto* frame = dynamic_cast<GvFrameWindow*>(panelFrame())) frame->close();
}

bool DetailPnl::command(GvCommandEvent& event) {
  switch (event.commandId()) {
    case okButton:
      apply(true);
      return true;
    case applyButton:
      apply(false);
      return true;
    case resetButton:
      resetControls();
      return true;
    case cancelButton:
      if (auto* frame = dynamic_cast<GvFrameWindow*>(panelFrame())) frame->close();
      return true;
    case helpButton:
      if (GvWindow* frame = panelFrame()) frame->sendEvent(GvEventId::help, 0, 0);
      return true;
    // False tells a derived override that the command was none of the five.
    default:
      return false;
  }
}
}  // namespace qdr
