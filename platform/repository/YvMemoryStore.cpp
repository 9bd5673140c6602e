#include "repository/YvMemoryStore.h"

#include "repository/RKException.h"

std::optional<YvObjectImage> YvMemoryStore::read(long long id) {
  auto found = images_.find(id);
  if (found == images_.end()) return std::nullopt;
  return found->second;
}

std::vector<YvObjectImage> YvMemoryStore::readRange(long long first, long long last) {
  std::vector<YvObjectImage> images;
  for (auto at = images_.lower_bound(first); at != images_.end() && at->first <= last; ++at)
    images.push_back(at->second);
  return images;
}

std::vector<YvObjectImage> YvMemoryStore::readClass(const std::string& className) {
  std::vector<YvObjectImage> images;
  for (const auto& [id, image] : images_) {
    if (image.className == className) images.push_back(image);
  }
  return images;
}

std::vector<YvFoundObject> YvMemoryStore::namesOfClass(const std::string& className,
                                                       const std::string& prefix) {
  std::vector<YvFoundObject> found;
  for (const auto& [id, image] : images_) {
    if (image.className == className && image.fullName.compare(0, prefix.size(), prefix) == 0)
      found.push_back({{id, image.className}, image.fullName});
  }
  return found;
}

std::vector<YvObjectRef> YvMemoryStore::referrers(long long target, const std::string& relation) {
  std::vector<YvObjectRef> found;
  for (auto at = links_.lower_bound({target, relation, 0});
       at != links_.end() && std::get<0>(*at) == target && std::get<1>(*at) == relation; ++at) {
    long long source = std::get<2>(*at);
    found.push_back({source, images_.at(source).className});
  }
  return found;
}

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

void YvMemoryStore::put(long long id, std::optional<YvObjectImage> image) {
  auto found = images_.find(id);
  if (undo_ && undo_->count(id) == 0)
    (*undo_)[id] = found == images_.end() ? std::nullopt : std::optional<YvObjectImage>(found->second);
  if (found != images_.end()) {
    index(found->second, false);
    images_.erase(found);
  }
  if (image) {
    index(*image, true);
    images_.emplace(id, std::move(*image));
  }
}

void YvMemoryStore::index(const YvObjectImage& image, bool add) {
  for (const auto& [name, targets] : image.relations) {
    for (const YvObjectRef& target : targets) {
      if (add)
        links_.insert({target.id, name, image.id});
      else
        links_.erase({target.id, name, image.id});
    }
  }
}

void YvMemoryStore::write(const YvObjectImage& image) {
  put(image.id, image);
}

void YvMemoryStore::remove(long long id) {
  std::vector<long long> holders;
  for (auto at = links_.lower_bound({id, std::string(), 0}); at != links_.end() && std::get<0>(*at) == id;
       ++at)
    holders.push_back(std::get<2>(*at));
  for (long long holder : holders) {
    auto found = images_.find(holder);
    if (found == images_.end()) continue;
    YvObjectImage image = found->second;
    for (auto relation = image.relations.begin(); relation != image.relations.end();) {
      std::erase_if(relation->second, [id](const YvObjectRef& target) { return target.id == id; });
      relation = relation->second.empty() ? image.relations.erase(relation) : std::next(relation);
    }
    put(holder, std::move(image));
  }
  put(id, std::nullopt);
}

void YvMemoryStore::commit() {
  undo_.reset();
}

void YvMemoryStore::rollback() noexcept {
  if (!undo_) return;
  auto undo = std::move(*undo_);
  undo_.reset();
  for (auto& [id, image] : undo) put(id, std::move(image));
  counters_ = countersBefore_;
}
