/*
 * Keeps the repository's objects in memory, one per id, reads them from a store backend when they
 * are first needed and writes new and changed ones back in transactions. Look-ups by class, name
 * or holder let the backend's rows in through known and applyRow, then answer from memory, so
 * unsaved changes count. The name index and the holder lists must follow each change of a name or
 * relation: an object leaves them before the change and enters them after it. Store scopes and
 * savepoints record earlier state so that they can go back, and forget drops objects that nothing
 * staying holds.
 */
#include "qdrum/repository/YvRepository.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvReset.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvMemoryStore.h"
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRDBSystem.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/repository/YvRTRDIndex.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvSqliteStore.h"

namespace {
unsigned long nextSerial() {
  static unsigned long serial = 0;
  return ++serial;
}

// Built at first use, so code that runs during the static initialisation of another source file
// can already ask for the slot.
std::unique_ptr<YvRepository>& currentSlot() {
  static std::unique_ptr<YvRepository> slot;
  return slot;
}

// Ids and object pointers mean something within one repository alone, so an object is matched by
// the address of its repository.
void checkOwnObject(const YvRepository* repository, const YvHalvernObject* object) {
  if (!object) throw GvInvalidRequest("No repository object given");
  if (&object->repository() != repository) throw GvInvalidRequest("The object belongs to another repository");
}

// The part of a name pattern before its first wildcard: every match starts with it.
std::string literalPrefix(const std::string& pattern) {
  // "AB%C_" gives "AB", and a pattern that starts with a wildcard gives an empty prefix. Without a
  // wildcard the search yields npos, and the whole pattern is the prefix.
  return pattern.substr(0, pattern.find_first_of("%_"));
}

// Members of a relation lying this close together by id are read in one range.
bool closeTogether(long long first, long long last, std::size_t count) {
  // Ten members may lie less than 56 apart: ids 100 to 155 are read as one range, 100 to 156 are
  // not.
  return last - first < static_cast<long long>(4 * count + 16);
}
}  // namespace

YvRepository::YvRepository() : YvRepository(std::make_unique<YvMemoryStore>()) {}

// nextId_ is read through the backend, so backend_ must be declared before nextId_ in the class,
// and the backend given must not be null.
YvRepository::YvRepository(std::shared_ptr<YvStoreBackend> backend)
    : backend_(std::move(backend)), nextId_(backend_->openingCounters().nextId), serial_(nextSerial()) {}

YvRepository::~YvRepository() = default;

// The new repository shares the backend but starts with no objects, so it reads what the backend
// holds and not the unsaved changes made here.
std::unique_ptr<YvRepository> YvRepository::storedState() const {
  return std::unique_ptr<YvRepository>(new YvRepository(backend_));
}

std::unique_ptr<YvRepository> YvRepository::openFile(const std::string& path,
                                                     std::chrono::milliseconds lockWait) {
  return std::unique_ptr<YvRepository>(new YvRepository(YvSqliteStore::open(path, lockWait)));
}

YvRepository& YvRepository::current() {
  auto& slot = currentSlot();
  if (!slot) slot = std::make_unique<YvRepository>();
  return *slot;
}

// Null stands for a fresh repository in memory, so the slot is filled either way. The former
// repository is destroyed with its objects, and pointers to them end here.
void YvRepository::setCurrent(std::unique_ptr<YvRepository> repository) {
  currentSlot() = repository ? std::move(repository) : std::make_unique<YvRepository>();
}

void YvRepository::resetCurrent() {
  setCurrent(nullptr);
}

namespace {
// Exists for its constructor, which hands resetCurrent over during static initialisation.
const GvReset::Registration registration(&YvRepository::resetCurrent);
}  // namespace

GvString YvRepository::openingNote() const {
  auto* file = dynamic_cast<YvSqliteStore*>(backend_.get());
  return file ? GvString(file->openingNote()) : GvString();
}

// Without effect on a backend that is not a file.
void YvRepository::setLockWait(std::chrono::milliseconds wait) {
  if (auto* file = dynamic_cast<YvSqliteStore*>(backend_.get())) file->setLockWait(wait);
}

// ---- objects in memory ----

YvHalvernObject* YvRepository::make(long long id, const GvString& className, bool loaded) {
  // The class name settles the C++ type for the object's whole life. YvRTRDTable casts on the
  // strength of the name alone, so a new subclass needs a branch here; a name not listed gets the
  // base type.
  const std::string& name = className.str();
  std::unique_ptr<YvHalvernObject> object;
  if (name == YvRTRDTable::kClassName) {
    // Built with new because the constructors are private to the repository, their friend, and
    // std::make_unique could not reach them.
    object.reset(new YvRTRDTable(*this, id, className));
  } else if (name == YvRPersistentRelDef::kClassName) {
    object.reset(new YvRPersistentRelDef(*this, id, className));
  } else if (name == YvRColumnDefinition::kClassName) {
    object.reset(new YvRColumnDefinition(*this, id, className));
  } else if (name == YvDataElement::kClassName) {
    object.reset(new YvDataElement(*this, id, className));
  } else if (name == YvRTRDIndex::kClassName) {
    object.reset(new YvRTRDIndex(*this, id, className));
  } else if (name == YvRDBSystem::kClassName) {
    object.reset(new YvRDBSystem(*this, id, className));
  } else if (name == YvRCollection::kClassName) {
    object.reset(new YvRCollection(*this, id, className));
  } else {
    object.reset(new YvHalvernObject(*this, id, className));
  }
  YvHalvernObject* made = object.get();
  if (!loaded) {
    // Known by id and class only; read when first used.
    made->loaded_ = false;
    made->changed_ = false;
    made->stored_ = true;
  }
  // An object already in the slot would be destroyed by this, so callers first make sure that the
  // id is free.
  slotFor(id) = std::move(object);
  // Keeps new ids above those in memory: with nextId_ at 10, an object read under id 25 moves it
  // to 26.
  nextId_ = std::max(nextId_, id + 1);
  return made;
}

// Looks in memory alone and reads nothing. The object may still be unread or may be marked
// deleted; callers have to check.
YvHalvernObject* YvRepository::objectAt(long long id) const {
  if (id >= 0 && id < static_cast<long long>(dense_.size()) && dense_[static_cast<std::size_t>(id)])
    return dense_[static_cast<std::size_t>(id)].get();
  if (sparse_.empty()) return nullptr;
  auto found = sparse_.find(id);
  return found == sparse_.end() ? nullptr : found->second.get();
}

// Answers the place for an id, empty if nothing lies there yet. The reference holds until the next
// call, which may resize the array.
std::unique_ptr<YvHalvernObject>& YvRepository::slotFor(long long id) {
  // An object kept apart stays there when the array grows past its id.
  if (!sparse_.empty()) {
    if (auto found = sparse_.find(id); found != sparse_.end()) return found->second;
  }
  // The array grows at most twice over at once, so that no id from a file makes it huge.
  constexpr long long room = 4096;
  auto size = static_cast<long long>(dense_.size());
  if (id >= 0 && id < size) return dense_[static_cast<std::size_t>(id)];
  // With 1000 slots the limit is 2 * 1000 + 4096 = 6096: id 6095 still grows the array, id 6096
  // goes to the sparse map. Negative ids go there too.
  if (id >= 0 && id < 2 * size + room) {
    dense_.resize(static_cast<std::size_t>(id) + 1);
    return dense_[static_cast<std::size_t>(id)];
  }
  return sparse_[id];
}

YvHalvernObject* YvRepository::create(const GvString& className, const GvString& versionString) {
  return createOf(className.str(), versionString);
}

// Makes an object that exists in memory alone until a store writes it. It counts as loaded,
// because there is nothing to read for it.
YvHalvernObject* YvRepository::createOf(std::string_view className, const GvString& versionString,
                                        const GvString* fullName) {
  if (className.empty()) throw GvInvalidRequest("A repository object needs a class name");
  // A set failure strikes before an id is used or an object made, so it leaves nothing behind.
  strike(Operation::create);
  YvHalvernObject* object = make(nextId_, heldText(className), true);
  object->version_ = &heldText(versionString.str());
  // Marks the id as provisional: giveIdsFrom may still change it, up to the first store.
  object->fresh_ = true;
  if (fullName) object->fullName_ = *fullName;
  unstored_[object->className_].push_back(object);
  // Comes after the name is set, because the object is filed under the name it has at this moment.
  indexBody(*object, true);
  if (undo_) {
    // Noted so that a rollback can discard the object; keepBefore then needs no earlier state for
    // it.
    undo_->made.push_back(object);
    undo_->madeSet.insert(object);
  }
  return object;
}

// Answers the one object for an id the store named, making an unread one if there is none. An
// object found is given back as it is, perhaps unread or deleted, and className is then not looked
// at.
YvHalvernObject* YvRepository::known(long long id, std::string_view className) {
  if (YvHalvernObject* object = objectAt(id)) {
    if (!object->fresh_) return object;
    // Another process stored an object under the id we had given a new one of ours: ours moves on.
    giveIdsFrom(id + 1);
  }
  return make(id, heldText(className), false);
}

// Moves the new objects whose ids lie below first to free ids above. Pointers to them stay good,
// because the object itself stays where it is and just its slot and id change.
void YvRepository::giveIdsFrom(long long first) {
  std::vector<YvHalvernObject*> moving;
  for (const auto& [className, objects] : unstored_) {
    for (YvHalvernObject* object : objects) {
      if (object->fresh_ && object->id_ < first) moving.push_back(object);
    }
  }
  // The objects come grouped by class; sorting by id keeps their order across classes when they
  // get new ids.
  std::sort(moving.begin(), moving.end(), [](auto* a, auto* b) { return a->id_ < b->id_; });
  // Starting above nextId_ as well avoids the ids of objects that stay. With first 20, nextId_ 14
  // and new objects 12 and 13, these become 20 and 21, and nextId_ becomes 22.
  long long next = std::max(first, nextId_);
  for (YvHalvernObject* object : moving) {
    // Taken out into a local first: the slotFor call for the new id may resize the array and end a
    // reference to the old slot.
    std::unique_ptr<YvHalvernObject> moved = std::move(slotFor(object->id_));
    sparse_.erase(object->id_);
    object->id_ = next;
    slotFor(next++) = std::move(moved);
  }
  // Holds also when nothing moved, so objects made later start at first or above.
  nextId_ = std::max(nextId_, next);
}

void YvRepository::load(YvHalvernObject& object) {
  if (object.loaded_) return;
  // The backend has no such object any more if this yields nothing; vanished then marks it loaded
  // and deleted, so it is not asked for again.
  if (auto image = backend_->read(object.id_, object.className_->str()))
    applyImage(&object, std::move(*image));
  else
    vanished(&object);
}

void YvRepository::loadMembers(const std::vector<YvHalvernObject*>& members) {
  std::vector<YvHalvernObject*> unread;
  for (YvHalvernObject* member : members) {
    if (!member->loaded_) unread.push_back(member);
  }
  if (unread.empty()) return;
  auto [low, high] =
      std::minmax_element(unread.begin(), unread.end(), [](auto* a, auto* b) { return a->id_ < b->id_; });
  long long first = (*low)->id_, last = (*high)->id_;
  // One range read replaces many single reads, but just where few foreign rows lie between the
  // members.
  if (unread.size() == 1 || !closeTogether(first, last, unread.size())) {
    for (YvHalvernObject* member : unread) load(*member);
    return;
  }
  backend_->readRange(first, last, [this](const YvObjectRow& row) {
    // Rows of objects not known here are passed over rather than made into objects, and a loaded
    // object keeps its state, which may hold unsaved changes.
    YvHalvernObject* found = objectAt(row.id);
    if (found && !found->loaded_) applyRow(found, row);
  });
  // One the range left out was deleted by another process, or the file is damaged: a read of its
  // own tells which.
  for (YvHalvernObject* member : unread) load(*member);
}

void YvRepository::applyImage(YvHalvernObject* object, const YvObjectImage& image) {
  applyRow(object, YvObjectRow::of(image));
}

// Replaces the object's whole state with the row's, unsaved changes included. Callers that must
// keep those check loaded_ first.
void YvRepository::applyRow(YvHalvernObject* object, const YvObjectRow& row) {
  ++objectsRead_;
  // Takes the object out under its old name and members while these are still there; afterwards
  // the entries to remove could not be found. An unread object has none.
  if (object->loaded_) indexBody(*object, false);
  object->fullName_ = GvString(row.fullName);
  object->version_ = &heldText(row.versionString);
  object->lastUpdate_ = GvString(row.lastUpdate);
  object->revision_ = row.revision;
  YvAttributes attributes;
  attributes.reserve(row.attributes.size());
  for (const auto& [name, value] : row.attributes) attributes.append(name, value);
  object->attributes_ = std::move(attributes);
  object->relations_.clear();
  object->unread_.clear();
  // Takes one run of members with the same relation name at a time: columns 5, columns 6, indexes
  // 9 gives the runs [0, 2) and [2, 3). A relation's members must lie together in the row, since a
  // second run of the same name would replace the first.
  for (std::size_t first = 0; first < row.members.size();) {
    std::string_view name = row.members[first].relation;
    std::vector<YvHalvernObject*> related;
    bool unread = false;
    std::size_t end = first;
    for (; end < row.members.size() && row.members[end].relation == name; ++end) {
      // A member not in memory yet becomes an unread object with id and class, so reading one
      // object does not pull in all that hangs on it.
      YvHalvernObject* target = known(row.members[end].id, row.members[end].className);
      // A member deleted here stays out, even though the stored row still lists it.
      if (target->deleted_) continue;
      related.push_back(target);
      unread = unread || !target->loaded_;
    }
    first = end;
    if (related.empty()) continue;
    auto& members = object->relations_[std::string(name)];
    members = std::move(related);
    // Remembers that the relation has at least one member still to be read.
    if (unread) object->unread_.emplace_back(name);
  }
  // The extras, such as the kept positions, belong to the relations just replaced.
  object->extras_.reset();
  object->changed_ = false;
  object->stored_ = true;
  object->loaded_ = true;
  indexBody(*object, true);
}

// An object the store named is no longer there: another process deleted it since.
void YvRepository::vanished(YvHalvernObject* object) {
  // Counts as loaded so that load does not ask the backend again.
  object->loaded_ = true;
  object->deleted_ = true;
  object->stored_ = false;
  object->changed_ = false;
  // The holders lose the member without being marked changed, since the deletion was not made here
  // and gives them nothing to store. Taking the list out first leaves the gone object with no
  // holders.
  for (const YvHalvernObject::Holder& held : std::exchange(object->heldBy_, {})) {
    auto members = held.source->relations_.find(*held.relation);
    // A holder that had the object twice is listed twice; the first round erases both places, so
    // the second may find the relation gone.
    if (members == held.source->relations_.end()) continue;
    held.source->forgetPositions(*held.relation);
    std::erase(members->second, object);
    if (members->second.empty()) held.source->relations_.erase(members);
  }
}

// Adds an object to, or takes it from, the list under its class and name. The class part of the
// key is compared by pointer, which works because heldText keeps one GvString for equal texts.
void YvRepository::indexName(YvHalvernObject& object, std::string_view name, bool add) {
  auto found = names_.find(NameView{object.className_, name});
  if (add) {
    if (found == names_.end()) {
      names_.emplace(NameKey{object.className_, std::string(name)}, std::vector<YvHalvernObject*>{&object});
      return;
    }
    // The entry was counted as empty and is in use again.
    if (found->second.empty()) --emptyNames_;
    found->second.push_back(&object);
    return;
  }
  if (found == names_.end()) return;
  auto& named = found->second;
  // The one that goes is mostly one read or made last.
  if (auto at = std::find(named.rbegin(), named.rend(), &object); at != named.rend())
    named.erase(std::next(at).base());
  if (!named.empty()) return;
  // A writer of much at once lets go of names that its next part takes again: an emptied entry stays
  // for them, until they are many and as many as the others (so a sweep costs each at most once).
  if (++emptyNames_ <= std::max(emptyNameRoom, names_.size() / 2)) return;
  std::erase_if(names_, [](const auto& entry) { return entry.second.empty(); });
  emptyNames_ = 0;
}

// Enters or removes the object's name and its place as holder of each member, once per occurrence.
// Remove before changing the name or relations and add after. A goingWith other than 0 is a walk
// number of forget: members marked with it are skipped.
void YvRepository::indexBody(YvHalvernObject& object, bool add, unsigned long goingWith) {
  indexName(object, object.fullName_.str(), add);
  for (const auto& [name, members] : object.relations_) {
    YvHalvernObject::Holder holder{word(name), &object};
    for (YvHalvernObject* member : members) {
      if (goingWith == 0 || member->reachedBy_ != goingWith) noteHolder(*member, holder, add ? 1 : -1);
    }
  }
}

void YvRepository::noteLink(YvHalvernObject& source, std::string_view relation, YvHalvernObject& target,
                            int count) {
  noteHolder(target, {word(relation), &source}, count);
}

// Adds count entries, or for a negative count removes that many from the end. With -2 and holders
// A, B, A, C, the entry A goes twice, leaving B, C. Zero changes nothing.
void YvRepository::noteHolder(YvHalvernObject& target, const YvHalvernObject::Holder& holder, int count) {
  auto& holders = target.heldBy_;
  for (; count > 0; --count) holders.push_back(holder);
  // A membership that goes is mostly one made last.
  for (auto at = holders.end(); count < 0 && at != holders.begin();) {
    if (*--at != holder) continue;
    at = holders.erase(at);
    ++count;
  }
}

// Called after the change: the object already bears its new name, and the old one comes as before.
void YvRepository::noteRename(YvHalvernObject& object, const GvString& before) {
  indexName(object, before.str(), false);
  indexName(object, object.fullName_.str(), true);
}

// Gives one lasting address for equal texts, so that holders can store and compare a relation name
// as a pointer. Entries must therefore keep their address while words_ grows.
const std::string* YvRepository::word(std::string_view text) {
  if (lastWord_ && *lastWord_ == text) return lastWord_;
  auto found = words_.find(text);
  if (found == words_.end()) found = words_.emplace(text).first;
  lastWord_ = &*found;
  return lastWord_;
}

const GvString& YvRepository::heldText(std::string_view text) {
  // Objects read one after the other mostly repeat the class and version texts of the one before.
  const GvString*& recent = recentTexts_[text.size() % recentTexts_.size()];
  if (recent && recent->str() == text) return *recent;
  auto found = heldTexts_.find(text);
  if (found == heldTexts_.end()) found = heldTexts_.emplace(std::string(text), GvString(text)).first;
  recent = &found->second;
  return found->second;
}

// An id belongs to one object, so sorting by id brings repeated pointers together, where unique
// drops them.
std::vector<YvHalvernObject*> YvRepository::byId(std::vector<YvHalvernObject*> objects) {
  std::sort(objects.begin(), objects.end(), [](auto* a, auto* b) { return a->id_ < b->id_; });
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
  return objects;
}

std::vector<YvHalvernObject*> YvRepository::inIdOrder(const std::vector<YvHalvernObject*>& objects) {
  if (objects.empty()) return objects;
  auto [low, high] =
      std::minmax_element(objects.begin(), objects.end(), [](auto* a, auto* b) { return a->id_ < b->id_; });
  // Ids 10, 12 and 15 span 6 places, within 4 * 3 = 12, so each object is put at id - 10 and the
  // gaps are dropped. With a span of 13 the three would be sorted. Either way a repeated object
  // appears once.
  long long first = (*low)->id_, span = (*high)->id_ - first + 1;
  // A store of thousands of new objects holds a run of ids: each is put at its place.
  if (span > 4 * static_cast<long long>(objects.size())) return byId(objects);
  std::vector<YvHalvernObject*> places(static_cast<std::size_t>(span));
  for (YvHalvernObject* object : objects) places[static_cast<std::size_t>(object->id_ - first)] = object;
  std::erase(places, nullptr);
  return places;
}

// ---- look-ups ----

YvHalvernObject* YvRepository::objectWithId(long long id) const {
  YvRepository& self = reader();
  YvHalvernObject* object = objectAt(id);
  if (object) {
    // The read may find that the object is gone and mark it deleted, which the last line turns
    // into null.
    self.load(*object);
  } else if (auto image = backend_->read(id, std::string_view())) {
    // The class comes from the image, since the caller gave just an id.
    object = self.make(id, self.heldText(image->className), false);
    self.applyImage(object, *image);
  }
  return object && !object->deleted_ ? object : nullptr;
}

// The number after "#" finds the object, and its full key must then equal the given one. A key
// with the right id but a different text in front therefore gives null, as does one without "#" or
// without a number.
YvHalvernObject* YvRepository::objectWithKey(const GvString& key) const {
  std::size_t hash = key.indexOf("#");
  if (hash == GvString::npos) return nullptr;
  bool ok = false;
  long long id = key.subString(hash + 1).asInt(&ok);
  YvHalvernObject* object = ok ? objectWithId(id) : nullptr;
  return object && object->getRepositoryKey().getKey() == key ? object : nullptr;
}

std::vector<YvHalvernObject*> YvRepository::objectsOfClass(const GvString& className) const {
  YvRepository& self = reader();
  std::vector<YvHalvernObject*> found;
  backend_->readClass(className.str(), [&](const YvObjectRow& row) {
    YvHalvernObject* object = self.known(row.id, row.className);
    // A loaded object is not overwritten, because it may hold changes the backend does not have
    // yet.
    if (!object->loaded_) self.applyRow(object, row);
    if (!object->deleted_ && *object->className_ == className) found.push_back(object);
  });
  // New objects are missing from the backend, so they are added from memory. Deleted ones may
  // still stand in the list and are left out.
  if (auto unstored = unstored_.find(&self.heldText(className.str())); unstored != unstored_.end()) {
    for (YvHalvernObject* object : unstored->second) {
      if (object->fresh_ && !object->deleted_) found.push_back(object);
    }
  }
  return byId(std::move(found));
}

void YvRepository::readEverything() const {
  YvRepository& self = reader();
  // A run of ids at a time, so that no read holds the file for long.
  constexpr long long run = 4096;
  // nextId lies one above the highest id given: at 5000 the runs are 1 to 4096 and 4097 to 8192,
  // and the loop ends.
  long long end = backend_->counters().nextId;
  for (long long first = 1; first < end; first += run) {
    backend_->readRange(first, first + run - 1, [&self](const YvObjectRow& row) {
      YvHalvernObject* object = self.known(row.id, row.className);
      if (!object->loaded_) self.applyRow(object, row);
    });
  }
}

// Like the other readStored methods, passes the backend's rows straight on: no objects are made,
// and unsaved changes in memory do not show.
void YvRepository::readStoredClass(const GvString& className, const RowReader& reader) const {
  backend_->readClass(className.str(), reader);
}

void YvRepository::readStoredObjects(std::vector<StoredObject> objects, const RowReader& reader) const {
  if (objects.empty()) return;
  auto byIdOrder = [](const StoredObject& a, const StoredObject& b) { return a.id < b.id; };
  // Sorted by id for the range and for the step-by-step comparison with its rows; repeated ids are
  // dropped, so a row is handed on once.
  std::sort(objects.begin(), objects.end(), byIdOrder);
  objects.erase(std::unique(objects.begin(), objects.end(),
                            [](const StoredObject& a, const StoredObject& b) { return a.id == b.id; }),
                objects.end());
  std::vector<bool> read(objects.size(), false);
  long long first = objects.front().id, last = objects.back().id;
  // A range, even of one, reads the row where it lies; a read of one object makes an image of it.
  if (objects.size() == 1 || closeTogether(first, last, objects.size())) {
    // Moves through the sorted list along with the rows. For objects 5 and 8 and rows 5, 6, 8, row
    // 6 finds next at 8 and is passed over. Should rows come out of order, an object missed here
    // is read singly below.
    std::size_t next = 0;
    backend_->readRange(first, last, [&](const YvObjectRow& row) {
      while (next < objects.size() && objects[next].id < row.id) ++next;
      if (next == objects.size() || objects[next].id != row.id) return;
      read[next++] = true;
      reader(row);
    });
  }
  // One the range did not bring was deleted by another process, or the file is damaged: a read of
  // its own tells which.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (read[i]) continue;
    // Objects the backend no longer has are left out silently, and those found here reach the
    // reader after the range's rows.
    if (auto image = backend_->read(objects[i].id, objects[i].className)) reader(YvObjectRow::of(*image));
  }
}

void YvRepository::readStoredRange(long long first, long long last, const RowReader& reader) const {
  backend_->readRange(first, last, reader);
}

void YvRepository::readStoredReferrers(long long target, const std::string& relation,
                                       const RowReader& reader) const {
  backend_->referrers(target, relation, reader);
}

std::vector<YvHalvernObject*> YvRepository::referrersOf(const YvHalvernObject* target,
                                                        const std::string& relation) const {
  std::vector<YvHalvernObject*> found;
  // A null target has no holders. A target that was never stored cannot be named in the file, so
  // the backend is then not asked.
  if (!target) return found;
  YvRepository& self = reader();
  // The file answers for the objects not read yet; what was read answers for itself.
  if (target->stored_ || target->revision_ != 0) {
    // A holder read here holds the target from now on, so the look-up below finds it.
    backend_->referrers(target->id_, relation, [&self](const YvObjectRow& row) {
      YvHalvernObject* holder = self.known(row.id, row.className);
      // A holder already loaded is not read again: if it let go of the target in memory, the
      // target's holder list lacks it, whatever the file says.
      if (!holder->loaded_) self.applyRow(holder, row);
    });
  }
  // Holder entries are compared by this pointer, not by text, so the relation must go through word
  // first.
  const std::string* wanted = self.word(relation);
  for (const YvHalvernObject::Holder& held : target->heldBy_) {
    if (held.relation == wanted && !held.source->deleted_) found.push_back(held.source);
  }
  // A holder that has the target twice is reported once.
  return byId(std::move(found));
}

// '%' stands for a run of characters, perhaps empty, and '_' for one char; there is no escape for
// either. The whole text has to match.
bool YvRepository::matchesPattern(const std::string& text, const std::string& pattern) {
  // Greedy matching that backtracks to the last '%' seen.
  std::size_t t = 0, p = 0;
  std::size_t starP = std::string::npos, starT = 0;
  while (t < text.size()) {
    // The test against '%' keeps a '%' in the text from using up the wildcard as if it were a
    // plain character.
    if (p < pattern.size() && (pattern[p] == '_' || (pattern[p] != '%' && pattern[p] == text[t]))) {
      ++t;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '%') {
      starP = p++;
      starT = t;
    } else if (starP != std::string::npos) {
      // Lets the last '%' take one character more and tries again. For "ABCB" and "A%B", the '%'
      // first takes nothing, then "B", then "BC", after which the final B fits.
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '%') ++p;
  // The text is used up; the match holds if nothing but '%' was left in the pattern.
  return p == pattern.size();
}

std::unique_ptr<YvModelCollection> YvRepository::searchByName(const GvString& className,
                                                              const GvString& pattern) const {
  YvRepository& self = reader();
  const std::string& wanted = pattern.str();
  std::string prefix = literalPrefix(wanted);
  std::vector<YvHalvernObject*> found;
  // The file's objects that match are read, then found among what was read or made. That is
  // looked through whole: a search is a person's, once, and memory holds what was worked on, not
  // the file.
  backend_->namesOfClass(className.str(), prefix, [&self, &wanted](const YvObjectRow& row) {
    // The prefix alone brings too many rows, and testing here avoids making objects for those that
    // do not match.
    if (!matchesPattern(std::string(row.fullName), wanted)) return;
    YvHalvernObject* object = self.known(row.id, row.className);
    if (!object->loaded_) self.applyRow(object, row);
  });
  const GvString* ofClass = &self.heldText(className.str());
  for (const auto& [key, named] : names_) {
    // The index holds present names, so an object renamed in memory is found under its new name
    // and not under the stored one.
    if (key.first != ofClass || key.second.compare(0, prefix.size(), prefix) != 0 ||
        !matchesPattern(key.second, wanted))
      continue;
    for (YvHalvernObject* object : named) {
      if (!object->deleted_) found.push_back(object);
    }
  }
  auto collection = std::make_unique<YvModelCollection>();
  for (YvHalvernObject* object : byId(std::move(found))) collection->add(object);
  return collection;
}

std::vector<YvHalvernObject*> YvRepository::objectsNamed(const GvString& className,
                                                         const GvString& fullName) const {
  YvRepository& self = reader();
  std::vector<YvHalvernObject*> found;
  const GvString* ofClass = &self.heldText(className.str());
  // Asked again (a check, then the model's own), what the file holds of the name is in memory already.
  bool askedAlready =
      scope_ && lastNamed_ && lastNamed_->first == ofClass && lastNamed_->second == fullName.str();
  // The shortcut needs an open store scope; outside one the backend is asked each time, since
  // another process may have stored more under the name.
  if (!askedAlready) {
    backend_->namesOfClass(className.str(), fullName.str(), [&self, &fullName](const YvObjectRow& row) {
      // The backend is asked by prefix, so "ORDER" may bring "ORDERS" as well; this keeps the
      // exact name.
      if (row.fullName != fullName.str()) return;
      YvHalvernObject* object = self.known(row.id, row.className);
      if (!object->loaded_) self.applyRow(object, row);
    });
    if (scope_) self.lastNamed_.emplace(ofClass, fullName.str());
  }
  if (auto named = names_.find(NameView{ofClass, fullName.str()}); named != names_.end()) {
    for (YvHalvernObject* object : named->second) {
      if (!object->deleted_) found.push_back(object);
    }
  }
  return byId(std::move(found));
}

// ---- deleting ----

void YvRepository::deleteFromModel(YvHalvernObject* object) {
  checkOwnObject(this, object);
  // The relations must be read before the parts can be found. The read may also show that the
  // object is gone already, and then nothing is left to do.
  load(*object);
  if (object->deleted_) return;
  removeFromModel(object, true);
}

// Marks the object and its parts, and their parts in turn, as deleted, then frees the survivors
// from them. The marked objects stay in memory, so pointers to them remain usable.
void YvRepository::removeFromModel(YvHalvernObject* object, bool recordPending) {
  std::vector<YvHalvernObject*> doomed{object};
  // The state has to be kept before the flag changes, or a savepoint would bring back a deleted
  // object.
  keepBefore(*object);
  object->deleted_ = true;
  // Goes by index because the list grows inside the loop, which may move its elements.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    YvHalvernObject* current = doomed[i];
    for (const auto& [name, parts] : current->relations_) {
      if (!current->isPartRelation(name)) continue;
      for (YvHalvernObject* part : parts) {
        load(*part);
        if (part->deleted_) continue;
        keepBefore(*part);
        // Marked at once, so a part reached by two ways enters the list one time.
        part->deleted_ = true;
        doomed.push_back(part);
      }
    }
  }
  // Runs after all of them are marked: dropRelations passes over deleted holders, so the deleted
  // objects keep the relations among themselves and just live holders change.
  for (YvHalvernObject* gone : doomed) dropRelations(gone);
  for (YvHalvernObject* gone : doomed) {
    // What the backend does not hold needs no removal there, and retrieve asks for no record at
    // all.
    if (!recordPending || !gone->stored_) continue;
    pending_.push_back(gone);
    loggedUnder_[gone] = logOwner_;
  }
}

// Takes a deleted object out of the relations of the live objects that hold it.
void YvRepository::dropRelations(YvHalvernObject* object) {
  // A copy: taking the object out of a holder changes the list.
  for (const YvHalvernObject::Holder& held : std::vector(object->heldBy_)) {
    YvHalvernObject* holder = held.source;
    if (holder->deleted_) continue;
    auto members = holder->relations_.find(*held.relation);
    if (members == holder->relations_.end()) continue;
    keepBefore(*holder);
    holder->forgetPositions(*held.relation);
    auto count = std::erase(members->second, object);
    if (members->second.empty()) holder->relations_.erase(members);
    // The object's holder list loses as many entries as the relation lost places.
    noteLink(*holder, *held.relation, *object, -static_cast<int>(count));
    // The holder has to be written again, or the file would keep its link to the deleted object.
    holder->markChanged();
  }
}

std::vector<YvHalvernObject*> YvRepository::pendingDeletions(const YvHalvernObject* logOwner) const {
  std::vector<YvHalvernObject*> logged;
  for (YvHalvernObject* object : pending_) {
    // at relies on pending_ and loggedUnder_ listing the same objects; an entry missing in the
    // second would throw.
    if (loggedUnder_.at(object) == logOwner) logged.push_back(object);
  }
  return logged;
}

void YvRepository::handOverDeleteLog(const YvHalvernObject* from, YvHalvernObject* to) {
  for (auto& [deletion, owner] : loggedUnder_) {
    if (owner == from) owner = to;
  }
  // Deletions still to come are then logged under the new owner too.
  if (logOwner_ == from) logOwner_ = to;
}

std::vector<YvHalvernObject*> YvRepository::deletionsFor(const std::vector<YvHalvernObject*>& roots) const {
  auto standsFor = [&roots](const YvHalvernObject* owner) {
    return std::find(roots.begin(), roots.end(), owner) != roots.end();
  };
  std::vector<YvHalvernObject*> deletions;
  for (YvHalvernObject* object : pending_) {
    const YvHalvernObject* owner = loggedUnder_.at(object);
    // A deletion logged under no owner goes with whichever store comes next.
    if (!owner || standsFor(owner)) deletions.push_back(object);
  }
  return deletions;
}

// ---- storing ----

// The row views the object's own texts: it is written before the object changes again.
void YvRepository::rowOf(const YvHalvernObject* object, const GvString& lastUpdate, YvObjectRow& row) const {
  // The row is used again for object after object, so what the last one left has to go.
  row.clear();
  row.id = object->id_;
  row.className = object->className_->str();
  row.fullName = object->fullName_.str();
  row.versionString = object->version_->str();
  row.lastUpdate = lastUpdate.str();
  // The number the object will have once settle has counted it up; both must add one, or the next
  // revision check fails.
  row.revision = object->revision_ + 1;
  for (const auto& [name, value] : object->attributes_) row.attributes.emplace_back(name, value);
  for (const auto& [name, targets] : object->relations_) {
    for (const YvHalvernObject* target : targets)
      row.members.push_back({name, target->id_, target->className_->str()});
  }
}

// The read objects reachable from `root`; what was never read has not changed and is not followed.
std::vector<YvHalvernObject*> YvRepository::reachableFrom(YvHalvernObject* root) const {
  // Serves as result and as queue at once, while the set stops cycles.
  std::vector<YvHalvernObject*> reached{root};
  std::set<const YvHalvernObject*> seen{root};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const auto& [name, targets] : reached[i]->relations_) {
      for (YvHalvernObject* target : targets) {
        if (target->loaded_ && seen.insert(target).second) reached.push_back(target);
      }
    }
  }
  return reached;
}

// Guards against overwriting another process's work. An object read at revision 3 and meanwhile
// stored at 4 fails the comparison; one missing in the store fails too, unless it was to be
// deleted anyway.
void YvRepository::checkRevision(const YvHalvernObject* object, bool deleting) {
  std::optional<long long> stored = backend_->revisionOf(object->id_);
  if (!stored && deleting) return;  // gone already
  if (stored && *stored == object->revision_) return;
  GvString what = "The repository object " + object->fullName_ + " (" + *object->className_ + ")";
  GvString since = stored ? GvString(" was changed by another process since it was read")
                          : GvString(" was deleted by another process since it was read");
  // Thrown as a pointer, so a handler has to catch RKException*.
  throw new RKException(
      what + since +
      "; nothing of this store was written. Close the designer and open it again to work on "
      "what is stored now.");
}

void YvRepository::store(YvHalvernObject* root) {
  store(std::vector<YvHalvernObject*>{root});
}

void YvRepository::store(const std::vector<YvHalvernObject*>& roots) {
  forgetLastNamed();
  for (YvHalvernObject* root : roots) {
    // The roots are checked before anything is written, so one bad root stops the whole store.
    checkOwnObject(this, root);
    load(*root);
    if (root->deleted_) throw GvInvalidRequest("Storing an object that was deleted from the model");
  }
  // The roots, and the new or changed objects read or made that they reach.
  std::vector<YvHalvernObject*> written;
  // Each object the walk reaches is marked with its number, not looked up in a set.
  unsigned long walk = ++walks_;
  auto firstReach = [walk](YvHalvernObject* object) {
    if (object->reachedBy_ == walk) return false;
    object->reachedBy_ = walk;
    return true;
  };
  for (YvHalvernObject* root : roots) {
    if (firstReach(root)) written.push_back(root);
  }
  // Two lists: reached is followed to further objects, written is saved. An unchanged object
  // enters the first alone, because changed ones may lie behind it; roots are written even if
  // unchanged.
  std::vector<YvHalvernObject*> reached(written);
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const auto& [name, targets] : reached[i]->relations_) {
      for (YvHalvernObject* target : targets) {
        if (!target->loaded_ || !firstReach(target)) continue;
        // Another stored table (the parent of a foreign key) is another designer's: what was changed
        // in it waits for that table's own store.
        if (target->stored_ && *target->className_ == YvRTRDTable::kClassName) continue;
        reached.push_back(target);
        if (target->changed_ || !target->stored_) written.push_back(target);
      }
    }
  }
  std::vector<YvHalvernObject*> deletions = deletionsFor(roots);
  // Taken before the two ways part, so the failure strikes this store once, with or without a
  // scope.
  std::optional<SetFailure> injected = takeFailure(Operation::store);
  if (scope_) {
    storeInScope(written, deletions, injected);
    return;
  }

  GvString lastUpdate;
  backend_->begin();
  try {
    // Read inside the transaction, and new ids are settled before rows are built, as the rows
    // contain them. With stored nextId 50 and storeCount 7, new objects 30 and 31 become 50 and
    // 51, and the counters go back as 8 and 52.
    YvCounters counters = backend_->counters();
    giveIdsFrom(counters.nextId);
    long long number = counters.storeCount + 1;
    lastUpdate = GvString::number(number);
    writeRows(written, deletions, lastUpdate);
    // A simulated failure strikes after the writes, so the rollback really has work to undo.
    if (injected) raise(*injected);
    backend_->setCounters({number, std::max(counters.nextId, nextId_)});
    backend_->commit();
  } catch (...) {
    // settle has not run, so the objects still count as new or changed and can be stored again.
    backend_->rollback();
    throw;
  }
  settle(written, deletions, lastUpdate);
}

void YvRepository::writeRows(const std::vector<YvHalvernObject*>& written,
                             const std::vector<YvHalvernObject*>& deletions, const GvString& lastUpdate) {
  // All revisions are checked before the first removal or write, so a conflict is found while the
  // file is untouched by this store. Revision 0 means never stored, with nothing to compare.
  for (const YvHalvernObject* object : written) {
    if (object->revision_ != 0) checkRevision(object, false);
  }
  for (const YvHalvernObject* object : deletions) checkRevision(object, true);
  for (const YvHalvernObject* object : deletions) backend_->remove(object->id_);
  // In id order: the file's rows and links are then mostly appended, not put between others.
  YvObjectRow row;
  for (const YvHalvernObject* object : inIdOrder(written)) {
    rowOf(object, lastUpdate, row);
    backend_->write(row);
  }
}

// Brings the marks in memory in line with what was written, so it must not run before the writes
// have succeeded.
void YvRepository::settle(const std::vector<YvHalvernObject*>& written,
                          const std::vector<YvHalvernObject*>& deletions, const GvString& lastUpdate) {
  bool madeStored = false;
  for (YvHalvernObject* object : written) {
    madeStored = madeStored || object->fresh_;
    // Cleared before the sweep below, which picks what leaves unstored_ by this mark.
    object->fresh_ = false;
    object->lastUpdate_ = lastUpdate;
    object->changed_ = false;
    object->stored_ = true;
    ++object->revision_;
  }
  if (madeStored) {
    for (auto& [className, objects] : unstored_)
      std::erase_if(objects, [](const YvHalvernObject* object) { return !object->fresh_; });
  }
  for (YvHalvernObject* object : deletions) {
    object->stored_ = false;
    loggedUnder_.erase(object);
    std::erase(pending_, object);
  }
}

// ---- store scopes ----

YvRepository::StoreScope::StoreScope(YvRepository& repository) : repository_(repository) {
  if (repository_.scope_) throw GvInvalidRequest("A store scope of this repository is open already");
  repository_.forgetLastNamed();
  // The transaction stays open across the scope's stores until commit or the destructor ends it.
  repository_.backend_->begin();
  try {
    auto record = std::make_unique<ScopeRecord>();
    record->counters = repository_.backend_->counters();
    // New ids are settled once, here. Objects made from now on start at firstMade, so the id alone
    // tells what a rollback must discard.
    repository_.giveIdsFrom(record->counters.nextId);
    record->lastUpdate = GvString::number(record->counters.storeCount + 1);
    record->firstMade = repository_.nextId_;
    // Set last: if a step before it throws, no scope counts as open. The destructor does not run
    // for a constructor that threw, hence the rollback below.
    repository_.scope_ = std::move(record);
  } catch (...) {
    repository_.backend_->rollback();
    throw;
  }
}

// commit and its failures clear scope_, so this undoes just a scope that was left without a
// commit, for instance by an exception.
YvRepository::StoreScope::~StoreScope() {
  if (repository_.scope_) repository_.rollBackScope();
}

void YvRepository::StoreScope::commit() {
  if (!repository_.scope_) throw GvInvalidRequest("The store scope has ended already");
  ScopeRecord& record = *repository_.scope_;
  if (record.spoiled) {
    repository_.rollBackScope();
    throw new RKException("A store of this transaction failed; nothing of it was written.");
  }
  try {
    // The whole scope counts as one store, however many it held; its objects bear the same
    // lastUpdate.
    repository_.backend_->setCounters(
        {record.counters.storeCount + 1, std::max(record.counters.nextId, repository_.nextId_)});
    repository_.backend_->commit();
  } catch (...) {
    repository_.rollBackScope();
    throw;
  }
  repository_.scope_.reset();
}

void YvRepository::storeInScope(const std::vector<YvHalvernObject*>& written,
                                const std::vector<YvHalvernObject*>& deletions,
                                const std::optional<std::pair<GvString, Failure>>& injected) {
  ScopeRecord& record = *scope_;
  if (record.spoiled)
    throw new RKException("A store of this transaction failed already; nothing more is written.");
  try {
    writeRows(written, deletions, record.lastUpdate);
    if (injected) raise(*injected);
  } catch (...) {
    // The rows this store wrote before failing cannot be undone alone, so the whole scope can no
    // longer be committed.
    record.spoiled = true;
    throw;
  }
  for (YvHalvernObject* object : written) {
    // Kept before settle changes the marks. Objects made inside the scope need no record, as a
    // rollback discards them, and try_emplace keeps the oldest state when an object is stored
    // twice.
    if (object->id_ < record.firstMade)
      record.writtenBefore.try_emplace(
          object, ScopeRecord::Written{object->lastUpdate_, object->revision_, object->changed_,
                                       object->stored_, object->fresh_});
  }
  // The owner must be noted now, because settle erases it from loggedUnder_.
  for (YvHalvernObject* object : deletions) record.deleted.emplace_back(object, loggedUnder_.at(object));
  settle(written, deletions, record.lastUpdate);
}

void YvRepository::rollBackScope() noexcept {
  backend_->rollback();
  std::unique_ptr<ScopeRecord> record = std::move(scope_);
  auto madeInside = [&](long long id) { return id >= record->firstMade; };
  // Collected from the array and the sparse map first, then discarded. An exception in here would
  // end the program, as the method is noexcept.
  std::vector<YvHalvernObject*> made;
  for (long long id = record->firstMade; id < static_cast<long long>(dense_.size()); ++id) {
    if (YvHalvernObject* object = dense_[static_cast<std::size_t>(id)].get()) made.push_back(object);
  }
  for (auto at = sparse_.lower_bound(record->firstMade); at != sparse_.end(); ++at)
    made.push_back(at->second.get());
  for (YvHalvernObject* object : made) {
    if (!object->deleted_ && madeInside(object->id_)) discardMade(object, record->firstMade);
  }
  // Puts back the store marks alone; names, attributes and relations keep their present values.
  for (auto& [object, before] : record->writtenBefore) {
    object->lastUpdate_ = before.lastUpdate;
    object->revision_ = before.revision;
    object->changed_ = before.changed;
    object->stored_ = before.stored;
    object->fresh_ = before.fresh;
    // settle took the object out of this list when it was stored.
    if (before.fresh) unstored_[object->className_].push_back(object);
  }
  // The file holds these objects again, so their deletions wait for another store.
  for (auto& [object, owner] : record->deleted) {
    object->stored_ = true;
    pending_.push_back(object);
    loggedUnder_[object] = owner;
  }
}

void YvRepository::discardMade(YvHalvernObject* object, long long firstMade) {
  // Needs the object's relations, so it comes before they are cleared.
  if (object->loaded_) indexBody(*object, false);
  // The objects made before the scope that took it into a relation let go of it.
  for (const YvHalvernObject::Holder& held : std::exchange(object->heldBy_, {})) {
    YvHalvernObject* holder = held.source;
    // Such a holder was made inside the scope and is discarded itself.
    if (holder->id_ >= firstMade) continue;
    auto members = holder->relations_.find(*held.relation);
    if (members == holder->relations_.end()) continue;
    holder->forgetPositions(*held.relation);
    std::erase(members->second, object);
    if (members->second.empty()) holder->relations_.erase(members);
  }
  object->relations_.clear();
  object->unread_.clear();
  if (object->extras_) object->extras_->positions.clear();
  // Stays in memory as a deleted object, so pointers to it remain usable; counting as loaded keeps
  // load from looking for it in the backend.
  object->loaded_ = true;
  object->deleted_ = true;
  object->stored_ = false;
  object->changed_ = false;
}

// ---- letting go ----

bool YvRepository::mustStay(const YvHalvernObject* object) const {
  // Memory alone knows this state: dropping the object would lose an unsaved change or a deletion
  // still to be stored.
  if (object->deleted_ || object->changed_ || object->fresh_ || !object->stored_) return true;
  if (object->extras_ && !object->extras_->deregistered.empty()) return true;
  if (scope_ && scope_->writtenBefore.count(const_cast<YvHalvernObject*>(object)) != 0) return true;
  if (object == logOwner_) return true;
  // The delete log points to its owners, and those pointers would dangle.
  return std::any_of(loggedUnder_.begin(), loggedUnder_.end(),
                     [object](const auto& logged) { return logged.second == object; });
}

// Drops the roots and what they reach from memory, except what must stay and what that holds, and
// answers how many went. Pointers to the dropped objects end here; they are read anew when next
// needed.
std::size_t YvRepository::forget(const std::vector<YvHalvernObject*>& roots,
                                 const std::vector<YvHalvernObject*>& keep) {
  forgetLastNamed();
  // A savepoint may need to put any object back as it was.
  if (undo_) return 0;
  // Two new walk numbers serve as marks, so marks of earlier walks need no clearing.
  const unsigned long kept = ++walks_;
  const unsigned long going = ++walks_;
  for (YvHalvernObject* object : keep) {
    if (object) object->reachedBy_ = kept;
  }
  std::vector<YvHalvernObject*> candidates;
  for (YvHalvernObject* root : roots) {
    if (!root || &root->repository() != this || root->reachedBy_ == kept || root->reachedBy_ == going)
      continue;
    root->reachedBy_ = going;
    candidates.push_back(root);
  }
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    for (const auto& [name, members] : candidates[i]->relations_) {
      for (YvHalvernObject* member : members) {
        if (member->reachedBy_ == kept || member->reachedBy_ == going) continue;
        member->reachedBy_ = going;
        candidates.push_back(member);
      }
    }
  }
  // What stays keeps what it holds.
  std::vector<YvHalvernObject*> staying;
  auto stay = [&](YvHalvernObject* object) {
    object->reachedBy_ = kept;
    staying.push_back(object);
  };
  for (YvHalvernObject* object : candidates) {
    if (object->reachedBy_ != going) continue;
    bool heldFromOutside = std::any_of(object->heldBy_.begin(), object->heldBy_.end(), [&](const auto& held) {
      // An object held by a live one outside the group must stay, or that holder would keep a
      // dangling pointer.
      return held.source->reachedBy_ != going && !held.source->deleted_;
    });
    if (heldFromOutside || mustStay(object)) stay(object);
  }
  // Carries staying on to members: if a table stays, its definition stays, then the columns of
  // that. Afterwards no staying object holds one that goes.
  for (std::size_t i = 0; i < staying.size(); ++i) {
    for (const auto& [name, members] : staying[i]->relations_) {
      for (YvHalvernObject* member : members) {
        if (member->reachedBy_ == going) stay(member);
      }
    }
  }
  std::erase_if(candidates, [going](const YvHalvernObject* object) { return object->reachedBy_ != going; });
  // Out of the indexes while every one of them is still there. What goes along needs no record of
  // who held it: only the members that stay let go of their holders.
  for (YvHalvernObject* object : candidates) {
    if (object->loaded_) indexBody(*object, false, going);
  }
  std::size_t gone = 0;
  for (YvHalvernObject* object : candidates) {
    long long id = object->id_;
    if (auto far = sparse_.find(id); far != sparse_.end())
      sparse_.erase(far);
    else
      dense_[static_cast<std::size_t>(id)].reset();
    ++gone;
  }
  return gone;
}

void YvRepository::retrieve(YvHalvernObject* root, const GvString& viewType, const GvString& versionString) {
  forgetLastNamed();
  checkOwnObject(this, root);
  strike(Operation::retrieve);
  load(*root);
  // Compared before anything is replaced, so a wrong version leaves the model as it was.
  if (*root->version_ != versionString) {
    throw new RKException("No object " + root->fullName_ + " in version " + versionString);
  }
  // The stored tree is read completely before an object is touched; if the root is missing, the
  // throw below finds the model unchanged.
  std::map<long long, YvObjectImage> images;
  std::vector<YvObjectRef> queue{{root->id_, root->className_->str()}};
  if (root->revision_ == 0 && !root->deleted_) queue.clear();  // never stored: the file knows nothing of it
  for (std::size_t i = 0; i < queue.size(); ++i) {
    // Objects may refer to each other in circles or be shared, so an id read already is skipped.
    if (images.count(queue[i].id) != 0) continue;
    auto image = backend_->read(queue[i].id, queue[i].className);
    if (!image) continue;
    for (const auto& [name, targets] : image->relations)
      for (const YvObjectRef& target : targets) queue.push_back(target);
    images.emplace(queue[i].id, std::move(*image));
  }
  if (images.count(root->id_) == 0) {
    throw new RKException("The repository holds no stored " + viewType + " " + root->fullName_);
  }

  std::vector<YvHalvernObject*> oldTree;
  // Taken before the images replace the relations that lead to these objects.
  if (!root->deleted_) oldTree = reachableFrom(root);
  std::map<long long, YvHalvernObject*> tree;
  for (const auto& [id, image] : images) {
    YvHalvernObject* object = known(id, image.className);
    // All objects of the tree are revived before the first image is applied, because applyRow
    // leaves out members marked deleted. Their pending deletions are withdrawn as well.
    if (object->deleted_) {
      object->deleted_ = false;
      loggedUnder_.erase(object);
      std::erase(pending_, object);
    }
    tree[id] = object;
  }
  for (const auto& [id, image] : images) applyImage(tree[id], image);
  for (YvHalvernObject* object : oldTree) {
    // New objects that hung on the old tree have no place in the stored one and go, without a
    // deletion to store.
    if (tree.count(object->id_) == 0 && !object->stored_) removeFromModel(object, false);
  }
}

// ---- savepoints ----

YvRepository::Savepoint::Savepoint(YvRepository& repository) : repository_(repository) {
  if (repository_.undo_) throw GvInvalidRequest("A savepoint of this repository is open already");
  repository_.openUndoRecord();
}

YvRepository::Savepoint::~Savepoint() {
  // Ending a savepoint just drops its record: the changes stay unless rollBack was called.
  repository_.undo_.reset();
}

bool YvRepository::Savepoint::hasChanges() const {
  const UndoRecord& record = *repository_.undo_;
  return !record.before.empty() || !record.made.empty();
}

void YvRepository::Savepoint::rollBack() {
  repository_.rollBackToSavepoint();
  // The rollback used up the record, so a new one keeps the savepoint open for further changes.
  repository_.openUndoRecord();
}

void YvRepository::openUndoRecord() {
  undo_ = std::make_unique<UndoRecord>();
  // The delete log is copied whole at the start, whereas objects are copied one by one in
  // keepBefore when they first change.
  undo_->pending = pending_;
  undo_->loggedUnder = loggedUnder_;
  undo_->logOwner = logOwner_;
}

// Has to be called before an object changes. The first call keeps the state and later ones do
// nothing, so the record shows the object as it was when the savepoint opened.
void YvRepository::keepBefore(YvHalvernObject& object) {
  if (!undo_ || undo_->madeSet.count(&object) != 0) return;
  auto [at, first] = undo_->before.try_emplace(&object);
  if (!first) return;
  Before& before = at->second;
  before.fullName = object.fullName_;
  before.attributes = object.attributes_;
  before.relations = object.relations_;
  before.unread = object.unread_;
  before.changed = object.changed_;
  before.deleted = object.deleted_;
}

void YvRepository::rollBackToSavepoint() {
  forgetLastNamed();
  UndoRecord& record = *undo_;
  // Out of the indexes as they stand now; in again as they were.
  for (auto& [object, before] : record.before) indexBody(*object, false);
  for (YvHalvernObject* made : record.made) indexBody(*made, false);
  // What was made since goes as a never-stored object deleted from the model goes.
  for (YvHalvernObject* made : record.made) {
    made->relations_.clear();
    made->unread_.clear();
    made->heldBy_.clear();
    made->deleted_ = true;
    made->changed_ = false;
    if (made->extras_) made->extras_->positions.clear();
    // With its relations gone, this files just the name, so that later code that takes the object
    // out finds its entry.
    indexBody(*made, true);
  }
  // The deleted marks go back for all objects first. In one loop with the relations, a member
  // whose mark was still to be restored would be dropped from its holder below.
  for (auto& [object, before] : record.before) object->deleted_ = before.deleted;
  for (auto& [object, before] : record.before) {
    object->fullName_ = std::move(before.fullName);
    object->attributes_ = std::move(before.attributes);
    object->relations_ = std::move(before.relations);
    // A member another process deleted meanwhile stays out.
    for (auto members = object->relations_.begin(); members != object->relations_.end();) {
      std::erase_if(members->second, [](const YvHalvernObject* member) { return member->deleted_; });
      members = members->second.empty() ? object->relations_.erase(members) : std::next(members);
    }
    object->unread_ = std::move(before.unread);
    object->changed_ = before.changed;
    if (object->extras_) object->extras_->positions.clear();
    indexBody(*object, true);
  }
  pending_ = std::move(record.pending);
  loggedUnder_ = std::move(record.loggedUnder);
  logOwner_ = record.logOwner;
}

void YvRepository::failNext(Operation operation, const GvString& text, Failure kind) {
  // One failure waits per operation; setting another replaces it.
  failures_[operation] = {text, kind};
}

std::optional<YvRepository::SetFailure> YvRepository::takeFailure(Operation operation) {
  auto found = failures_.find(operation);
  if (found == failures_.end()) return std::nullopt;
  SetFailure failure = found->second;
  // Taken out as it is used, so it strikes one time.
  failures_.erase(found);
  return failure;
}

void YvRepository::strike(Operation operation) {
  if (auto failure = takeFailure(operation)) raise(*failure);
}

void YvRepository::raise(const SetFailure& failure) {
  const auto& [text, kind] = failure;
  // The kinds differ in how they are caught: RKException is thrown as a pointer, the other two by
  // value.
  switch (kind) {
    case Failure::repository:
      throw new RKException(text);
    case Failure::platform:
      throw GvException(text);
    case Failure::other:
      break;
  }
  throw std::runtime_error(text.str());
}

YvRepository::ReadScope::ReadScope(const YvRepository& repository) : backend_(*repository.backend_) {
  backend_.beginReading();
}

YvRepository::ReadScope::~ReadScope() {
  // Ends what the constructor began, also when an exception leaves the block.
  backend_.endReading();
}

// ---- the cache dump ----

std::vector<GvString> YvRepository::describeCacheFor(const GvString& fullName) const {
  std::vector<GvString> lines;
  std::vector<const YvHalvernObject*> seen;
  std::vector<YvHalvernObject*> named;
  // Goes through all the names, because the class comes first in the key and is not given here.
  // Objects not in memory are not found, as the backend is not asked.
  for (const auto& [key, objects] : names_) {
    if (key.second != fullName.str()) continue;
    for (YvHalvernObject* object : objects) {
      if (!object->deleted_) named.push_back(object);
    }
  }
  for (const YvHalvernObject* object : byId(std::move(named))) describe(object, 0, seen, lines);
  if (lines.empty()) lines.push_back("No cached object named \"" + fullName + "\"");
  return lines;
}

void YvRepository::describe(const YvHalvernObject* object, int depth,
                            std::vector<const YvHalvernObject*>& seen, std::vector<GvString>& lines) const {
  reader().load(const_cast<YvHalvernObject&>(*object));
  std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  GvString head = GvString(indent) + object->getRepositoryKey().getKey() + " \"" + object->fullName_ + "\"";
  // Stops at an object already described, without which objects that refer to each other would
  // recurse without end.
  if (std::find(seen.begin(), seen.end(), object) != seen.end()) {
    lines.push_back(head + " (see above)");
    return;
  }
  seen.push_back(object);
  head += " version " + *object->version_;
  head += object->lastUpdate_.isEmpty() ? GvString(", never stored") : ", last update " + object->lastUpdate_;
  if (object->changed_) head += ", changed";
  lines.push_back(head);
  for (const auto& [name, value] : object->attributes_)
    lines.push_back(GvString(indent + "  " + name + " = " + value));
  for (const auto& [name, targets] : object->relations_) {
    lines.push_back(GvString(indent + "  " + name + ":"));
    // Two levels deeper, because the relation's name takes the one between: an object at depth 0
    // has its relation names indented by 2 and their members by 4.
    for (const YvHalvernObject* target : targets) describe(target, depth + 2, seen, lines);
  }
}
