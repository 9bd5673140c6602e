/*
 * Turns a catalogue entry of item ids into menu items with their texts, and registers each bar
 * under its frame so that menuBarOf can find it. Enabling, queries and user choices all go through
 * find, a linear search by id. A choice that passes the checks becomes a command event sent to the
 * frame.
 */
#include "qdrum/kit/YvMenuBar.h"

#include <algorithm>
#include <map>

#include "qdrum/gavel/GvCatalogue.h"
#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvWindow.h"

namespace {
// Menu resources are the text catalogues' "menu.<id>" entries: item ids separated by blanks.
std::vector<unsigned long> menuItems(unsigned long resourceId) {
  const GvString* items = GvCatalogue::find(GvCatalogue::Kind::texts, "menu." + std::to_string(resourceId));
  if (!items) return {};
  std::vector<unsigned long> ids;
  std::size_t start = 0;
  const std::string& text = items->str();
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    // Empty pieces are skipped, so "10  20" with two blanks gives 10 and 20; std::stoul throws on
    // a piece that has no leading number.
    if (end > start) ids.push_back(std::stoul(text.substr(start, end - start)));
    start = end + 1;
  }
  return ids;
}

std::map<const GvWindow*, YvMenuBar*>& menuBars() {
  static std::map<const GvWindow*, YvMenuBar*> bars;
  return bars;
}
}  // namespace

YvMenuBar::YvMenuBar(unsigned long menuResourceId, GvWindow* frame) : frame_(frame) {
  for (unsigned long id : menuItems(menuResourceId)) items_.push_back({id, GvResourceLibrary::text(id)});
  menuBars()[frame_] = this;
}

YvMenuBar::~YvMenuBar() {
  auto found = menuBars().find(frame_);
  // Only the bar currently registered is erased, so destroying a replaced bar leaves its successor
  // in place.
  if (found != menuBars().end() && found->second == this) menuBars().erase(found);
}

YvMenuBar& YvMenuBar::enableItem(unsigned long id, bool enabled) {
  if (Item* item = find(id)) item->enabled = enabled;
  return *this;
}

bool YvMenuBar::hasItem(unsigned long id) const {
  return find(id) != nullptr;
}

bool YvMenuBar::isItemEnabled(unsigned long id) const {
  const Item* item = find(id);
  return item && item->enabled;
}

bool YvMenuBar::userSelect(unsigned long id) {
  const Item* item = find(id);
  if (!item || !item->enabled || !frame_ || !frame_->isEnabledInTree()) return false;
  frame_->sendEvent(GvEventId::command, static_cast<GvParam>(id),
                    static_cast<GvParam>(GvCommandEvent::Source::menu));
  return true;
}

YvMenuBar* YvMenuBar::menuBarOf(const GvWindow* frame) {
  auto found = menuBars().find(frame);
  return found == menuBars().end() ? nullptr : found->second;
}

YvMenuBar::Item* YvMenuBar::find(unsigned long id) {
  // With duplicate ids the first item is the one found, enabled and chosen.
  auto found = std::find_if(items_.begin(), items_.end(), [id](const Item& item) { return item.id == id; });
  return found == items_.end() ? nullptr : &*found;
}

const YvMenuBar::Item* YvMenuBar::find(unsigned long id) const {
  return const_cast<YvMenuBar*>(this)->find(id);
}
