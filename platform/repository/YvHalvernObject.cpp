/*
 * Holds one repository object's name, attributes and relations, reading them from the repository
 * the first time any of them is needed. Accessors call ensureLoaded before touching that data. A
 * change then keeps the old state if the repository is collecting undo, alters the fields, reports
 * renames and relation links to the repository, and marks the object changed. Members of a
 * relation can themselves be unread: unread_ names such relations, and related and relations load
 * their members in one go. Long relations also keep a position index, which must be dropped
 * whenever the relation changes.
 */
#include "qdrum/repository/YvHalvernObject.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "qdrum/gavel/GvException.h"
#include "qdrum/repository/YvRepository.h"

namespace {
// A function-local static lives until the program ends, so related can return a reference for an
// unknown relation without adding an entry to relations_.
const std::vector<YvHalvernObject*>& noObjects() {
  static const std::vector<YvHalvernObject*> none;
  return none;
}

// Relations up to this length are searched; longer ones keep an index of positions.
constexpr std::size_t searchedLength = 16;
// Searches of a long relation, with no change between them, before its positions are indexed.
constexpr std::size_t searchesBeforeIndex = 8;

// The version of an object whose version is not known yet.
const GvString& noVersion() {
  static const GvString none;
  return none;
}
}  // namespace

// className is kept by address, so it must outlive the object. version_ starts at a shared text
// rather than null, so versionString can dereference it without a check.
YvHalvernObject::YvHalvernObject(YvRepository& repository, long long id, const GvString& className)
    : repository_(&repository), id_(id), className_(&className), version_(&noVersion()) {}

// Reading is allowed from const accessors because it fills in what the object already stands for;
// the const_cast lets load write those fields.
void YvHalvernObject::ensureLoaded() const {
  if (!loaded_) repository_->load(const_cast<YvHalvernObject&>(*this));
}

GvString YvHalvernObject::getFullName() const {
  ensureLoaded();
  return fullName_;
}

void YvHalvernObject::setFullName(const GvString& fullName) {
  ensureLoaded();
  if (repository_->undo_) repository_->keepBefore(*this);
  // The old name is copied first because noteRename runs after fullName_ has been replaced and
  // needs both.
  GvString before = fullName_;
  fullName_ = fullName;
  repository_->noteRename(*this, before);
  markChanged();
}

const GvString& YvHalvernObject::versionString() const {
  ensureLoaded();
  return *version_;
}

WBRepositoryKey YvHalvernObject::getRepositoryKey() const {
  return WBRepositoryKey(versionString(), *className_ + "#" + GvString::number(id_));
}

const std::string* YvHalvernObject::attribute(std::string_view name) const {
  ensureLoaded();
  auto found = attributes_.find(name);
  return found == attributes_.end() ? nullptr : &found->second;
}

GvString YvHalvernObject::attributeText(std::string_view name) const {
  const std::string* value = attribute(name);
  return value ? GvString(*value) : GvString();
}

// The fallback covers two cases: the attribute was never set, or its text does not convert to a
// number.
long long YvHalvernObject::attributeNumber(std::string_view name, long long fallback) const {
  const std::string* value = attribute(name);
  if (!value) return fallback;
  bool ok = false;
  long long number = GvString::toInt(*value, &ok);
  return ok ? number : fallback;
}

void YvHalvernObject::setAttribute(std::string_view name, const GvString& value) {
  put(name, value.str());
}

void YvHalvernObject::setAttributeNumber(std::string_view name, long long value) {
  // Written where it is kept: no text of its own first.
  std::array<char, std::numeric_limits<long long>::digits10 + 3> digits;
  // For a 64-bit long long, digits10 is 18, so the array has 21 characters; the longest value
  // needs 20, a sign and 19 digits. to_chars writes no terminating zero, so the length comes from
  // end: -120 gives 4.
  auto [end, failed] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  put(name, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

// Both attribute setters end here. keepBefore must run before the set, or undo would keep the new
// value. The object is marked changed even when the value is the same as before.
void YvHalvernObject::put(std::string_view name, std::string_view value) {
  ensureLoaded();
  if (repository_->undo_) repository_->keepBefore(*this);
  attributes_.set(name, value);
  markChanged();
}

void YvHalvernObject::clearAttribute(std::string_view name) {
  ensureLoaded();
  // Clearing an attribute that is not there returns before keepBefore, so it neither saves undo
  // state nor marks the object changed.
  if (attributes_.count(name) == 0) return;
  if (repository_->undo_) repository_->keepBefore(*this);
  if (attributes_.erase(name) != 0) markChanged();
}

const YvAttributes& YvHalvernObject::attributes() const {
  ensureLoaded();
  return attributes_;
}

const GvString& YvHalvernObject::lastUpdate() const {
  ensureLoaded();
  return lastUpdate_;
}

// The result refers to the live vector, so later inserts and removals show in it and can
// invalidate iterators into it.
const std::vector<YvHalvernObject*>& YvHalvernObject::related(std::string_view relation) const {
  ensureLoaded();
  auto found = relations_.find(relation);
  if (found == relations_.end()) return noObjects();
  // Whoever asks for the members will read them: read those not read yet together.
  if (auto unread = std::find(unread_.begin(), unread_.end(), relation); unread != unread_.end()) {
    unread_.erase(unread);
    repository_->loadMembers(found->second);
  }
  return found->second;
}

const YvHalvernObject::Relations& YvHalvernObject::relations() const {
  ensureLoaded();
  for (const auto& [name, members] : relations_) {
    // Only relations listed in unread_ are loaded; the list is cleared once the loop has covered
    // them all.
    if (std::find(unread_.begin(), unread_.end(), name) != unread_.end()) repository_->loadMembers(members);
  }
  unread_.clear();
  return relations_;
}

YvHalvernObject* YvHalvernObject::firstRelated(std::string_view relation) const {
  const auto& objects = related(relation);
  return objects.empty() ? nullptr : objects.front();
}

YvHalvernObject* YvHalvernObject::nextRelated(std::string_view relation,
                                              const YvHalvernObject* current) const {
  // The 1-based position of current is also the 0-based index of its successor: with current at
  // position 2 of 3, objects[2] is the next one. At position 3 there is none, and 0 means current
  // is not a member.
  std::size_t position = positionInRelation(relation, current);
  const auto& objects = related(relation);
  if (position == 0 || position >= objects.size()) return nullptr;
  return objects[position];
}

// Compares pointers only, so members need not be loaded. Up to 16 members are searched directly.
// For a longer relation the first 8 calls search too, and the ninth builds the index that later
// calls use.
std::size_t YvHalvernObject::positionInRelation(std::string_view relation,
                                                const YvHalvernObject* object) const {
  ensureLoaded();
  auto found = relations_.find(relation);
  if (found == relations_.end()) return 0;
  const auto& objects = found->second;
  auto search = [&objects, object] {
    auto at = std::find(objects.begin(), objects.end(), object);
    return at == objects.end() ? 0 : static_cast<std::size_t>(at - objects.begin()) + 1;
  };
  if (objects.size() <= searchedLength) return search();
  auto& all = extras().positions;
  auto held = all.find(relation);
  if (held == all.end()) held = all.emplace(std::string(relation), Positions()).first;
  Positions& positions = held->second;
  if (positions.at.empty() && ++positions.searches <= searchesBeforeIndex) return search();
  if (positions.at.empty()) {
    // emplace leaves an existing entry alone, so an object that occurs twice keeps its first
    // position, the same answer the search gives.
    for (std::size_t i = 0; i < objects.size(); ++i) positions.at.emplace(objects[i], i + 1);
  }
  auto at = positions.at.find(object);
  return at == positions.at.end() ? 0 : at->second;
}

// For callers about to change the relation: the position index and its search count go first,
// since both describe the old order. A missing relation is created empty, so the caller must add a
// member, as removeRelated leaves no empty relations behind.
std::vector<YvHalvernObject*>& YvHalvernObject::members(std::string_view relation) {
  forgetPositions(relation);
  auto found = relations_.find(relation);
  if (found == relations_.end())
    found = relations_.emplace(std::string(relation), std::vector<YvHalvernObject*>()).first;
  return found->second;
}

void YvHalvernObject::addRelated(std::string_view relation, YvHalvernObject* object) {
  // Past the end: the relation is looked up once, by the insertion.
  insertRelated(relation, static_cast<std::size_t>(-1), object);
}

void YvHalvernObject::insertRelated(std::string_view relation, std::size_t position,
                                    YvHalvernObject* object) {
  // Both checks come before any change, so a refused object leaves the relation as it was.
  if (!object || object->isDeleted())
    throw GvInvalidRequest("Relating to an object that is not in the model");
  if (&object->repository() != repository_)
    throw GvInvalidRequest("Relating objects of different repositories");
  ensureLoaded();
  if (repository_->undo_) repository_->keepBefore(*this);
  auto& objects = members(relation);
  // Positions 0 and 1 both insert at the front. In a relation of 5, position 3 gives index 2, and
  // the huge value from addRelated is cut to 5, the end.
  std::size_t index = position == 0 ? 0 : std::min(position - 1, objects.size());
  objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(index), object);
  // An unread member puts the relation on unread_ once, so that the next related call loads it.
  if (!object->loaded_ && std::find(unread_.begin(), unread_.end(), relation) == unread_.end())
    unread_.emplace_back(relation);
  repository_->noteLink(*this, relation, *object, 1);
  markChanged();
}

// Removes the first occurrence only; a duplicate further on stays. Returns false, with nothing
// changed, when the relation or the object is not found.
bool YvHalvernObject::removeRelated(std::string_view relation, const YvHalvernObject* object) {
  ensureLoaded();
  auto found = relations_.find(relation);
  if (found == relations_.end()) return false;
  auto& objects = found->second;
  auto at = std::find(objects.begin(), objects.end(), object);
  if (at == objects.end()) return false;
  if (repository_->undo_) repository_->keepBefore(*this);
  forgetPositions(relation);
  // Copied out because the erase invalidates the iterator, while noteLink still needs the object.
  YvHalvernObject* removed = *at;
  objects.erase(at);
  if (objects.empty()) relations_.erase(found);
  repository_->noteLink(*this, relation, *removed, -1);
  markChanged();
  return true;
}

void YvHalvernObject::setOnlyRelated(std::string_view relation, YvHalvernObject* object) {
  ensureLoaded();
  auto found = relations_.find(relation);
  // Already the sole member: return without marking a change.
  if (found != relations_.end() && found->second.size() == 1 && found->second.front() == object) return;
  if (found != relations_.end()) {
    if (repository_->undo_) repository_->keepBefore(*this);
    forgetPositions(relation);
    // Each membership is reported with -1, matching the +1 insertRelated gave it, so a relation of
    // three members sends three notes. This has to happen before the erase destroys the vector.
    for (YvHalvernObject* member : found->second) repository_->noteLink(*this, relation, *member, -1);
    relations_.erase(found);
    markChanged();
  }
  if (object) addRelated(relation, object);
}

// Returns a copy, so the answer does not depend on the attribute staying in place.
std::optional<std::string> YvHalvernObject::queryValue(const std::string& name) const {
  const std::string* held = attribute(name);
  if (!held) return std::nullopt;
  return *held;
}

bool YvHalvernObject::isPartRelation(const std::string&) const {
  return false;
}

void YvHalvernObject::deregisterViewType(const GvString& viewType) {
  // status looks only at whether this set is empty, so dropping one view type turns its answer to
  // 0 whatever argument it gets.
  extras().deregistered.insert(viewType);
}
