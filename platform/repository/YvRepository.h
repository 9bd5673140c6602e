#pragma once
// The repository: an in-memory object store with a backing store behind it (memory by default, or an
// SQLite file). Objects are created, related, searched and deleted here; `store` writes a tree of
// objects and the pending deletions in one transaction; `retrieve` throws away the in-memory changes
// of a stored tree and reads it again.
//
// Deleting an object takes it (and its parts) out of the model at once and records it as a pending
// deletion; the next successful store deletes it from the backing store. Objects that were never
// stored simply disappear. Deleted objects stay allocated until the repository is destroyed.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gavel/GvString.h"
#include "repository/YvHalvernObject.h"
#include "repository/YvModelCollection.h"
#include "repository/YvStoreBackend.h"

class YvRepository {
 public:
  // Operations a test can make fail once with a given text (RKException*).
  enum class Operation { store, retrieve, create };

  // An in-memory repository.
  YvRepository();
  // Opens a repository file, or creates it when the path does not exist. A file that is not ours is
  // refused with RKException* and never changed. Opening loads what earlier runs stored.
  static std::unique_ptr<YvRepository> openFile(const std::string& path);
  ~YvRepository();
  YvRepository(const YvRepository&) = delete;
  YvRepository& operator=(const YvRepository&) = delete;

  // The process-wide current repository (an empty in-memory one until another is installed).
  static YvRepository& current();
  static void setCurrent(std::unique_ptr<YvRepository> repository);
  static void resetCurrent();  // a fresh, empty in-memory repository
  // A number unique to this repository object within the process.
  unsigned long serial() const { return serial_; }
  bool hasFile() const { return backend_->isFile(); }

  // Creates an object of a class; known class names make their own object class, others a plain
  // repository object. The version string is the object's version.
  YvHalvernObject* create(const GvString& className, const GvString& versionString);
  template <class T>
  T* create(const GvString& versionString) {
    return static_cast<T*>(create(T::kClassName, versionString));
  }

  // Lookups answer live objects only.
  YvHalvernObject* objectWithId(long long id) const;
  YvHalvernObject* objectWithKey(const GvString& key) const;
  std::vector<YvHalvernObject*> objectsOfClass(const GvString& className) const;  // in creation order
  // The live objects whose `relation` holds `target`.
  std::vector<YvHalvernObject*> referrersOf(const YvHalvernObject* target, const std::string& relation) const;
  // Objects of a class whose full name matches `pattern`: '%' any run of characters, '_' any one.
  std::unique_ptr<YvModelCollection> searchByName(const GvString& className, const GvString& pattern) const;

  void deleteFromModel(YvHalvernObject* object);
  const std::vector<YvHalvernObject*>& pendingDeletions() const { return pending_; }

  // Writes `root`, every new or changed object reachable from it through relations, and every pending
  // deletion, in one transaction. Throws RKException* and changes nothing on failure. Success sets the
  // written objects' last-update text to the number of this store ("1", "2", ...) and clears their
  // changed marks.
  void store(YvHalvernObject* root);
  // Throws away the in-memory changes of the stored tree under `root` and reads it again; objects of
  // the old tree that were never stored are discarded, pending deletions within it come back.
  void retrieve(YvHalvernObject* root, const GvString& viewType, const GvString& versionString);
  long long storeCount() const { return backend_->storeCount(); }

  // Test hooks: the next call of `operation` fails with `text`.
  void failNext(Operation operation, const GvString& text);

  // A readable description of the cached objects with that full name and what they relate to.
  std::vector<GvString> describeCacheFor(const GvString& fullName) const;

  static bool matchesPattern(const std::string& text, const std::string& pattern);

 private:
  explicit YvRepository(std::unique_ptr<YvStoreBackend> backend);
  YvHalvernObject* make(long long id, const GvString& className);
  void load();
  void applyImage(YvHalvernObject* object, const YvObjectImage& image,
                  const std::map<long long, YvHalvernObject*>& byId);
  YvObjectImage imageOf(const YvHalvernObject* object, const GvString& lastUpdate) const;
  std::vector<YvHalvernObject*> reachableFrom(YvHalvernObject* root) const;
  void removeFromModel(YvHalvernObject* object, bool recordPending);
  std::optional<GvString> takeFailure(Operation operation);
  void describe(const YvHalvernObject* object, int depth, std::vector<const YvHalvernObject*>& seen,
                std::vector<GvString>& lines) const;

  std::unique_ptr<YvStoreBackend> backend_;
  std::map<long long, std::unique_ptr<YvHalvernObject>> objects_;  // live and deleted, by id
  std::vector<YvHalvernObject*> pending_;
  std::map<Operation, GvString> failures_;
  long long nextId_ = 1;
  unsigned long serial_;
};
