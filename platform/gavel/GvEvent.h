#pragma once
// Window events. Parameters and result are pointer-sized: the designers pass object pointers in them.

#include <cstdint>

class GvWindow;
using GvParam = std::intptr_t;

// Platform event ids. The help request (83) and the user-message base are the numbers the designers'
// peers use; the rest are this class library's own.
namespace GvEventId {
constexpr unsigned long help = 83;
constexpr unsigned long command = 200;
constexpr unsigned long systemCommand = 201;
constexpr unsigned long close = 202;
constexpr unsigned long activate = 203;
constexpr unsigned long deactivate = 204;
constexpr unsigned long character = 210;    // p1 the character's code point
constexpr unsigned long editChange = 211;   // p1 control id, p2 the control
constexpr unsigned long selected = 212;     // p1 control id, p2 the control
constexpr unsigned long enter = 213;        // p1 control id, p2 the control
constexpr unsigned long cnrEnter = 220;     // p1 control id, p2 the row
constexpr unsigned long cnrCursored = 221;  // p1 control id, p2 the row, result unused
constexpr unsigned long gotFocus = 240;     // p1 control id, p2 the control
constexpr unsigned long lostFocus = 241;    // p1 control id, p2 the control
constexpr unsigned long spinEnded = 242;    // p1 control id, p2 the spin button
constexpr unsigned long userBase = 1024;
}  // namespace GvEventId

// The system command that closes a frame.
namespace GvSystemMenu {
constexpr unsigned long idClose = 0xF060;
}

class GvEvent {
 public:
  explicit GvEvent(unsigned long id, GvParam p1 = 0, GvParam p2 = 0) : id_(id), p1_(p1), p2_(p2) {}

  unsigned long eventId() const { return id_; }
  GvParam parameter1() const { return p1_; }
  GvParam parameter2() const { return p2_; }
  // The low 16 bits of parameter 1: a control or command identifier.
  unsigned short parameter1Low() const { return static_cast<unsigned short>(p1_ & 0xFFFF); }
  template <class T>
  T* pointer1() const {
    return reinterpret_cast<T*>(p1_);
  }
  template <class T>
  T* pointer2() const {
    return reinterpret_cast<T*>(p2_);
  }
  GvParam result() const { return result_; }
  void setResult(GvParam result) { result_ = result; }
  GvWindow* window() const { return window_; }
  void setWindow(GvWindow* window) { window_ = window; }

 private:
  unsigned long id_;
  GvParam p1_;
  GvParam p2_;
  GvParam result_ = 0;
  GvWindow* window_ = nullptr;
};

template <class T>
GvParam gvParam(T* pointer) {
  return reinterpret_cast<GvParam>(pointer);
}

// A command: from a push button, a menu item, the system menu or posted by a window.
class GvCommandEvent : public GvEvent {
 public:
  enum class Source { pushButton, menu, systemMenu, other };
  explicit GvCommandEvent(const GvEvent& event) : GvEvent(event) {}
  unsigned long commandId() const { return parameter1Low(); }
  Source source() const { return static_cast<Source>(parameter2()); }
};

class GvFrameEvent : public GvEvent {
 public:
  explicit GvFrameEvent(const GvEvent& event) : GvEvent(event) {}
};

// A notification from a control to its owner.
class GvControlEvent : public GvEvent {
 public:
  explicit GvControlEvent(const GvEvent& event) : GvEvent(event) {}
  unsigned long controlId() const { return parameter1Low(); }
  GvWindow* controlWindow() const { return pointer2<GvWindow>(); }
};

class GvKeyboardEvent : public GvEvent {
 public:
  explicit GvKeyboardEvent(const GvEvent& event) : GvEvent(event) {}
  char32_t character() const { return static_cast<char32_t>(parameter1()); }  // a code point
};
