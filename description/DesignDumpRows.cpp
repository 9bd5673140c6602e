/*
 * Copies rows from the repository's store into a pool of reusable rows and answers lookups among
 * them by id. The read methods pass what they fetch to hold(), which files it in a vector of ids
 * and rows; find() searches that vector through held() and then turns to the shared set. Relations
 * are followed by taking a row's stored member ids and looking those up with find(), so members
 * must have been read before they can be answered. clear() ends the use of the rows and their
 * texts, whose room later reads take over.
 */
#include "qdrum/description/DesignDumpRows.h"

#include <algorithm>
#include <cstring>

#include "qdrum/gavel/GvString.h"

// ---- a row ----

void DesignDumpRows::Row::take(const YvObjectRow& row) {
  id_ = row.id;
  // The texts are copied into the one buffer, which keeps its room from row to row.
  std::size_t size = row.className.size() + row.fullName.size();
  for (const auto& [name, value] : row.attributes) size += name.size() + value.size();
  for (const Member& member : row.members) size += member.relation.size() + member.className.size();
  // The buffer gets its full size before a view is taken into it: growing it later could move the
  // text and leave earlier views dangling. With no members, a class name of 5 characters, a full
  // name of 7 and one attribute of 4 and 3 need 19; they start at 0, 5, 12 and 16.
  texts_.resize(size);
  char* end = texts_.data();
  auto keep = [&end](std::string_view text) {
    if (text.empty()) return std::string_view();
    std::memcpy(end, text.data(), text.size());
    std::string_view kept(end, text.size());
    end += text.size();
    return kept;
  };
  className_ = keep(row.className);
  fullName_ = keep(row.fullName);
  attributeCount_ = row.attributes.size();
  // The vectors only grow. Entries past the count still hold views of an earlier row, so readers
  // must go by the counts and not by the vectors' sizes.
  if (attributes_.size() < attributeCount_) attributes_.resize(attributeCount_);
  for (std::size_t i = 0; i < attributeCount_; ++i) {
    attributes_[i].first = keep(row.attributes[i].first);
    attributes_[i].second = keep(row.attributes[i].second);
  }
  memberCount_ = row.members.size();
  if (members_.size() < memberCount_) members_.resize(memberCount_);
  for (std::size_t i = 0; i < memberCount_; ++i) {
    const Member& member = row.members[i];
    members_[i] = {keep(member.relation), member.id, keep(member.className)};
  }
}

// A binary search by name: it relies on the attributes coming from the store in name order, since
// take() keeps the order it is given.
const std::string_view* DesignDumpRows::Row::attribute(std::string_view name) const {
  std::span<const Attribute> held = attributes();
  auto at = std::lower_bound(
      held.begin(), held.end(), name,
      [](const Attribute& attribute, std::string_view key) { return attribute.first < key; });
  return at != held.end() && at->first == name ? &at->second : nullptr;
}

std::string_view DesignDumpRows::Row::text(std::string_view name) const {
  const std::string_view* value = attribute(name);
  return value ? *value : std::string_view();
}

long long DesignDumpRows::Row::numberOf(const std::string_view* text, long long fallback) {
  if (!text) return fallback;
  bool ok = false;
  long long number = GvString::toInt(*text, &ok);
  return ok ? number : fallback;
}

long long DesignDumpRows::Row::number(std::string_view name, long long fallback) const {
  return numberOf(attribute(name), fallback);
}

// The first scan finds where the relation begins, the second where another one starts. With
// relations a, a, b a call for b spans one entry from index 2; a relation that is not there leaves
// both at the end and gives an empty span.
std::span<const DesignDumpRows::Member> DesignDumpRows::Row::membersOf(std::string_view relation) const {
  // A relation's members lie together.
  const Member* begin = members_.data();
  const Member* end = begin + memberCount_;
  const Member* first =
      std::find_if(begin, end, [&](const Member& member) { return member.relation == relation; });
  const Member* last =
      std::find_if(first, end, [&](const Member& member) { return member.relation != relation; });
  return {first, static_cast<std::size_t>(last - first)};
}

// ---- the set ----

DesignDumpRows::DesignDumpRows(const YvRepository& repository, const DesignDumpRows* shared)
    : repository_(repository), shared_(shared) {}

// Const for the caller, yet it may sort byId_ and moves lastFound_, so two threads must not search
// one set at once, nor two sets that share it. lastFound_ is only a hint: the id is compared
// before the row is answered, so a stale position costs no more than a binary search.
DesignDumpRows::Row* DesignDumpRows::held(long long id) const {
  if (!inOrder_) {
    std::sort(byId_.begin(), byId_.end());
    inOrder_ = true;
  }
  // A relation's members are mostly asked for in id order: the one after the last found first.
  if (std::size_t next = lastFound_ + 1; next < byId_.size() && byId_[next].first == id) {
    lastFound_ = next;
    return byId_[next].second;
  }
  auto at = std::lower_bound(
      byId_.begin(), byId_.end(), id,
      [](const std::pair<long long, Row*>& entry, long long wanted) { return entry.first < wanted; });
  if (at == byId_.end() || at->first != id) return nullptr;
  lastFound_ = static_cast<std::size_t>(at - byId_.begin());
  return at->second;
}

DesignDumpRows::Row& DesignDumpRows::hold(const YvObjectRow& row) {
  // Rows mostly come in id order: one after every held row is not held.
  bool after = byId_.empty() || byId_.back().first < row.id;
  if (Row* known = after ? nullptr : held(row.id)) return *known;
  // A row left over from before a clear() is filled again before the pool grows.
  if (used_ == pool_.size()) pool_.emplace_back();
  Row& kept = pool_[used_++];
  kept.take(row);
  // With 5 and 9 held, adding 7 at the end breaks the order; held() sorts before it next searches.
  if (!byId_.empty() && byId_.back().first > row.id) inOrder_ = false;
  byId_.emplace_back(row.id, &kept);
  return kept;
}

void DesignDumpRows::read(std::vector<YvRepository::StoredObject> objects) {
  std::erase_if(objects, [this](const YvRepository::StoredObject& object) { return find(object.id); });
  readUnheld(std::move(objects));
}

void DesignDumpRows::readUnheld(std::vector<YvRepository::StoredObject> objects) {
  repository_.readStoredObjects(std::move(objects), [this](const YvObjectRow& row) { hold(row); });
}

void DesignDumpRows::readRange(long long first, long long last) {
  repository_.readStoredRange(first, last, [this](const YvObjectRow& row) {
    // A row held here already is kept as it is.
    if (!shared_ || !shared_->find(row.id)) hold(row);
  });
}

void DesignDumpRows::readMembers(std::span<const Row* const> rows,
                                 std::initializer_list<std::string_view> relations) {
  std::vector<YvRepository::StoredObject> wanted;
  for (const Row* row : rows) {
    for (std::string_view relation : relations) {
      for (const Member& member : row->membersOf(relation)) {
        if (!find(member.id)) wanted.push_back({member.id, member.className});
      }
    }
  }
  readUnheld(std::move(wanted));
}

namespace {
std::vector<const DesignDumpRows::Row*> inIdOrder(std::vector<const DesignDumpRows::Row*> rows) {
  std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->id() < b->id(); });
  return rows;
}
}  // namespace

std::vector<const DesignDumpRows::Row*> DesignDumpRows::readClass(const char* className) {
  std::vector<const Row*> rows;
  repository_.readStoredClass(className, [&](const YvObjectRow& row) { rows.push_back(&hold(row)); });
  return inIdOrder(std::move(rows));
}

std::vector<const DesignDumpRows::Row*> DesignDumpRows::readReferrers(const Row& target,
                                                                      const std::string& relation) {
  std::vector<const Row*> rows;
  repository_.readStoredReferrers(target.id(), relation,
                                  [&](const YvObjectRow& row) { rows.push_back(&hold(row)); });
  return inIdOrder(std::move(rows));
}

const DesignDumpRows::Row* DesignDumpRows::find(long long id) const {
  if (const Row* row = held(id)) return row;
  return shared_ ? shared_->find(id) : nullptr;
}

std::vector<const DesignDumpRows::Row*> DesignDumpRows::members(const Row& row,
                                                                std::string_view relation) const {
  std::span<const Member> stored = row.membersOf(relation);
  std::vector<const Row*> held;
  held.reserve(stored.size());
  for (const Member& member : stored) {
    if (const Row* found = find(member.id)) held.push_back(found);
  }
  return held;
}

const DesignDumpRows::Row* DesignDumpRows::first(const Row& row, std::string_view relation) const {
  for (const Member& member : row.membersOf(relation)) {
    if (const Row* found = find(member.id)) return found;
  }
  return nullptr;
}

// Only the first held member is looked at: if it is of another class the answer is null, even when
// a later member is of the wanted one.
const DesignDumpRows::Row* DesignDumpRows::first(const Row& row, std::string_view relation,
                                                 std::string_view className) const {
  const Row* found = first(row, relation);
  return found && found->className() == className ? found : nullptr;
}

// Rows given out earlier must not be used after this: the pool keeps them, but the next calls of
// hold() write over them from the first on.
void DesignDumpRows::clear() {
  byId_.clear();
  inOrder_ = true;
  lastFound_ = 0;
  used_ = 0;
}
