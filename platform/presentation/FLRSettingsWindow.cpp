/*
 * Builds a frame that lists an object's attributes, one static text each, and adds the object's
 * key to a process-wide list that outlives the windows until reset empties it.
 */
#include "qdrum/presentation/FLRSettingsWindow.h"

#include "qdrum/gavel/GvReset.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/repository/YvHalvernObject.h"

namespace {
std::vector<GvString>& keys() {
  static std::vector<GvString> opened;
  return opened;
}
}  // namespace

FLRSettingsWindow* FLRSettingsWindow::open(YvHalvernObject* object) {
  // The window goes with its window handle, as the platform's frames do.
  auto* window = new FLRSettingsWindow(object);
  window->setAutoDeleteObject();
  window->show();
  return window;
}

FLRSettingsWindow::FLRSettingsWindow(YvHalvernObject* object)
    : YvFrameWindow(windowId, desktopWindow(), nullptr) {
  // A null object leaves a frame without attribute lines and records no key, yet open still shows
  // it.
  if (!object) return;
  keys().push_back(object->getRepositoryKey().getKey());
  setText(object->getFullName() + " - " + GvResourceLibrary::text(windowId));
  // Ids count up in attribute order: three attributes get 101, 102 and 103.
  unsigned long id = firstLineId;
  for (const auto& [name, value] : object->attributes()) {
    auto line = std::make_unique<YvStaticText>(id++, this, this);
    line->setText(GvString(name) + ": " + GvString(value));
    lines_.push_back(std::move(line));
  }
}

FLRSettingsWindow::~FLRSettingsWindow() {
  // The labels have this frame as parent and owner, so they go before its window does.
  lines_.clear();
  destroyWindow();
}

const std::vector<GvString>& FLRSettingsWindow::openedKeys() {
  return keys();
}

void FLRSettingsWindow::reset() {
  keys().clear();
}

namespace {
const GvReset::Registration registration(&FLRSettingsWindow::reset);
}  // namespace
