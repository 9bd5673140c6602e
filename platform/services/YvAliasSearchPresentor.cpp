/*
 * Lets the person pick a database alias and sends it to the window that asked. The presentor
 * refuses to open on an empty alias list, and otherwise creates a window that lives on its own and
 * deletes itself. The window remembers its owner by handle, so it can find out at choice time
 * whether the owner still exists.
 */
#include "qdrum/services/YvAliasSearchPresentor.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvSearchResultsHandler.h"
#include "qdrum/services/YvVantrelTolvarServices.h"

void YvAliasSearchPresentor::open() {
  if (YvVantrelTolvarServices::aliases().empty()) throw GvInvalidRequest("No database alias is catalogued");
  // The window goes with its platform window, once the person is done.
  auto* window = new YvAliasSearchWindow(inputs_);
  window->show();
}

YvAliasSearchWindow::YvAliasSearchWindow(const YvVantrelSearchInputs& inputs)
    : YvFrameWindow(windowId, desktopWindow(), inputs.owner ? inputs.owner->frameWindow() : nullptr),
      canvas_(windowId + 10, this, this),
      list_(aliasList, &canvas_, &canvas_),
      choose_(chooseButton, &canvas_, &canvas_),
      cancel_(cancelButton, &canvas_, &canvas_),
      ownerHandle_(inputs.owner ? inputs.owner->handle() : 0),
      target_(inputs.target) {
  setAutoDeleteObject();
  setClient(&canvas_);
  // The list is filled once, here; aliases added later do not appear in an open window.
  for (const GvString& alias : YvVantrelTolvarServices::aliases()) list_.addAsLast(alias);
  choose_.setText(GvResourceLibrary::text(chooseButton));
  cancel_.setText(GvResourceLibrary::text(cancelButton));
  canvas_.addToCell(&list_, 1, 1, 2, 1);
  canvas_.addToCell(&choose_, 1, 2);
  canvas_.addToCell(&cancel_, 2, 2);
  GvCommandHandler::handleEventsFor(&canvas_);
}

GvWindow& YvAliasSearchWindow::show(bool visible) {
  YvFrameWindow::show(visible);
  if (visible) list_.setFocus();
  return *this;
}

YvAliasSearchWindow::~YvAliasSearchWindow() {
  destroyWindow();
}

bool YvAliasSearchWindow::command(GvCommandEvent& event) {
  if (event.commandId() == cancelButton) {
    // With automatic deletion on, this may end the object, so no member is used afterwards.
    destroyWindow();
    return true;
  }
  if (event.commandId() != chooseButton) return false;
  long picked = list_.selection();
  // Nothing picked: the window waits for a choice.
  if (picked == GvListBox::noSelection) return true;
  // The receiver gets a pointer to this local copy, which lives only until this function returns,
  // so it must copy the text.
  GvString alias = list_.itemText(picked);
  GvWindowHandle self = handle();
  if (GvWindow* owner = windowWithHandle(ownerHandle_))
    owner->sendEvent(YvSearchResultsHandler::searchResultsId, gvParam(&alias), gvParam(target_));
  // The owner may have closed this window while handling the result, so the window is looked up
  // again by its saved handle.
  if (GvWindow* still = windowWithHandle(self)) still->destroyWindow();
  return true;
}
