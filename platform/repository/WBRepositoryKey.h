#pragma once
// The identity of a repository object: the version it lives in and a key that is unique and stable
// for the object across runs.

#include "qdrum/gavel/GvString.h"

class WBRepositoryKey {
 public:
  WBRepositoryKey() = default;
  WBRepositoryKey(const GvString& versionString, const GvString& key) : version_(versionString), key_(key) {}

  const GvString& getVersionString() const { return version_; }
  const GvString& getKey() const { return key_; }
  friend bool operator==(const WBRepositoryKey&, const WBRepositoryKey&) = default;

 private:
  GvString version_;
  GvString key_;
};
