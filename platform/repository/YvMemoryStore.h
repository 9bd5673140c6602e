#pragma once
// The backing store of a repository without a file: the images of the last successful stores.

#include <map>

#include "repository/YvStoreBackend.h"

class YvMemoryStore : public YvStoreBackend {
 public:
  std::vector<YvObjectImage> loadAll() override;
  std::optional<YvObjectImage> read(long long id) override;
  void commit(const YvCommit& commit) override;
  long long storeCount() const override { return storeCount_; }
  long long nextId() const override { return nextId_; }
  bool isFile() const override { return false; }

 private:
  std::map<long long, YvObjectImage> images_;
  long long storeCount_ = 0;
  long long nextId_ = 1;
};
