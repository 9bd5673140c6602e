#include "repository/YvRepository.h"

#include <algorithm>
#include <set>

#include "gavel/GvException.h"
#include "gavel/GvReset.h"
#include "repository/RKException.h"
#include "repository/YvDataElement.h"
#include "repository/YvMemoryStore.h"
#include "repository/YvRCollection.h"
#include "repository/YvRColumnDefinition.h"
#include "repository/YvRDBSystem.h"
#include "repository/YvRPersistentRelDef.h"
#include "repository/YvRTRDIndex.h"
#include "repository/YvRTRDTable.h"
#include "repository/YvSqliteStore.h"

namespace {
unsigned long nextSerial() {
  static unsigned long serial = 0;
  return ++serial;
}

std::unique_ptr<YvRepository>& currentSlot() {
  static std::unique_ptr<YvRepository> slot;
  return slot;
}

void checkOwnObject(const YvRepository* repository, const YvHalvernObject* object) {
  if (!object) throw GvInvalidRequest("No repository object given");
  if (&object->repository() != repository) throw GvInvalidRequest("The object belongs to another repository");
}
}  // namespace

YvRepository::YvRepository() : YvRepository(std::make_unique<YvMemoryStore>()) {}

YvRepository::YvRepository(std::unique_ptr<YvStoreBackend> backend)
    : backend_(std::move(backend)), serial_(nextSerial()) {}

YvRepository::~YvRepository() = default;

std::unique_ptr<YvRepository> YvRepository::openFile(const std::string& path) {
  std::unique_ptr<YvRepository> repository(new YvRepository(YvSqliteStore::open(path)));
  repository->load();
  return repository;
}

YvRepository& YvRepository::current() {
  auto& slot = currentSlot();
  if (!slot) slot = std::make_unique<YvRepository>();
  return *slot;
}

void YvRepository::setCurrent(std::unique_ptr<YvRepository> repository) {
  currentSlot() = repository ? std::move(repository) : std::make_unique<YvRepository>();
}

void YvRepository::resetCurrent() {
  setCurrent(nullptr);
}

namespace {
const GvReset::Registration registration(&YvRepository::resetCurrent);
}  // namespace

YvHalvernObject* YvRepository::make(long long id, const GvString& className) {
  const std::string& name = className.str();
  std::unique_ptr<YvHalvernObject> object;
  if (name == YvRTRDTable::kClassName) {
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
  objects_[id] = std::move(object);
  nextId_ = std::max(nextId_, id + 1);
  return made;
}

YvHalvernObject* YvRepository::create(const GvString& className, const GvString& versionString) {
  if (className.isEmpty()) throw GvInvalidRequest("A repository object needs a class name");
  if (auto failure = takeFailure(Operation::create)) throw new RKException(*failure);
  YvHalvernObject* object = make(nextId_, className);
  object->version_ = versionString;
  return object;
}

void YvRepository::load() {
  std::vector<YvObjectImage> images = backend_->loadAll();
  std::map<long long, YvHalvernObject*> byId;
  for (const YvObjectImage& image : images) byId[image.id] = make(image.id, GvString(image.className));
  for (const YvObjectImage& image : images) applyImage(byId[image.id], image, byId);
  nextId_ = std::max(nextId_, backend_->nextId());
}

void YvRepository::applyImage(YvHalvernObject* object, const YvObjectImage& image,
                              const std::map<long long, YvHalvernObject*>& byId) {
  object->fullName_ = GvString(image.fullName);
  object->version_ = GvString(image.versionString);
  object->lastUpdate_ = GvString(image.lastUpdate);
  object->attributes_ = image.attributes;
  object->relations_.clear();
  for (const auto& [name, targets] : image.relations) {
    std::vector<YvHalvernObject*> related;
    for (long long id : targets) {
      auto found = byId.find(id);
      YvHalvernObject* target = found != byId.end() ? found->second : objectWithId(id);
      if (target && !target->deleted_) related.push_back(target);
    }
    if (!related.empty()) object->relations_[name] = std::move(related);
  }
  object->deregistered_.clear();
  object->changed_ = false;
  object->stored_ = true;
}

YvObjectImage YvRepository::imageOf(const YvHalvernObject* object, const GvString& lastUpdate) const {
  YvObjectImage image;
  image.id = object->id_;
  image.className = object->className_.str();
  image.fullName = object->fullName_.str();
  image.versionString = object->version_.str();
  image.lastUpdate = lastUpdate.str();
  image.attributes = object->attributes_;
  for (const auto& [name, targets] : object->relations_) {
    auto& ids = image.relations[name];
    for (const YvHalvernObject* target : targets) ids.push_back(target->id_);
  }
  return image;
}

YvHalvernObject* YvRepository::objectWithId(long long id) const {
  auto found = objects_.find(id);
  if (found == objects_.end() || found->second->deleted_) return nullptr;
  return found->second.get();
}

YvHalvernObject* YvRepository::objectWithKey(const GvString& key) const {
  std::size_t hash = key.indexOf("#");
  if (hash == GvString::npos) return nullptr;
  bool ok = false;
  long long id = key.subString(hash + 1).asInt(&ok);
  YvHalvernObject* object = ok ? objectWithId(id) : nullptr;
  return object && object->getRepositoryKey().getKey() == key ? object : nullptr;
}

std::vector<YvHalvernObject*> YvRepository::objectsOfClass(const GvString& className) const {
  std::vector<YvHalvernObject*> found;
  for (const auto& [id, object] : objects_) {
    if (!object->deleted_ && object->className_ == className) found.push_back(object.get());
  }
  return found;
}

std::vector<YvHalvernObject*> YvRepository::referrersOf(const YvHalvernObject* target,
                                                        const std::string& relation) const {
  std::vector<YvHalvernObject*> found;
  for (const auto& [id, object] : objects_) {
    if (!object->deleted_ && object->positionInRelation(relation, target) != 0) found.push_back(object.get());
  }
  return found;
}

bool YvRepository::matchesPattern(const std::string& text, const std::string& pattern) {
  // Greedy matching that backtracks to the last '%' seen.
  std::size_t t = 0, p = 0;
  std::size_t starP = std::string::npos, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '_' || (pattern[p] != '%' && pattern[p] == text[t]))) {
      ++t;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '%') {
      starP = p++;
      starT = t;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '%') ++p;
  return p == pattern.size();
}

std::unique_ptr<YvModelCollection> YvRepository::searchByName(const GvString& className,
                                                              const GvString& pattern) const {
  auto found = std::make_unique<YvModelCollection>();
  for (YvHalvernObject* object : objectsOfClass(className)) {
    if (matchesPattern(object->fullName_.str(), pattern.str())) found->add(object);
  }
  return found;
}

void YvRepository::deleteFromModel(YvHalvernObject* object) {
  checkOwnObject(this, object);
  if (object->deleted_) return;
  removeFromModel(object, true);
}

void YvRepository::removeFromModel(YvHalvernObject* object, bool recordPending) {
  std::vector<YvHalvernObject*> doomed{object};
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    YvHalvernObject* current = doomed[i];
    current->deleted_ = true;
    for (const auto& [name, parts] : current->relations_) {
      if (!current->isPartRelation(name)) continue;
      for (YvHalvernObject* part : parts) {
        if (!part->deleted_) doomed.push_back(part);
      }
    }
  }
  for (auto& [id, other] : objects_) {
    if (other->deleted_) continue;
    for (auto relation = other->relations_.begin(); relation != other->relations_.end();) {
      std::size_t erased =
          std::erase_if(relation->second, [](YvHalvernObject* target) { return target->deleted_; });
      if (erased != 0) other->markChanged();
      relation = relation->second.empty() ? other->relations_.erase(relation) : std::next(relation);
    }
  }
  for (YvHalvernObject* gone : doomed) {
    if (recordPending && gone->stored_) pending_.push_back(gone);
  }
}

std::vector<YvHalvernObject*> YvRepository::reachableFrom(YvHalvernObject* root) const {
  std::vector<YvHalvernObject*> reached{root};
  std::set<const YvHalvernObject*> seen{root};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const auto& [name, targets] : reached[i]->relations_) {
      for (YvHalvernObject* target : targets) {
        if (seen.insert(target).second) reached.push_back(target);
      }
    }
  }
  return reached;
}

void YvRepository::store(YvHalvernObject* root) {
  checkOwnObject(this, root);
  if (root->deleted_) throw GvInvalidRequest("Storing an object that was deleted from the model");
  std::vector<YvHalvernObject*> written;
  for (YvHalvernObject* object : reachableFrom(root)) {
    if (object == root || object->changed_ || !object->stored_) written.push_back(object);
  }
  YvCommit commit;
  commit.storeNumber = backend_->storeCount() + 1;
  commit.nextId = nextId_;
  commit.injectedFailure = takeFailure(Operation::store);
  GvString lastUpdate = GvString::number(commit.storeNumber);
  for (const YvHalvernObject* object : written) commit.writes.push_back(imageOf(object, lastUpdate));
  for (const YvHalvernObject* object : pending_) commit.deletes.push_back(object->id_);

  backend_->commit(commit);

  for (YvHalvernObject* object : written) {
    object->lastUpdate_ = lastUpdate;
    object->changed_ = false;
    object->stored_ = true;
  }
  for (YvHalvernObject* object : pending_) object->stored_ = false;
  pending_.clear();
}

void YvRepository::retrieve(YvHalvernObject* root, const GvString& viewType, const GvString& versionString) {
  checkOwnObject(this, root);
  if (auto failure = takeFailure(Operation::retrieve)) throw new RKException(*failure);
  if (root->version_ != versionString) {
    throw new RKException("No object " + root->getFullName() + " in version " + versionString);
  }
  std::map<long long, YvObjectImage> images;
  std::vector<long long> queue{root->id_};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (images.count(queue[i]) != 0) continue;
    auto image = backend_->read(queue[i]);
    if (!image) continue;
    for (const auto& [name, targets] : image->relations)
      queue.insert(queue.end(), targets.begin(), targets.end());
    images.emplace(queue[i], std::move(*image));
  }
  if (images.count(root->id_) == 0) {
    throw new RKException("The repository holds no stored " + viewType + " " + root->getFullName());
  }

  std::vector<YvHalvernObject*> oldTree;
  if (!root->deleted_) oldTree = reachableFrom(root);
  std::map<long long, YvHalvernObject*> byId;
  for (const auto& [id, image] : images) {
    auto found = objects_.find(id);
    YvHalvernObject* object =
        found != objects_.end() ? found->second.get() : make(id, GvString(image.className));
    if (object->deleted_) {
      object->deleted_ = false;
      std::erase(pending_, object);
    }
    byId[id] = object;
  }
  for (const auto& [id, image] : images) applyImage(byId[id], image, byId);
  for (YvHalvernObject* object : oldTree) {
    if (byId.count(object->id_) == 0 && !object->stored_) removeFromModel(object, false);
  }
}

void YvRepository::failNext(Operation operation, const GvString& text) {
  failures_[operation] = text;
}

std::optional<GvString> YvRepository::takeFailure(Operation operation) {
  auto found = failures_.find(operation);
  if (found == failures_.end()) return std::nullopt;
  GvString text = found->second;
  failures_.erase(found);
  return text;
}

std::vector<GvString> YvRepository::describeCacheFor(const GvString& fullName) const {
  std::vector<GvString> lines;
  std::vector<const YvHalvernObject*> seen;
  for (const auto& [id, object] : objects_) {
    if (!object->deleted_ && object->fullName_ == fullName) describe(object.get(), 0, seen, lines);
  }
  if (lines.empty()) lines.push_back("No cached object named \"" + fullName + "\"");
  return lines;
}

void YvRepository::describe(const YvHalvernObject* object, int depth,
                            std::vector<const YvHalvernObject*>& seen, std::vector<GvString>& lines) const {
  std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  GvString head = GvString(indent) + object->getRepositoryKey().getKey() + " \"" + object->fullName_ + "\"";
  if (std::find(seen.begin(), seen.end(), object) != seen.end()) {
    lines.push_back(head + " (see above)");
    return;
  }
  seen.push_back(object);
  head += " version " + object->version_;
  head += object->lastUpdate_.isEmpty() ? GvString(", never stored") : ", last update " + object->lastUpdate_;
  if (object->changed_) head += ", changed";
  lines.push_back(head);
  for (const auto& [name, value] : object->attributes_)
    lines.push_back(GvString(indent + "  " + name + " = " + value));
  for (const auto& [name, targets] : object->relations_) {
    lines.push_back(GvString(indent + "  " + name + ":"));
    for (const YvHalvernObject* target : targets) describe(target, depth + 2, seen, lines);
  }
}
