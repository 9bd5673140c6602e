#pragma once
// The class library's window: an id, a platform handle from the handle table, parent and owner,
// children, visibility, enabled state, focus, text and geometry, and the handlers that answer its events.
//
// Destruction has two steps, as on the real platform: destroyWindow() takes the platform window away
// (its handle finds nothing afterwards, it and its children receive nothing); the C++ object goes with
// it only when it is marked for automatic deletion, and then only once the current event dispatch has
// returned.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvGeometry.h"
#include "qdrum/gavel/GvString.h"

class GvException;
class GvHandler;

using GvWindowHandle = std::uintptr_t;

class GvWindow {
 public:
  // Process-wide handler for exceptions that escape event handling. Each frame installs one; the
  // newest one still alive is in force, and one that is destroyed is never called again. It is asked
  // where the outer handling of an input ends (GvApplication::isOuterHandling), about the class
  // library's exceptions and those another library registered a translator for (GvForeignException).
  class ExceptionHandlerBase {
   public:
    ExceptionHandlerBase() = default;
    virtual ~ExceptionHandlerBase();
    ExceptionHandlerBase(const ExceptionHandlerBase&) = delete;
    ExceptionHandlerBase& operator=(const ExceptionHandlerBase&) = delete;
    // True: the exception counts as handled and event processing goes on.
    virtual bool handleException(GvException& exception, GvEvent& event) = 0;
  };

  GvWindow(unsigned long id, GvWindow* parent, GvWindow* owner = nullptr);
  virtual ~GvWindow();
  GvWindow(const GvWindow&) = delete;
  GvWindow& operator=(const GvWindow&) = delete;

  // Identity.
  unsigned long id() const { return id_; }
  GvWindowHandle handle() const { return handle_; }
  bool isValid() const { return handle_ != 0; }
  static GvWindow* windowWithHandle(GvWindowHandle handle);
  virtual const char* kind() const { return "window"; }

  // Tree.
  GvWindow* parent() const { return parent_; }
  // The owner is kept by its handle: once the owner's window is destroyed it finds nothing.
  GvWindow* owner() const { return windowWithHandle(ownerHandle_); }
  void setOwner(GvWindow* owner) { ownerHandle_ = owner ? owner->handle() : 0; }
  const std::vector<GvWindow*>& children() const { return children_; }
  // Depth-first search among the descendants; null when none has that id.
  GvWindow* windowWithId(unsigned long id) const;
  bool isDescendantOf(const GvWindow* ancestor) const;
  virtual bool isFrameWindow() const { return false; }
  // This window when it is a frame, else the nearest frame among its ancestors.
  GvWindow* frameWindow();
  static GvWindow* desktopWindow();

  // State.
  virtual GvWindow& show(bool visible = true);
  GvWindow& hide() { return show(false); }
  bool isVisible() const { return visible_; }
  // Visible itself and every ancestor visible.
  bool isShowing() const;
  virtual GvWindow& enable(bool enabled = true);
  GvWindow& disable() { return enable(false); }
  bool isEnabled() const { return enabled_; }
  // Enabled itself and every ancestor up to its frame enabled.
  bool isEnabledInTree() const;
  GvWindow& setFocus();
  bool hasFocus() const { return focusWindow() == this; }
  static GvWindow* focusWindow();
  static GvWindow* activeFrame();
  virtual GvWindow& setText(const GvString& text);
  virtual GvString text() const { return text_; }

  // Geometry.
  GvRectangle rect() const { return rect_; }
  virtual GvWindow& moveSizeTo(const GvRectangle& rect);
  GvWindow& sizeTo(GvSize size) { return moveSizeTo(GvRectangle(rect_).sizeTo(size)); }
  GvWindow& moveTo(GvPoint origin) { return moveSizeTo(GvRectangle(rect_).moveTo(origin)); }
  GvSize size() const { return rect_.size(); }
  virtual GvWindow& setMinimumSize(GvSize size);
  virtual GvSize minimumSize() const { return minimumSize_; }

  // Ownership by the platform: the object is deleted when its window is destroyed.
  GvWindow& setAutoDeleteObject(bool autoDelete = true);
  bool isAutoDeleteObject() const { return autoDelete_; }
  // Takes the platform window away (children first). Safe to call more than once.
  void destroyWindow();
  // A handler that lives as long as this window: attached now, deleted with the window object.
  GvWindow& adoptHandler(std::unique_ptr<GvHandler> handler);

  // Events.
  GvParam sendEvent(unsigned long id, GvParam p1 = 0, GvParam p2 = 0);
  // Runs the handlers (the last attached first) until one answers true, then the window's own default
  // processing; answers whether the event was handled. A window that is gone answers false at once.
  bool sendEvent(GvEvent& event);
  void postEvent(unsigned long id, GvParam p1 = 0, GvParam p2 = 0);

  static void setExceptionHandler(ExceptionHandlerBase* handler);
  static ExceptionHandlerBase* exceptionHandler();

  // Control-specific state for the driver's window tree (" text=..." and the like).
  virtual std::string stateText() const;

 protected:
  // What the platform does with an event no handler answered.
  virtual bool defaultProcedure(GvEvent& event);
  // Called at the start of destroyWindow(), while the window is still valid.
  virtual void windowDestroying() {}
  // The window a control reports to: its owner, else its parent.
  GvWindow* notificationTarget() const { return ownerHandle_ ? owner() : parent_; }
  // Passes an event nobody here answered on to the notification target, result included.
  bool passToOwner(GvEvent& event);
  // The handlers attached, the first attached first.
  const std::vector<GvHandler*>& handlers() const { return handlers_; }

 private:
  friend class GvHandler;
  struct DesktopTag {};
  explicit GvWindow(DesktopTag);
  void addHandler(GvHandler* handler);
  void removeHandler(GvHandler* handler);
  bool runHandlers(GvEvent& event);
  // Marks the exception offered and asks the process-wide handler; true when it handled it.
  static bool offerToHandler(GvException& exception, GvEvent& event);
  void removeChild(GvWindow* child);
  void activateSuccessor();

  unsigned long id_;
  GvWindowHandle handle_;
  GvWindow* parent_;
  GvWindowHandle ownerHandle_;
  std::vector<GvWindow*> children_;
  std::vector<GvHandler*> handlers_;
  std::vector<std::unique_ptr<GvHandler>> adopted_;
  GvString text_;
  GvRectangle rect_;
  GvSize minimumSize_;
  bool visible_ = false;
  bool enabled_ = true;
  bool autoDelete_ = false;
  bool deleting_ = false;
};
