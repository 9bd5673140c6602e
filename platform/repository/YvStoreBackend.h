#pragma once
// Where a repository keeps what was stored: in memory, or in a file. The repository reads objects on
// demand through the look-ups below and writes in transactions: `begin` takes the store's write lock
// (waiting a bounded time for another process to let go of it), the counters and revisions read
// inside are those of the store as it is now, and `commit` makes everything written since `begin`
// visible at once, or nothing when it fails. Failures are RKException*; a store that finds itself
// damaged says so, and refuses every transaction after.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qdrum/repository/YvObjectImage.h"

// The store-wide counters: how many stores were made, and the first object id nobody was given.
struct YvCounters {
  long long storeCount = 0;
  long long nextId = 1;
};

class YvStoreBackend {
 public:
  virtual ~YvStoreBackend() = default;

  // `className` is the class the caller knows the object by, or empty. An object the store does not
  // hold is one another process deleted, unless the store's own index of that class still lists it.
  virtual std::optional<YvObjectImage> read(long long id, std::string_view className) = 0;
  // Readers of many objects are handed each as a row that lives only for the call: no image of
  // its own is made for an object that is read once into memory.
  using RowReader = std::function<void(const YvObjectRow&)>;
  // The stored objects whose ids lie in [first, last], in id order (a run of related objects is
  // mostly made in one go, so one read brings them all).
  virtual void readRange(long long first, long long last, const RowReader& reader) = 0;
  virtual void readClass(const std::string& className, const RowReader& reader) = 0;
  // Objects of a class whose full name starts with `prefix` (all of the class for an empty prefix).
  virtual void namesOfClass(const std::string& className, const std::string& prefix,
                            const RowReader& reader) = 0;
  // The objects whose `relation` holds `target`.
  virtual void referrers(long long target, const std::string& relation, const RowReader& reader) = 0;
  virtual YvCounters counters() = 0;
  // The counters as they were when the store was opened.
  virtual YvCounters openingCounters() { return counters(); }

  // Reads between these see one state of the store; another process cannot store meanwhile.
  virtual void beginReading() {}
  virtual void endReading() noexcept {}

  virtual void begin() = 0;
  // The revision the store holds of an object, inside a transaction; none when it holds no such object.
  virtual std::optional<long long> revisionOf(long long id) = 0;
  virtual void write(const YvObjectRow& row) = 0;
  // Deletes the object and takes it out of the relations of every object that holds it.
  virtual void remove(long long id) = 0;
  virtual void setCounters(const YvCounters& counters) = 0;
  virtual void commit() = 0;
  virtual void rollback() noexcept = 0;

  virtual bool isFile() const = 0;
};
