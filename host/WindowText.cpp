/*
 * Puts windows, controls, container rows and message boxes into plain text that can be read line
 * by line. A window's text starts with its heading, title and menu, then gives the notebook's tabs
 * and the controls of the top page, and last the controls outside the notebook. Controls come as
 * reading-order entries, which carry the label and group that name them, so those texts can stand
 * on the control's own line. Positions of items and rows are shown counting from 1, while the
 * controls count from 0.
 */
#include "host/WindowText.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "qdrum/column_designer/QdrumcnwWin.h"
#include "qdrum/detail_windows/QdrumtxdWin.h"
#include "qdrum/detail_windows/QdrumtxeWin.h"
#include "qdrum/detail_windows/QdrumtxwWin.h"
#include "qdrum/gavel/GvCanvas.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvListBox.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvGroupBox.h"
#include "qdrum/kit/YvMenuBar.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/kit/YvTextSpinButton.h"
#include "qdrum/kit/YvViewPort.h"
#include "qdrum/presentation/FLRSettingsWindow.h"
#include "qdrum/presentation/YvFrameWindow.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/HVStoreProgressIndicator.h"
#include "qdrum/services/QdruminwWin.h"
#include "qdrum/services/QdrupsavPnl.h"
#include "qdrum/services/YvAliasSearchPresentor.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/table_designer/QdrumtnwWin.h"

namespace {

// A window id with the word shown for it; a frame that is not in the table below is shown by its
// own kind.
struct FrameKind {
  unsigned long id;
  const char* kind;
};
// The frames a person meets, by window id.
const FrameKind frameKinds[] = {{QdrumtnwWin::frameResource, "table"},
                                {QdrupsavPnl::windowId, "save-options"},
                                {HVStoreProgressIndicator::windowId, "store-progress"},
                                {QdrumcnwWin::frameResource, "column"},
                                {YvSearchRepositoryDialog::windowId, "search"},
                                {FLRSettingsWindow::windowId, "settings"},
                                {YvAliasSearchWindow::windowId, "alias-search"},
                                {QdruminwWin::windowId, "index-designer"},
                                {QdrumtxdWin::frameResource, "data-load"},
                                {QdrumtxeWin::frameResource, "limit-key"},
                                {QdrumtxwWin::frameResource, "workload"}};

// Keeps a kind of several words one field of a line whose fields are parted by blanks: "push
// button" becomes "push-button".
std::string hyphenated(std::string text) {
  std::replace(text.begin(), text.end(), ' ', '-');
  return text;
}

// Gives items=["A","B"], or items=[] for none. The quotes keep a comma inside an item apart from
// the commas between items.
std::string itemList(long count, const std::function<GvString(long)>& itemText) {
  std::string text = "items=[";
  for (long i = 0; i < count; ++i) text += (i ? "," : "") + WindowText::quoted(itemText(i));
  return text + "]";
}

// The result starts with a blank because controlLine appends it as it is; a control of another
// type adds nothing. Where nothing is selected, the selected field is left out.
std::string itemsOf(const GvWindow& control) {
  if (const auto* list = dynamic_cast<const GvListBox*>(&control)) {
    std::string text = " " + itemList(list->count(), [list](long i) { return list->itemText(i); });
    std::string selected;
    // A list may have several selected items: indexes 0 and 2 are shown as selected=1,3.
    for (long index : list->selectedIndexes())
      selected += (selected.empty() ? "" : ",") + std::to_string(index + 1);
    return selected.empty() ? text : text + " selected=" + selected;
  }
  if (const auto* combo = dynamic_cast<const YvComboBox*>(&control)) {
    std::string text = " " + itemList(combo->count(), [combo](long i) { return combo->itemText(i); });
    // Tested before 1 is added, so that the mark for no selection is never shown as a position.
    if (combo->selection() != YvComboBox::noSelection)
      text += " selected=" + std::to_string(combo->selection() + 1);
    return text;
  }
  if (const auto* spin = dynamic_cast<const YvTextSpinButton*>(&control)) {
    std::string text = " " + itemList(spin->count(), [spin](long i) { return spin->itemText(i); });
    if (spin->current() != YvTextSpinButton::noItem)
      text += " selected=" + std::to_string(spin->current() + 1);
    return text;
  }
  if (const auto* container = dynamic_cast<const GvCnrCtl*>(&control)) {
    // Only the number of rows stands here; window prints the rows themselves below the control's
    // line.
    std::string text = " items=" + std::to_string(container->rowCount());
    std::vector<GvRowItem*> rows = container->rows();
    auto cursored = std::find(rows.begin(), rows.end(), container->cursoredRow());
    // With the cursor on the second row the distance is 1 and selected=2 is shown. A cursored row
    // that is not among the rows shows nothing.
    if (cursored != rows.end()) text += " selected=" + std::to_string(cursored - rows.begin() + 1);
    return text;
  }
  if (const auto* box = dynamic_cast<const YvCheckBox*>(&control))
    return std::string(" selected=") + (box->isSelected() ? "on" : "off");
  if (const auto* radio = dynamic_cast<const YvRadioButton*>(&control))
    return std::string(" selected=") + (radio->isSelected() ? "on" : "off");
  return std::string();
}

// The controls under `root` as they stand, and the labels and groups that name them.
void collectControls(const GvWindow& root, const GvWindow* skip, std::vector<ReadingOrder::Entry>& found,
                     std::set<const GvWindow*>& naming) {
  // Adds to both collections without clearing them, so that the notebook page and the rest of the
  // frame can be gathered one after the other.
  for (ReadingOrder::Entry& entry : ReadingOrder::of(root, skip)) {
    if (!WindowText::isControl(*entry.window)) continue;
    // The label and group are noted before the entry is moved away below.
    if (entry.label) naming.insert(entry.label);
    if (entry.group()) naming.insert(entry.group());
    found.push_back(std::move(entry));
  }
}

// A label or group box whose text stands on the line of the control it names.
bool isToldWithItsControl(const GvWindow& window, const std::set<const GvWindow*>& naming) {
  // Only static texts and group boxes may be dropped from the listing; another control that serves
  // as a label keeps its line, since it has a state of its own to show.
  if (!dynamic_cast<const YvStaticText*>(&window) && !dynamic_cast<const YvGroupBox*>(&window)) return false;
  // A text that names no control is kept, or it would not be shown anywhere.
  return naming.count(&window) != 0;
}

// Searches depth first and answers the first notebook below the window, or null. The window itself
// is not tested.
const GvNotebook* notebookIn(const GvWindow& window) {
  for (const GvWindow* child : window.children()) {
    if (const auto* notebook = dynamic_cast<const GvNotebook*>(child)) return notebook;
    if (const GvNotebook* deeper = notebookIn(*child)) return deeper;
  }
  return nullptr;
}

// Gives the whole line with its line break, or nothing at all for a frame without menu items, so
// the caller can print the result unchecked. An item reads like 12:"Delete"(disabled).
std::string menuLine(const GvWindow& frame) {
  const YvMenuBar* menu = YvMenuBar::menuBarOf(&frame);
  if (!menu || menu->items().empty()) return std::string();
  std::string line = "menu";
  for (const auto& item : menu->items()) {
    line += " " + std::to_string(item.id) + ":" + WindowText::quoted(item.text);
    if (!item.enabled) line += "(disabled)";
  }
  return line + "\n";
}
}  // namespace

// Escapes quotes, backslashes, line breaks and tabs, so that a text of several lines stays on one
// line and its end can be told. Other bytes pass unchanged, which leaves multibyte characters
// whole.
std::string WindowText::quoted(const GvString& text) {
  std::string out = "\"";
  for (char c : text.str()) {
    if (c == '"' || c == '\\')
      out += std::string("\\") + c;
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out + "\"";
}

// Canvases and view ports are left out although they may be controls by type, so they get no line
// of their own.
bool WindowText::isControl(const GvWindow& window) {
  if (!dynamic_cast<const GvControl*>(&window)) return false;
  return !dynamic_cast<const GvCanvas*>(&window) && !dynamic_cast<const YvViewPort*>(&window);
}

std::string WindowText::controlLine(const GvWindow& control) {
  // For a control asked about alone; window has the entries already and calls the other form.
  return controlLine(ReadingOrder::entryOf(control));
}

std::string WindowText::controlLine(const ReadingOrder::Entry& entry) {
  const GvWindow& control = *entry.window;
  std::string line = std::to_string(control.id()) + " " + hyphenated(control.kind());
  // An empty label is left out, whereas a group is shown even when its text is empty.
  if (entry.label && !entry.label->text().isEmpty()) line += " label=" + quoted(entry.label->text());
  if (const GvWindow* group = entry.group()) line += " group=" + quoted(group->text());
  line += control.isEnabledInTree() ? " enabled" : " disabled";
  line += control.isShowing() ? " visible" : " hidden";
  if (control.hasFocus()) line += " focus";
  line += " text=" + quoted(control.text());
  return line + itemsOf(control);
}

// Works in passes: all the cells are collected first, because a column's width is known only after
// its longest cell, and then the lines are written.
std::string WindowText::rowTable(const GvCnrCtl& container, const std::string& indent) {
  std::vector<GvContainerColumn*> columns = container.columns();
  std::vector<std::vector<std::string>> cells;
  // The first column holds the row numbers, so each line has one cell more than the container has
  // columns.
  std::vector<std::string> heading{"#"};
  for (const GvContainerColumn* column : columns) heading.push_back(column->headingText().str());
  cells.push_back(heading);
  std::vector<GvRowItem*> rows = container.rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<std::string> line{std::to_string(r + 1)};
    for (const GvContainerColumn* column : columns)
      line.push_back(container.cellText(*rows[r], *column).str());
    cells.push_back(line);
  }
  // The heading has as many cells as any row, so its size fits all the lines.
  std::vector<std::size_t> widths(heading.size(), 0);
  for (const auto& line : cells)
    for (std::size_t c = 0; c < line.size(); ++c)
      widths[c] = std::max(widths[c], GvString(line[c]).characterCount());

  std::string text;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    bool cursored = r > 0 && container.isCursored(rows[r - 1]);
    std::string line = indent + (cursored ? "* " : "  ");
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      std::string cell = cells[r][c];
      // Padding counts characters as the widths did, so the difference cannot fall below zero. In
      // a column of width 4 the cell "AB" gets two blanks; the last column gets none.
      if (c + 1 < cells[r].size()) cell.append(widths[c] - GvString(cell).characterCount(), ' ');
      line += (c ? "  " : "") + cell;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

// UnsavedEdits recognises a designer by the word "table", so changing that word here would stop
// edits from being marked.
std::string WindowText::frameKind(const GvWindow& frame) {
  for (const auto& known : frameKinds) {
    if (frame.id() == known.id) return known.kind;
  }
  return hyphenated(frame.kind());
}

// Shows the handle and not the window id, because two open designers share the id. An active one
// reads like * 7 table "INVENT.PART".
std::string WindowText::windowLine(const GvWindow& frame, bool active) {
  return std::string(active ? "* " : "  ") + std::to_string(frame.handle()) + " " + frameKind(frame) + " " +
         quoted(frame.text());
}

std::string WindowText::window(const GvWindow& frame) {
  std::ostringstream out;
  out << "window " << frame.handle() << " " << frameKind(frame) << "\n";
  out << "title " << quoted(frame.text()) << "\n";
  // The kit's frame answers its information line only to a caller that may change it.
  if (auto* product = dynamic_cast<YvFrameWindow*>(const_cast<GvWindow*>(&frame));
      product && !product->infoArea().text().isEmpty())
    out << "info " << quoted(product->infoArea().text()) << "\n";
  out << menuLine(frame);

  std::vector<ReadingOrder::Entry> controls;
  std::set<const GvWindow*> naming;
  const GvNotebook* notebook = notebookIn(frame);
  if (notebook) {
    out << "tabs";
    for (GvPageHandle page : notebook->pages()) {
      out << " " << notebook->positionOf(page) << ":" << quoted(notebook->pageSettings(page).tabText());
      // The star follows the tab of the page on top, the only page whose controls are listed.
      if (page == notebook->topPage()) out << "*";
    }
    out << "\n";
    // A top page without a window leaves out the page line and its controls; the rest of the frame
    // is still listed.
    if (const GvWindow* top = notebook->window(notebook->topPage())) {
      out << "page " << top->id() << "\n";
      collectControls(*top, nullptr, controls, naming);
    }
  }
  // The notebook is skipped because its top page was gathered above. Without a notebook this is
  // null and the whole frame is gathered.
  collectControls(frame, notebook, controls, naming);
  for (const ReadingOrder::Entry& control : controls) {
    // Checked only after both gatherings, since a label may come before the control that makes it
    // a naming one.
    if (isToldWithItsControl(*control.window, naming)) continue;
    out << "  " << controlLine(control) << "\n";
    if (const auto* container = dynamic_cast<const GvCnrCtl*>(control.window))
      out << rowTable(*container, "    ");
  }
  return out.str();
}

// Lists the numbers that answer the box, with a star at the default: a default button of kind 1
// and the delete button give 1*,5.
std::string WindowText::answers(const GvMessageBoxRequest& request) {
  if (request.defaultButtons) return "1*";
  std::string text;
  for (const GvMessageBoxButton& button : request.buttons) {
    // A slot with 0 holds no button.
    if (button.kindOrText == 0) continue;
    // The delete button is given by its text's number, so it gets the answer 5 in place of that
    // number.
    int answer = button.kindOrText == ServicesTexts::deleteButton ? 5 : static_cast<int>(button.kindOrText);
    text += (text.empty() ? "" : ",") + std::to_string(answer) + (button.isDefault ? "*" : "");
  }
  return text;
}

std::string WindowText::box(const GvMessageBoxRequest& request) {
  // The dash keeps the field filled when the box has no message id, so the inserts are not taken
  // for it.
  std::string line = "box " + (request.messageId.isEmpty() ? std::string("-") : request.messageId.str());
  for (const GvString& insert : request.inserts) line += " " + quoted(insert);
  line += " title=" + quoted(request.title);
  if (request.titleId != 0) line += " (" + std::to_string(request.titleId) + ")";
  line += " buttons=" + answers(request) + "\n";
  std::istringstream text(request.text.str());
  // Each line of the message is indented by two blanks. An empty text adds no line, and a line
  // break at the very end adds no blank one.
  for (std::string part; std::getline(text, part);) line += "  " + part + "\n";
  return line;
}
