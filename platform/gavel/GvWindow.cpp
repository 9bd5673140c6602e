/*
 * Keeps the window tree and one process-wide table that maps handles to window objects and holds
 * the focus, the active frame and the registered exception handlers. An event passes through
 * sendEvent() to the attached handlers, then to defaultProcedure(); an exception travels out to
 * the outermost handling before the process-wide handler is asked. destroyWindow() takes a window
 * out of the table, and the destructor runs it too before unlinking handlers, parent and children.
 * Parents do not own their children: the pointers both ways are plain links.
 */
#include "qdrum/gavel/GvWindow.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvForeignException.h"
#include "qdrum/gavel/GvHandler.h"
#include "qdrum/gavel/GvReset.h"

namespace {
struct WindowTable {
  std::unordered_map<GvWindowHandle, GvWindow*> windows;
  // Counts up and is never wound back, so a stored handle of a destroyed window finds nothing
  // instead of a newer window. 0 stands for no window.
  GvWindowHandle nextHandle = 0x10000;
  GvWindow* focus = nullptr;
  GvWindow* activeFrame = nullptr;
  std::vector<GvWindow::ExceptionHandlerBase*> exceptionHandlers;
};

WindowTable& table() {
  // Never destroyed, so windows that outlive static destruction still find it.
  static WindowTable* t = new WindowTable;
  return *t;
}
}  // namespace

GvWindow::ExceptionHandlerBase::~ExceptionHandlerBase() {
  // With A and then B registered, B is in force; when B is destroyed this removes it and A is in
  // force again.
  std::erase(table().exceptionHandlers, this);
}

GvWindow::GvWindow(DesktopTag)
    : id_(0), handle_(table().nextHandle++), parent_(nullptr), ownerHandle_(0), visible_(true) {
  table().windows[handle_] = this;
  rect_ = GvRectangle(0, 0, 1024, 768);
}

GvWindow::GvWindow(unsigned long id, GvWindow* parent, GvWindow* owner)
    : id_(id), handle_(table().nextHandle++), parent_(parent), ownerHandle_(owner ? owner->handle() : 0) {
  table().windows[handle_] = this;
  if (parent_) parent_->children_.push_back(this);
  // Child windows show with their parent; top-level windows start hidden.
  visible_ = parent_ && parent_ != desktopWindow();
}

GvWindow::~GvWindow() {
  // Keeps destroyWindow() from handing an object already under destruction to deleteLater().
  deleting_ = true;
  destroyWindow();
  GvApplication::current().forget(this);
  // Walks a copy because removeHandler() erases from handlers_. Adopted handlers are detached here
  // too, before adopted_ frees them.
  for (GvHandler* handler : std::vector<GvHandler*>(handlers_)) removeHandler(handler);
  adopted_.clear();
  if (parent_) parent_->removeChild(this);
  // The children live on as orphans; without this their own destructors would reach back into a
  // freed parent.
  for (GvWindow* child : std::vector<GvWindow*>(children_)) child->parent_ = nullptr;
  children_.clear();
}

GvWindow* GvWindow::windowWithHandle(GvWindowHandle handle) {
  if (handle == 0) return nullptr;
  auto found = table().windows.find(handle);
  return found == table().windows.end() ? nullptr : found->second;
}

GvWindow* GvWindow::desktopWindow() {
  // Lives for the whole process, as the platform's desktop does.
  static GvWindow* desktop = new GvWindow(DesktopTag{});
  return desktop;
}

// A child's whole subtree is searched before its next sibling. With children A (id 1, holding X
// with id 5) and B (id 5), asking for 5 gives X. A destroyed child is passed over, but its
// descendants are still looked at.
GvWindow* GvWindow::windowWithId(unsigned long id) const {
  for (GvWindow* child : children_) {
    if (child->id_ == id && child->isValid()) return child;
    if (GvWindow* found = child->windowWithId(id)) return found;
  }
  return nullptr;
}

bool GvWindow::isDescendantOf(const GvWindow* ancestor) const {
  for (const GvWindow* w = parent_; w; w = w->parent_)
    if (w == ancestor) return true;
  return false;
}

GvWindow* GvWindow::frameWindow() {
  for (GvWindow* w = this; w; w = w->parent_)
    if (w->isFrameWindow()) return w;
  return nullptr;
}

GvWindow& GvWindow::show(bool visible) {
  visible_ = visible;
  return *this;
}

bool GvWindow::isShowing() const {
  for (const GvWindow* w = this; w; w = w->parent_)
    if (!w->visible_) return false;
  return isValid();
}

GvWindow& GvWindow::enable(bool enabled) {
  enabled_ = enabled;
  return *this;
}

// The walk ends at the nearest frame, so disabling a window above that frame does not disable what
// is inside it.
bool GvWindow::isEnabledInTree() const {
  for (const GvWindow* w = this; w; w = w->parent_) {
    if (!w->enabled_) return false;
    if (w->isFrameWindow()) break;
  }
  return isValid();
}

// A window outside any frame takes the focus but leaves the active frame as it was.
GvWindow& GvWindow::setFocus() {
  if (!isValid()) return *this;
  table().focus = this;
  GvWindow* frame = frameWindow();
  GvWindow* previous = table().activeFrame;
  // The table is updated before either event goes out, so handlers that ask activeFrame() see the
  // new frame, and a setFocus() they make within it sends no second activation.
  if (frame && frame != previous) {
    // The frame that loses the activation hears it before the one that gains it.
    table().activeFrame = frame;
    if (GvWindow* old = previous && previous->isValid() ? previous : nullptr)
      old->sendEvent(GvEventId::deactivate);
    frame->sendEvent(GvEventId::activate);
  }
  return *this;
}

GvWindow* GvWindow::focusWindow() {
  return table().focus;
}
GvWindow* GvWindow::activeFrame() {
  return table().activeFrame;
}

GvWindow& GvWindow::setText(const GvString& text) {
  text_ = text;
  return *this;
}

GvWindow& GvWindow::moveSizeTo(const GvRectangle& rect) {
  rect_ = rect;
  return *this;
}

GvWindow& GvWindow::setMinimumSize(GvSize size) {
  minimumSize_ = size;
  return *this;
}

GvWindow& GvWindow::setAutoDeleteObject(bool autoDelete) {
  autoDelete_ = autoDelete;
  return *this;
}

// Order matters: windowDestroying() still sees a valid window, and the children go before their
// parent's handle does. A second call returns at once because the handle is 0 by then.
void GvWindow::destroyWindow() {
  if (!isValid()) return;
  windowDestroying();
  // A child marked for automatic deletion may be deleted inside this call and remove itself from
  // children_, hence the copy.
  for (GvWindow* child : std::vector<GvWindow*>(children_)) child->destroyWindow();
  table().windows.erase(handle_);
  handle_ = 0;
  visible_ = false;
  if (table().focus == this) table().focus = nullptr;
  // The handle and visibility are already cleared, so the search for a successor cannot pick this
  // window again.
  if (table().activeFrame == this) {
    table().activeFrame = nullptr;
    activateSuccessor();
  }
  // Last: at dispatch depth 0 this deletes the object at once.
  if (autoDelete_ && !deleting_) GvApplication::current().deleteLater(this);
}

void GvWindow::activateSuccessor() {
  // As the platform does: the owner's frame takes over, else the frame shown last.
  GvWindow* ownerWindow = owner();
  GvWindow* next = ownerWindow ? ownerWindow->frameWindow() : nullptr;
  if (!next || !next->isShowing()) {
    next = nullptr;
    // The last match wins, and children are kept in creation order: with frames A, B and C where C
    // is hidden, B is chosen.
    for (GvWindow* frame : desktopWindow()->children())
      if (frame->isFrameWindow() && frame->isShowing()) next = frame;
  }
  if (next) next->setFocus();
}

GvWindow& GvWindow::adoptHandler(std::unique_ptr<GvHandler> handler) {
  if (!handler) return *this;
  handler->handleEventsFor(this);
  adopted_.push_back(std::move(handler));
  return *this;
}

GvParam GvWindow::sendEvent(unsigned long id, GvParam p1, GvParam p2) {
  GvEvent event(id, p1, p2);
  sendEvent(event);
  return event.result();
}

bool GvWindow::sendEvent(GvEvent& event) {
  if (!isValid()) return false;
  // Holds the dispatch depth above 0, so a window that a handler destroys is not deleted while
  // this call still uses it.
  GvDispatchScope scope;
  // Declared outside the try block, so this call still counts when the catch blocks ask
  // isOuterHandling(); the destructor keeps the count balanced when an exception leaves.
  struct Handling {
    Handling() { GvApplication::current().enterHandling(); }
    ~Handling() { GvApplication::current().leaveHandling(); }
  } handling;
  event.setWindow(this);
  try {
    if (runHandlers(event)) return true;
    return defaultProcedure(event);
  } catch (GvException& exception) {
    // An exception from a nested sendEvent() is rethrown until it reaches the outermost one and is
    // offered there. The mark keeps one that was already offered from being offered again.
    if (exception.wasOffered() || !GvApplication::current().isOuterHandling()) throw;
    if (offerToHandler(exception, event)) return true;
    throw;
  } catch (...) {
    if (!GvApplication::current().isOuterHandling()) throw;
    // Another library's exception (the repository's, thrown by pointer) is offered as the class
    // library's own; once told, what was thrown is gone, and the told one goes on in its place.
    std::optional<GvForeignException> told = GvForeignException::tell(std::current_exception());
    if (!told) throw;
    if (offerToHandler(*told, event)) return true;
    throw *told;
  }
}

bool GvWindow::offerToHandler(GvException& exception, GvEvent& event) {
  exception.markOffered();
  ExceptionHandlerBase* handler = exceptionHandler();
  return handler && handler->handleException(exception, event);
}

bool GvWindow::runHandlers(GvEvent& event) {
  // A handler may detach others (or itself) while it runs: walk a copy and skip the detached ones.
  std::vector<GvHandler*> snapshot(handlers_);
  // Handlers attached during the walk are not in the copy and do not see this event.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (std::find(handlers_.begin(), handlers_.end(), *it) == handlers_.end()) continue;
    if ((*it)->dispatchHandlerEvent(event)) return true;
    // The handler destroyed this window. Answering true stops the walk and keeps
    // defaultProcedure() from running on a window that is gone.
    if (!isValid()) return true;
  }
  return false;
}

void GvWindow::postEvent(unsigned long id, GvParam p1, GvParam p2) {
  if (!isValid()) return;
  // Queues the handle rather than the object's address, so the entry holds no pointer to a window
  // that may be deleted before delivery.
  GvApplication::current().post({handle_, id, p1, p2});
}

void GvWindow::setExceptionHandler(ExceptionHandlerBase* handler) {
  auto& handlers = table().exceptionHandlers;
  // Registering a handler again moves it to the end, which puts it in force, instead of listing it
  // twice.
  std::erase(handlers, handler);
  if (handler) handlers.push_back(handler);
}

namespace {
const GvReset::Registration registration([] { GvWindow::setExceptionHandler(nullptr); });
}  // namespace

GvWindow::ExceptionHandlerBase* GvWindow::exceptionHandler() {
  auto& handlers = table().exceptionHandlers;
  return handlers.empty() ? nullptr : handlers.back();
}

std::string GvWindow::stateText() const {
  return std::string();
}

bool GvWindow::defaultProcedure(GvEvent&) {
  return false;
}

bool GvWindow::passToOwner(GvEvent& event) {
  // An owner that was set but has since been destroyed gives null here, so the event goes nowhere
  // rather than to the parent.
  GvWindow* target = notificationTarget();
  if (!target || target == desktopWindow()) return false;
  // A new event is sent because sendEvent() sets the event's window to the target; the original
  // keeps naming this one.
  GvEvent passed(event.eventId(), event.parameter1(), event.parameter2());
  bool handled = target->sendEvent(passed);
  event.setResult(passed.result());
  return handled;
}

void GvWindow::addHandler(GvHandler* handler) {
  // Attaching twice changes nothing, not even the handler's place in the order.
  if (std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end()) return;
  handlers_.push_back(handler);
  // Both sides list each other; removeHandler() must undo both entries.
  handler->windows_.push_back(this);
}

void GvWindow::removeHandler(GvHandler* handler) {
  std::erase(handlers_, handler);
  std::erase(handler->windows_, this);
}

void GvWindow::removeChild(GvWindow* child) {
  std::erase(children_, child);
}
