#include "qdrum/gavel/GvFrameWindow.h"

#include <algorithm>

#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvInteraction.h"

namespace {
std::vector<GvFrameWindow*>& modals() {
  static std::vector<GvFrameWindow*> frames;
  return frames;
}
}  // namespace

GvFrameWindow::GvFrameWindow(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect)
    : GvWindow(id, parent ? parent : desktopWindow(), owner) {
  moveSizeTo(rect);
}

GvFrameWindow::~GvFrameWindow() {
  std::erase(modals(), this);
}

GvFrameWindow& GvFrameWindow::setClient(GvWindow* client) {
  client_ = client;
  return *this;
}

GvFrameWindow& GvFrameWindow::addExtension(GvWindow* extension, long height, bool separatorLine) {
  extensions_.push_back({extension, height, separatorLine});
  return *this;
}

long GvFrameWindow::extensionsHeight() const {
  long total = 0;
  for (const auto& extension : extensions_) total += extension.height;
  return total;
}

bool GvFrameWindow::close() {
  if (!isValid()) return true;
  GvWindowHandle self = handle();
  sendEvent(GvEventId::systemCommand, static_cast<GvParam>(GvSystemMenu::idClose),
            static_cast<GvParam>(GvCommandEvent::Source::systemMenu));
  return windowWithHandle(self) == nullptr;
}

bool GvFrameWindow::defaultProcedure(GvEvent& event) {
  if (event.eventId() == GvEventId::systemCommand &&
      event.parameter1Low() == (GvSystemMenu::idClose & 0xFFFF)) {
    // Nobody refused the close command: ask the frame handlers, then go.
    GvEvent closing(GvEventId::close);
    if (sendEvent(closing)) return true;
    destroyWindow();
    return true;
  }
  return false;
}

void GvFrameWindow::showModally() {
  // Deletion of this frame (it may close inside) waits until the modal showing is over.
  GvDispatchScope keepAlive;
  GvWindowHandle self = handle();
  GvWindow* ownerFrame = owner() ? owner()->frameWindow() : nullptr;
  GvWindowHandle ownerHandle = ownerFrame ? ownerFrame->handle() : 0;
  bool ownerWasEnabled = ownerFrame && ownerFrame->isEnabled();
  if (ownerFrame) ownerFrame->disable();
  modal_ = true;
  modals().push_back(this);
  show();
  // The frame takes the focus unless one of its controls has it already.
  if (GvWindow* focus = focusWindow(); !focus || (focus != this && !focus->isDescendantOf(this))) setFocus();
  {
    // The person's input in the modal window is handled as input, not as part of what opened it.
    GvApplication::InputLevel level;
    GvInteraction::current().runModal(*this);
  }
  bool stillOpen = windowWithHandle(self) != nullptr && modal_;
  modal_ = false;
  std::erase(modals(), this);
  if (GvWindow* restored = windowWithHandle(ownerHandle); restored && ownerWasEnabled) {
    restored->enable();
    restored->setFocus();
  }
  if (stillOpen) throw GvInvalidRequest("a modal window was left open");
}

void GvFrameWindow::dismiss(int result) {
  dismissResult_ = result;
  hide();
  modal_ = false;
}

std::vector<GvFrameWindow*> GvFrameWindow::modalFrames() {
  return modals();
}

void GvFrameWindow::windowDestroying() {
  modal_ = false;
  std::erase(modals(), this);
}
