#pragma once
// Base of the class library's controls and canvases. A control
// - takes the person's input (the user... operations of each control) only while it is valid, showing
//   and enabled in its tree; otherwise a user operation changes nothing and answers false;
// - moves the input focus to itself at the start of every user operation, as a click or a tab would,
//   reporting lostFocus to the window that had it and then gotFocus;
// - sends its notifications to itself first (handlers attached to the control answer them) and passes a
//   notification nobody answered on to its owner, else its parent: a canvas does the same for the
//   notifications of its children, so a page hears about the controls inside its canvases;
// - fires nothing when the program sets its state;
// - has a minimum size calculated from its content and its font, unless the program set one.

#include "qdrum/gavel/GvFont.h"
#include "qdrum/gavel/GvWindow.h"

class GvControl : public GvWindow {
 public:
  GvControl(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
            unsigned long style = 0);

  unsigned long style() const { return style_; }
  // Valid, showing and enabled in its tree.
  bool takesInput() const;
  // The person clicks into the control or tabs to it.
  bool userFocus();

  // A size set by the program, (0, 0) included, wins over the calculated one.
  GvControl& setMinimumSize(GvSize size) override;
  GvSize minimumSize() const override;
  bool hasMinimumSizeSet() const { return minimumSizeSet_; }
  GvSize calculatedMinimumSize() const { return contentMinimumSize(); }

  GvControl& enableTabStop(bool on = true);
  GvControl& disableTabStop() { return enableTabStop(false); }
  bool hasTabStop() const { return tabStop_; }

  GvFont font() const { return GvFont::ofWindow(this); }

  // The notifications that controls pass on to their owners.
  static bool isNotification(unsigned long eventId);

 protected:
  // The size the content needs.
  virtual GvSize contentMinimumSize() const { return {}; }
  // Sends a notification (p1 this control's id, p2 `detail`, by default the control) to the control
  // itself; answers whether anybody handled it. Unanswered, it travels on through defaultProcedure.
  bool notify(unsigned long eventId);
  bool notify(unsigned long eventId, GvParam detail);
  bool defaultProcedure(GvEvent& event) override;

  // Text in quotes for stateText().
  static std::string quoted(const GvString& text);

 private:
  unsigned long style_;
  bool minimumSizeSet_ = false;
  bool tabStop_ = false;
};
