#pragma once
// What the host prints of windows, controls and message boxes: one line a control, a window as its
// title, information line, menu, tabs and controls, containers as a table of their rows, and a
// message box as its id, inserts, title, buttons and text.

#include <string>

#include "qdrum/driver/ReadingOrder.h"
#include "qdrum/gavel/GvInteraction.h"
#include "qdrum/gavel/GvString.h"

class GvCnrCtl;
class GvWindow;

class WindowText {
 public:
  // `ID KIND [label="..."] [group="..."] enabled|disabled visible|hidden [focus] text="..." [items=...]
  // [selected=...]`: the label that stands beside the control and the caption of its group.
  static std::string controlLine(const GvWindow& control);
  static std::string controlLine(const ReadingOrder::Entry& control);
  // A container's rows under its column headings, the cursored row marked `*`.
  static std::string rowTable(const GvCnrCtl& container, const std::string& indent);
  // `HANDLE KIND "TITLE"`, `*` before the active one.
  static std::string windowLine(const GvWindow& frame, bool active);
  // The whole window: title, information line, menu, tabs, then the controls of the top page and
  // those outside the notebook, each as it stands on its page (row, then column). Labels and group
  // boxes that name a control are told on its line, not on their own.
  static std::string window(const GvWindow& frame);
  // `box MSGID [insert...] title="TEXT" (ID) buttons=...` and the text, indented.
  static std::string box(const GvMessageBoxRequest& request);

  // What kind of window a frame is, in one word.
  static std::string frameKind(const GvWindow& frame);
  // The controls a person sees as such (not the canvases, view ports and pages that hold them).
  static bool isControl(const GvWindow& window);
  // A text in double quotes, with `"`, `\` and line ends escaped.
  static std::string quoted(const GvString& text);
  // The answers a box offers (1, 2 or 5) in button order, the default marked `*`: "5,2*".
  static std::string answers(const GvMessageBoxRequest& request);
};
