/*
 * Keeps object images in a map by id, and beside it a set of (target, relation, source) links that
 * answers who refers to an object without scanning the images. Writes and removals change both at
 * once, even inside a transaction. The first change to an id in a transaction saves its former
 * image, so commit only discards the saved images while rollback puts them back. The readers pass
 * rows that view the stored texts, so a callback must not change the store while it is being read.
 */
#include "qdrum/repository/YvMemoryStore.h"

#include <algorithm>
#include <iterator>

#include "qdrum/repository/RKException.h"

std::optional<YvObjectImage> YvMemoryStore::read(long long id, std::string_view) {
  auto found = images_.find(id);
  if (found == images_.end()) return std::nullopt;
  return found->second;
}

// Both ends are included and gaps are skipped: with ids 2, 5 and 9, the range 3 to 9 delivers 5
// and 9.
void YvMemoryStore::readRange(long long first, long long last, const RowReader& reader) {
  for (auto at = images_.lower_bound(first); at != images_.end() && at->first <= last; ++at)
    reader(YvObjectRow::of(at->second));
}

void YvMemoryStore::readClass(const std::string& className, const RowReader& reader) {
  for (const auto& [id, image] : images_) {
    if (image.className == className) reader(YvObjectRow::of(image));
  }
}

void YvMemoryStore::namesOfClass(const std::string& className, const std::string& prefix,
                                 const RowReader& reader) {
  for (const auto& [id, image] : images_) {
    if (image.className == className && image.fullName.compare(0, prefix.size(), prefix) == 0)
      reader(YvObjectRow::of(image));
  }
}

// Links sort by target, relation and source, so the wanted ones are adjacent and come in source
// order. Starting from source 0 relies on ids not being negative. at() finds an image because
// reindex removes a source's links when its image goes.
void YvMemoryStore::referrers(long long target, const std::string& relation, const RowReader& reader) {
  for (auto at = links_.lower_bound({target, relation, 0});
       at != links_.end() && std::get<0>(*at) == target && std::get<1>(*at) == relation; ++at)
    reader(YvObjectRow::of(images_.at(std::get<2>(*at))));
}

// An engaged undo_, even with an empty map, is what marks a transaction as running; a second begin
// is refused so it cannot discard the saved images.
void YvMemoryStore::begin() {
  if (undo_) throw new RKException("A store is already running");
  undo_.emplace();
  countersBefore_ = counters_;
}

std::optional<long long> YvMemoryStore::revisionOf(long long id) {
  auto found = images_.find(id);
  if (found == images_.end()) return std::nullopt;
  return found->second.revision;
}

void YvMemoryStore::keepForUndo(long long id, const YvObjectImage* image) {
  // Only the first image per id is kept: if an object goes from A to B to C, rollback needs A.
  // Outside a transaction nothing is saved.
  if (undo_ && undo_->count(id) == 0)
    (*undo_)[id] = image ? std::optional<YvObjectImage>(*image) : std::nullopt;
}

// An empty image deletes the id. reindex must run before the erase, because before points into the
// stored image.
void YvMemoryStore::put(long long id, std::optional<YvObjectImage> image) {
  auto found = images_.find(id);
  keepForUndo(id, found == images_.end() ? nullptr : &found->second);
  const YvObjectImage* before = found == images_.end() ? nullptr : &found->second;
  reindex(id, before, image ? &*image : nullptr);
  if (found != images_.end()) images_.erase(found);
  if (image) images_.emplace(id, std::move(*image));
}

// The links follow the change of the relations: a relation that did not change is left alone, so
// rewriting a table definition of many columns to take one of them out costs what that one does.
void YvMemoryStore::reindex(long long id, const YvObjectImage* before, const YvObjectImage* after) {
  static const std::map<std::string, std::vector<YvObjectRef>> none;
  const auto& old = before ? before->relations : none;
  const auto& now = after ? after->relations : none;
  // Sorted ids without duplicates, as set_difference needs sorted input and the links hold a
  // member once however often it occurs. Old targets 5, 7, 7 and new targets 7, 9 remove the link
  // to 5 and add one to 9. A mere reordering changes no link.
  auto targets = [](const auto& relations, const std::string& name) {
    std::vector<long long> ids;
    if (auto found = relations.find(name); found != relations.end())
      for (const YvObjectRef& target : found->second) ids.push_back(target.id);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
  };
  std::set<std::string> names;
  for (const auto& [name, members] : old) {
    auto other = now.find(name);
    if (other == now.end() || other->second != members) names.insert(name);
  }
  for (const auto& [name, members] : now)
    if (!old.count(name)) names.insert(name);
  for (const std::string& name : names) {
    std::vector<long long> gone = targets(old, name), kept = targets(now, name), removed, added;
    std::set_difference(gone.begin(), gone.end(), kept.begin(), kept.end(), std::back_inserter(removed));
    std::set_difference(kept.begin(), kept.end(), gone.begin(), gone.end(), std::back_inserter(added));
    for (long long target : removed) links_.erase({target, name, id});
    for (long long target : added) links_.insert({target, name, id});
  }
}

void YvMemoryStore::write(const YvObjectRow& row) {
  put(row.id, row.image());
}

void YvMemoryStore::remove(long long id) {
  // The holders are collected first because the loop below erases from links_, which this one
  // walks.
  std::vector<std::pair<long long, std::string>> holders;  // source, relation
  for (auto at = links_.lower_bound({id, std::string(), 0}); at != links_.end() && std::get<0>(*at) == id;
       ++at)
    holders.emplace_back(std::get<2>(*at), std::get<1>(*at));
  // The holders lose the object in place: only its own links change.
  for (const auto& [holder, name] : holders) {
    auto found = images_.find(holder);
    if (found == images_.end()) continue;
    keepForUndo(holder, &found->second);
    auto& relations = found->second.relations;
    if (auto relation = relations.find(name); relation != relations.end()) {
      // Takes out every occurrence of the object, since duplicates share the single link erased
      // below.
      std::erase_if(relation->second, [id](const YvObjectRef& target) { return target.id == id; });
      if (relation->second.empty()) relations.erase(relation);
    }
    links_.erase({id, name, holder});
  }
  // Comes last: it drops the object's own image and its outgoing links. If the object referred to
  // itself, keepForUndo already holds its untrimmed image.
  put(id, std::nullopt);
}

void YvMemoryStore::commit() {
  undo_.reset();
}

void YvMemoryStore::rollback() noexcept {
  if (!undo_) return;
  // undo_ is emptied before the images go back, so the put calls do not record themselves as new
  // changes. put also restores the links, by comparing the current image with the saved one.
  auto undo = std::move(*undo_);
  undo_.reset();
  for (auto& [id, image] : undo) put(id, std::move(image));
  counters_ = countersBefore_;
}
