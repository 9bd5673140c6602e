/*
 * Asks for the store options in a modal dialog and hands them back as one data object. invoke()
 * returns only after the modal run has ended, so its caller can read storeData() straight away and
 * then delete the dialog. OK, Cancel and the system close command all end in finish(), which
 * copies the controls into data_ before dismissing.
 */
#include "qdrum/services/QdrupsavPnl.h"

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/resources/ServicesTexts.h"

QdrupsavPnl* QdrupsavPnl::invoke(GvWindow* owner, const GvString& fullName, const GvString& release,
                                 const GvString& workarea) {
  auto* dialog = new QdrupsavPnl(owner, fullName, release, workarea);
  dialog->showModally();
  return dialog;
}

QdrupsavPnl::QdrupsavPnl(GvWindow* owner, const GvString& fullName, const GvString& release,
                         const GvString& workarea)
    : YvFrameWindow(windowId, desktopWindow(), owner ? owner->frameWindow() : nullptr, GvRectangle(),
                    YvFrameWindow::defaultStyle),
      canvas_(100, this, this),
      name_(nameText, &canvas_, &canvas_),
      releaseLabel_(releaseText, &canvas_, &canvas_),
      release_(releaseEntry, &canvas_, &canvas_),
      workareaLabel_(workareaText, &canvas_, &canvas_),
      workarea_(workareaEntry, &canvas_, &canvas_),
      commentLabel_(commentText, &canvas_, &canvas_),
      comment_(commentEntry, &canvas_, &canvas_),
      dependents_(dependentsCheck, &canvas_, &canvas_),
      ok_(ZEMGNoteBookButton5Pad::okButton, &canvas_, &canvas_),
      cancel_(ZEMGNoteBookButton5Pad::cancelButton, &canvas_, &canvas_) {
  setClient(&canvas_);
  name_.setText(fullName);
  release_.setLimit(8).setText(release);
  workarea_.setLimit(8).setText(workarea);
  comment_.setLimit(254);
  releaseLabel_.setText(GvResourceLibrary::text(ServicesTexts::releaseLabel));
  workareaLabel_.setText(GvResourceLibrary::text(ServicesTexts::workareaLabel));
  commentLabel_.setText(GvResourceLibrary::text(ServicesTexts::commentLabel));
  dependents_.setText(GvResourceLibrary::text(ServicesTexts::storeDependents));
  ok_.setText(GvResourceLibrary::text(ZEMGNoteBookButton5Pad::okButton));
  cancel_.setText(GvResourceLibrary::text(ZEMGNoteBookButton5Pad::cancelButton));
  // The column comes before the row: labels stand in column 1 and entries in column 2, while the
  // name and the check box span both.
  canvas_.addToCell(&name_, 1, 1, 2, 1);
  canvas_.addToCell(&releaseLabel_, 1, 2, 1, 1);
  canvas_.addToCell(&release_, 2, 2, 1, 1);
  canvas_.addToCell(&workareaLabel_, 1, 3, 1, 1);
  canvas_.addToCell(&workarea_, 2, 3, 1, 1);
  canvas_.addToCell(&commentLabel_, 1, 4, 1, 1);
  canvas_.addToCell(&comment_, 2, 4, 1, 1);
  canvas_.addToCell(&dependents_, 1, 5, 2, 1);
  canvas_.addToCell(&ok_, 1, 6, 1, 1);
  canvas_.addToCell(&cancel_, 2, 6, 1, 1);
  // Until finish() runs, storeData() answers these starting values.
  data_.release = release;
  data_.workarea = workarea;
  // The handler listens on the frame and on the canvas the buttons are created on, so commands
  // arriving at either window are seen.
  GvCommandHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(&canvas_);
}

QdrupsavPnl::~QdrupsavPnl() {
  // The members are destroyed after this body, so the child controls still exist while the
  // platform window goes.
  destroyWindow();
}

bool QdrupsavPnl::command(GvCommandEvent& event) {
  if (event.commandId() == ZEMGNoteBookButton5Pad::okButton) {
    finish(false);
    return true;
  }
  if (event.commandId() == ZEMGNoteBookButton5Pad::cancelButton) {
    finish(true);
    return true;
  }
  return false;
}

bool QdrupsavPnl::systemCommand(GvCommandEvent& event) {
  // Only the low 16 bits of idClose are compared; other system commands are left unhandled.
  if (event.commandId() != (GvSystemMenu::idClose & 0xFFFF)) return false;
  finish(true);
  return true;
}

// The entries are copied on a cancel too, so the caller must test cancelled before it uses the
// rest.
void QdrupsavPnl::finish(bool cancelled) {
  data_.release = release_.text();
  data_.workarea = workarea_.text();
  data_.comment = comment_.text();
  data_.storeDependents = dependents_.isSelected() ? 1 : 0;
  data_.cancelled = cancelled ? 1 : 0;
  dismiss();
}
