#include "repository/YvMemoryStore.h"

#include <algorithm>

#include "repository/RKException.h"

std::vector<YvObjectImage> YvMemoryStore::loadAll() {
  std::vector<YvObjectImage> all;
  for (const auto& [id, image] : images_) all.push_back(image);
  return all;
}

std::optional<YvObjectImage> YvMemoryStore::read(long long id) {
  auto found = images_.find(id);
  if (found == images_.end()) return std::nullopt;
  return found->second;
}

void YvMemoryStore::commit(const YvCommit& commit) {
  if (commit.injectedFailure) throw new RKException(*commit.injectedFailure);
  for (long long id : commit.deletes) {
    images_.erase(id);
    for (auto& [owner, image] : images_) {
      for (auto& [name, targets] : image.relations) std::erase(targets, id);
    }
  }
  for (const YvObjectImage& image : commit.writes) images_[image.id] = image;
  storeCount_ = commit.storeNumber;
  nextId_ = std::max(nextId_, commit.nextId);
}
