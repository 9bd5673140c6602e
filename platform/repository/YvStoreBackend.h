#pragma once
// Where a repository keeps what was stored: in memory, or in a file. A commit is all or nothing.

#include <optional>
#include <vector>

#include "gavel/GvString.h"
#include "repository/YvObjectImage.h"

// One store: the objects to write, the objects to delete (their relations from other objects go
// with them), the new counters, and a failure to simulate inside the transaction.
struct YvCommit {
  std::vector<YvObjectImage> writes;
  std::vector<long long> deletes;
  long long storeNumber = 0;
  long long nextId = 0;
  std::optional<GvString> injectedFailure;
};

class YvStoreBackend {
 public:
  virtual ~YvStoreBackend() = default;

  virtual std::vector<YvObjectImage> loadAll() = 0;
  virtual std::optional<YvObjectImage> read(long long id) = 0;
  // Throws RKException* and changes nothing when any part fails.
  virtual void commit(const YvCommit& commit) = 0;
  virtual long long storeCount() const = 0;
  virtual long long nextId() const = 0;
  virtual bool isFile() const = 0;
};
