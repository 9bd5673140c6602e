#include "repository/YvHalvernObject.h"

#include <algorithm>

#include "gavel/GvException.h"

namespace {
const std::vector<YvHalvernObject*>& noObjects() {
  static const std::vector<YvHalvernObject*> none;
  return none;
}
}  // namespace

YvHalvernObject::YvHalvernObject(YvRepository& repository, long long id, const GvString& className)
    : repository_(&repository), id_(id), className_(className) {}

void YvHalvernObject::setFullName(const GvString& fullName) {
  fullName_ = fullName;
  markChanged();
}

WBRepositoryKey YvHalvernObject::getRepositoryKey() const {
  return WBRepositoryKey(version_, className_ + "#" + GvString::number(id_));
}

const std::string* YvHalvernObject::attribute(const std::string& name) const {
  auto found = attributes_.find(name);
  return found == attributes_.end() ? nullptr : &found->second;
}

GvString YvHalvernObject::attributeText(const std::string& name) const {
  const std::string* value = attribute(name);
  return value ? GvString(*value) : GvString();
}

long long YvHalvernObject::attributeNumber(const std::string& name, long long fallback) const {
  const std::string* value = attribute(name);
  if (!value) return fallback;
  bool ok = false;
  long long number = GvString(*value).asInt(&ok);
  return ok ? number : fallback;
}

void YvHalvernObject::setAttribute(const std::string& name, const GvString& value) {
  attributes_[name] = value.str();
  markChanged();
}

void YvHalvernObject::setAttributeNumber(const std::string& name, long long value) {
  setAttribute(name, GvString::number(value));
}

void YvHalvernObject::clearAttribute(const std::string& name) {
  if (attributes_.erase(name) != 0) markChanged();
}

const std::vector<YvHalvernObject*>& YvHalvernObject::related(const std::string& relation) const {
  auto found = relations_.find(relation);
  return found == relations_.end() ? noObjects() : found->second;
}

YvHalvernObject* YvHalvernObject::firstRelated(const std::string& relation) const {
  const auto& objects = related(relation);
  return objects.empty() ? nullptr : objects.front();
}

YvHalvernObject* YvHalvernObject::nextRelated(const std::string& relation,
                                              const YvHalvernObject* current) const {
  std::size_t position = positionInRelation(relation, current);
  const auto& objects = related(relation);
  if (position == 0 || position >= objects.size()) return nullptr;
  return objects[position];
}

std::size_t YvHalvernObject::positionInRelation(const std::string& relation,
                                                const YvHalvernObject* object) const {
  const auto& objects = related(relation);
  auto found = std::find(objects.begin(), objects.end(), object);
  return found == objects.end() ? 0 : static_cast<std::size_t>(found - objects.begin()) + 1;
}

void YvHalvernObject::addRelated(const std::string& relation, YvHalvernObject* object) {
  insertRelated(relation, related(relation).size() + 1, object);
}

void YvHalvernObject::insertRelated(const std::string& relation, std::size_t position,
                                    YvHalvernObject* object) {
  if (!object || object->isDeleted())
    throw GvInvalidRequest("Relating to an object that is not in the model");
  if (&object->repository() != repository_)
    throw GvInvalidRequest("Relating objects of different repositories");
  auto& objects = relations_[relation];
  std::size_t index = position == 0 ? 0 : std::min(position - 1, objects.size());
  objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(index), object);
  markChanged();
}

bool YvHalvernObject::removeRelated(const std::string& relation, const YvHalvernObject* object) {
  auto found = relations_.find(relation);
  if (found == relations_.end()) return false;
  auto& objects = found->second;
  auto at = std::find(objects.begin(), objects.end(), object);
  if (at == objects.end()) return false;
  objects.erase(at);
  if (objects.empty()) relations_.erase(found);
  markChanged();
  return true;
}

void YvHalvernObject::setOnlyRelated(const std::string& relation, YvHalvernObject* object) {
  if (!object) {
    if (relations_.erase(relation) != 0) markChanged();
    return;
  }
  if (related(relation).size() == 1 && firstRelated(relation) == object) return;
  relations_.erase(relation);
  addRelated(relation, object);
}

std::optional<std::string> YvHalvernObject::queryValue(const std::string& name) const {
  const std::string* held = attribute(name);
  if (!held) return std::nullopt;
  return *held;
}

bool YvHalvernObject::isPartRelation(const std::string&) const {
  return false;
}

void YvHalvernObject::deregisterViewType(const GvString& viewType) {
  deregistered_.insert(viewType);
}
