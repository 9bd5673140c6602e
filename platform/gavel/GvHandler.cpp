/*
 * Attaching and detaching go through the window, which has friend access to windows_; null windows
 * are ignored.
 */
#include "qdrum/gavel/GvHandler.h"

#include <algorithm>

#include "qdrum/gavel/GvWindow.h"

GvHandler::~GvHandler() {
  // Loops over a copy so that windows_ can change while the handler is being removed.
  for (GvWindow* window : std::vector<GvWindow*>(windows_)) window->removeHandler(this);
}

GvHandler& GvHandler::handleEventsFor(GvWindow* window) {
  if (window) window->addHandler(this);
  return *this;
}

GvHandler& GvHandler::stopHandlingEventsFor(GvWindow* window) {
  if (window) window->removeHandler(this);
  return *this;
}

bool GvHandler::isHandlingEventsFor(const GvWindow* window) const {
  return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}
