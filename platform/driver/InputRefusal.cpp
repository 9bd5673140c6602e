#include "qdrum/driver/InputRefusal.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "qdrum/driver/ReadingOrder.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvEditControl.h"
#include "qdrum/gavel/GvListBox.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvRadioButton.h"

namespace {
// The word a person looks for on the button that finds what fills a field or a list.
constexpr const char* searchWord = "Search";

bool showsOwnText(const GvWindow& control) {
  return dynamic_cast<const YvPushButton*>(&control) || dynamic_cast<const YvCheckBox*>(&control) ||
         dynamic_cast<const YvRadioButton*>(&control);
}

// What a person may set to change what the page offers.
bool isChoice(const GvWindow& control) {
  return dynamic_cast<const YvCheckBox*>(&control) || dynamic_cast<const YvComboBox*>(&control) ||
         dynamic_cast<const GvListBox*>(&control);
}

bool takesInputNow(const GvWindow& control) {
  return control.isShowing() && control.isEnabledInTree();
}

std::string nameOf(const GvWindow& control, const ReadingOrder::Entry& entry) {
  std::string name = "control " + std::to_string(control.id());
  GvString text = entry.label ? entry.label->text() : showsOwnText(control) ? control.text() : GvString();
  return text.isEmpty() ? name : name + " \"" + text.str() + "\"";
}

// `Search (112)`: the button's text without the dots that say it opens a window.
std::string buttonName(const GvWindow& button) {
  std::string text = button.text().str();
  while (!text.empty() && text.back() == '.') text.pop_back();
  return text + " (" + std::to_string(button.id()) + ")";
}

// "the parent table" for the label "Parent table"; a name in capitals stays as it is.
std::string subjectOf(const ReadingOrder::Entry& entry) {
  if (!entry.label || entry.label->text().isEmpty()) return "it";
  std::string text = entry.label->text().str();
  while (!text.empty() && text.back() == ':') text.pop_back();
  bool initialCapitalOnly = text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
                            std::islower(static_cast<unsigned char>(text[1]));
  if (initialCapitalOnly) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return "the " + text;
}

bool isSearchButton(const GvWindow* button) {
  return button->isShowing() && button->text().str().rfind(searchWord, 0) == 0;
}

// The Search button that stands beside the control, shown (enabled or not).
const GvWindow* searchBeside(const GvWindow& control) {
  std::vector<GvWindow*> beside = ReadingOrder::buttonsBeside(control);
  auto found = std::find_if(beside.begin(), beside.end(), isSearchButton);
  return found == beside.end() ? nullptr : *found;
}

// The notebook page that holds the control when that page is not on top: its position and tab text.
std::optional<std::pair<std::size_t, GvString>> pageNotOnTop(const GvWindow& control) {
  for (const GvWindow* window = &control; window->parent(); window = window->parent()) {
    const auto* notebook = dynamic_cast<const GvNotebook*>(window->parent());
    if (!notebook) continue;
    for (GvPageHandle page : notebook->pages()) {
      if (notebook->window(page) != window || page == notebook->topPage()) continue;
      return std::make_pair(notebook->positionOf(page), notebook->pageSettings(page).tabText());
    }
  }
  return std::nullopt;
}

// The first choice a person may make in a group around the control, innermost group first.
const GvWindow* choiceItDependsOn(const GvWindow& control, const ReadingOrder::Entry& entry,
                                  const std::vector<ReadingOrder::Entry>& entries) {
  for (const GvWindow* group : entry.groups) {
    for (const ReadingOrder::Entry& other : entries) {
      if (other.window == &control || !isChoice(*other.window) || !takesInputNow(*other.window)) continue;
      if (std::find(other.groups.begin(), other.groups.end(), group) != other.groups.end())
        return other.window;
    }
  }
  return nullptr;
}

std::string whyDisabled(const GvWindow& control, const ReadingOrder::Entry& entry,
                        const std::vector<ReadingOrder::Entry>& entries) {
  std::string name = nameOf(control, entry);
  if (control.isEnabled()) {
    for (const GvWindow* around = control.parent(); around; around = around->parent()) {
      if (around->isEnabled()) continue;
      for (const GvWindow* group : entry.groups) {
        if ((group == around || group->parent() == around) && !group->text().isEmpty())
          return name + " is disabled with its group \"" + group->text().str() + "\"";
      }
      return name + " is disabled with the part of the window around it";
    }
  }
  // A push button waits for what it acts on rather than for a choice beside it.
  const GvWindow* choice =
      dynamic_cast<const YvPushButton*>(&control) ? nullptr : choiceItDependsOn(control, entry, entries);
  if (choice) {
    ReadingOrder::Entry choiceEntry = ReadingOrder::entryOf(*choice);
    std::string choiceName = choiceEntry.label ? choiceEntry.label->text().str() : choice->text().str();
    return name + " is disabled: it depends on \"" + choiceName + "\" (" + std::to_string(choice->id()) + ")";
  }
  return name + " is disabled: the window does not offer it now";
}
}  // namespace

std::string InputRefusal::name(const GvWindow& control) {
  return nameOf(control, ReadingOrder::entryOf(control));
}

std::string InputRefusal::whyNot(const GvWindow& control) {
  std::string name = "control " + std::to_string(control.id());
  if (!control.isValid()) return name + " is gone";
  if (takesInputNow(control)) return std::string();
  std::vector<ReadingOrder::Entry> entries = ReadingOrder::of(ReadingOrder::frameOf(control));
  auto found = std::find_if(entries.begin(), entries.end(),
                            [&control](const ReadingOrder::Entry& e) { return e.window == &control; });
  ReadingOrder::Entry entry = found == entries.end() ? ReadingOrder::Entry{} : *found;
  name = nameOf(control, entry);
  if (!control.isShowing()) {
    auto page = pageNotOnTop(control);
    if (!page) return name + " is hidden: the window does not show it now";
    std::string number = "page " + std::to_string(page->first);
    return name + " is on " + number + " \"" + page->second.str() + "\", not on the top page: " + number +
           " turns to it";
  }
  return whyDisabled(control, entry, entries);
}

std::string InputRefusal::whyNoTyping(const GvEditControl& field) {
  ReadingOrder::Entry entry = ReadingOrder::entryOf(field);
  std::string why = nameOf(field, entry) + " takes no typing: ";
  const GvWindow* search = searchBeside(field);
  if (!search) return why + "the window fills it in";
  why += subjectOf(entry) + " is chosen with " + buttonName(*search);
  return search->isEnabledInTree() ? why : why + ", which the window does not offer now";
}

std::string InputRefusal::whyNothingToSelect(const GvWindow& list) {
  bool rows = dynamic_cast<const GvCnrCtl*>(&list) != nullptr;
  std::string why = name(list) + (rows ? " has no rows to select" : " has no items to select");
  const GvWindow* search = searchBeside(list);
  // Where no canvas places the list, nothing tells what stands beside it: the window's Search fills it.
  if (!search && !ReadingOrder::placeOf(list)) {
    for (const ReadingOrder::Entry& entry : ReadingOrder::of(ReadingOrder::frameOf(list))) {
      if (dynamic_cast<const YvPushButton*>(entry.window) && isSearchButton(entry.window)) {
        search = entry.window;
        break;
      }
    }
  }
  return search && search->isEnabledInTree() ? why + ": " + buttonName(*search) + " fills it" : why;
}
