#pragma once
// The repository: an object store with a backing store behind it (memory by default, or an SQLite
// file). Objects are created, related, searched and deleted here; `store` writes trees of objects and
// the deletions of their delete logs in one transaction; `retrieve` throws away the in-memory changes
// of a stored tree and reads it again.
//
// A repository file is not read whole: an object is read when it is first used, and the look-ups by
// class, by name and of referrers ask the file's indexes, then add what changed in memory since, so
// they answer as if everything had been read.
//
// Deleting an object takes it (and its parts) out of the model at once and records it as a pending
// deletion in the delete log bound at the time (`bindDeleteLog`; the physical-design system binds it
// to the active designer's table). A store performs the deletions of its roots' logs only. Objects
// that were never stored simply disappear. Deleted objects stay allocated until the repository is
// destroyed.
//
// Every object stored carries the revision it was read at: a store of an object that another
// process has stored since is refused, and nothing of that store is written. The store counters and
// the ids of new objects are taken inside the store's own transaction.

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/repository/YvModelCollection.h"
#include "qdrum/repository/YvStoreBackend.h"
#include "qdrum/repository/YvTextHash.h"

class YvRepository {
 public:
  // Operations a test can make fail once with a given text (RKException*).
  enum class Operation { store, retrieve, create };

  // How long a store or an open waits for a lock another process holds, unless told otherwise.
  static constexpr std::chrono::milliseconds defaultLockWait{5000};

  // An in-memory repository.
  YvRepository();
  // Opens a repository file, or creates it when the path does not exist. A file that is not ours,
  // is busy past `lockWait` or is damaged is refused with RKException* and never changed; a file that
  // a crash left with a journal is rolled back and opened.
  static std::unique_ptr<YvRepository> openFile(const std::string& path,
                                                std::chrono::milliseconds lockWait = defaultLockWait);
  ~YvRepository();
  // A repository of what this one's backing store holds, without this one's changes in memory. It
  // reads through the same store, so damage that either finds refuses the stores of both.
  std::unique_ptr<YvRepository> storedState() const;
  YvRepository(const YvRepository&) = delete;
  YvRepository& operator=(const YvRepository&) = delete;

  // The process-wide current repository (an empty in-memory one until another is installed).
  static YvRepository& current();
  static void setCurrent(std::unique_ptr<YvRepository> repository);
  static void resetCurrent();  // a fresh, empty in-memory repository
  // A number unique to this repository object within the process.
  unsigned long serial() const { return serial_; }
  bool hasFile() const { return backend_->isFile(); }
  // What opening the file did that the person should hear of (a conversion), or empty.
  GvString openingNote() const;
  void setLockWait(std::chrono::milliseconds wait);

  // Creates an object of a class; known class names make their own object class, others a plain
  // repository object. The version string is the object's version. Until the object is first stored
  // its id (and so its key) is provisional: the store may give it another.
  YvHalvernObject* create(const GvString& className, const GvString& versionString);
  template <class T>
  T* create(const GvString& versionString) {
    return static_cast<T*>(createOf(T::kClassName, versionString));
  }
  // The same for an object named at once: as if `setFullName` followed, without indexing it nameless first.
  template <class T>
  T* create(const GvString& versionString, const GvString& fullName) {
    return static_cast<T*>(createOf(T::kClassName, versionString, &fullName));
  }

  // Lookups answer live objects only.
  YvHalvernObject* objectWithId(long long id) const;
  YvHalvernObject* objectWithKey(const GvString& key) const;
  std::vector<YvHalvernObject*> objectsOfClass(const GvString& className) const;  // in creation order
  // The live objects whose `relation` holds `target`, in creation order.
  std::vector<YvHalvernObject*> referrersOf(const YvHalvernObject* target, const std::string& relation) const;
  // Reads every stored object not read yet, in one pass over the store: for a reader of everything
  // (a dump), rather than one look-up per class or per object.
  void readEverything() const;
  // What the backing store holds, row by row, whatever memory holds and without reading anything into
  // memory: for a reader of much that looks at each object once (a dump). Each row lives only for the
  // call of `reader`; damage found refuses the later stores, as any read's does.
  using RowReader = YvStoreBackend::RowReader;
  // An object the store names: its id and class, as a row's members name them.
  struct StoredObject {
    long long id = 0;
    std::string_view className;
  };
  // The stored objects of a class, in no particular order.
  void readStoredClass(const GvString& className, const RowReader& reader) const;
  // The stored rows of `objects`, in no particular order: those close together by id in one read. One
  // the store does not hold (another process deleted it) is left out.
  void readStoredObjects(std::vector<StoredObject> objects, const RowReader& reader) const;
  // The stored objects whose ids lie in [first, last], in id order.
  void readStoredRange(long long first, long long last, const RowReader& reader) const;
  // The stored objects whose `relation` holds the object with id `target`, in id order.
  void readStoredReferrers(long long target, const std::string& relation, const RowReader& reader) const;
  // Objects of a class whose full name matches `pattern`: '%' any run of characters, '_' any one.
  std::unique_ptr<YvModelCollection> searchByName(const GvString& className, const GvString& pattern) const;
  // Objects of a class whose full name is `fullName`, in creation order.
  std::vector<YvHalvernObject*> objectsNamed(const GvString& className, const GvString& fullName) const;

  void deleteFromModel(YvHalvernObject* object);
  // Every pending deletion, and those of one delete log (null: the deletions made while no log was
  // bound).
  const std::vector<YvHalvernObject*>& pendingDeletions() const { return pending_; }
  std::vector<YvHalvernObject*> pendingDeletions(const YvHalvernObject* logOwner) const;
  // Deletions from now on go to the delete log of `owner` (null: to no designer's log).
  void bindDeleteLog(YvHalvernObject* owner) { logOwner_ = owner; }
  // The deletions logged under `from` go to the log of `to`: a designer that deleted its table and
  // made a new one carries the deletion with the new table's store.
  void handOverDeleteLog(const YvHalvernObject* from, YvHalvernObject* to);

  // Writes `root`, every new or changed object reachable from it through relations, and the pending
  // deletions of root's delete log (those made while the log was bound to root, or to no log), in one
  // transaction. Throws RKException* and changes nothing on failure. Success sets the written objects'
  // last-update text to the number of this store ("1", "2", ...), moves their revision on and clears their
  // changed marks.
  void store(YvHalvernObject* root);
  // The same for several roots, in one transaction.
  void store(const std::vector<YvHalvernObject*>& roots);
  // Throws away the in-memory changes of the stored tree under `root` and reads it again; objects of
  // the old tree that were never stored are discarded, pending deletions within it come back.
  void retrieve(YvHalvernObject* root, const GvString& viewType, const GvString& versionString);
  long long storeCount() const { return backend_->counters().storeCount; }

  // Keeps the model as it stands, so that everything changed, made or deleted in memory from then on
  // can be put back: a designer's save that does not end in a store leaves the model as it found it.
  // One at a time per repository; a savepoint that is not rolled back keeps the changes.
  class Savepoint {
   public:
    explicit Savepoint(YvRepository& repository);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    // Whether anything was changed, made or deleted since the savepoint was set.
    bool hasChanges() const;
    // Every object as it was when the savepoint was set: changes undone, objects made since gone,
    // objects deleted since back with their pending deletions. The savepoint then holds from now.
    void rollBack();

   private:
    YvRepository& repository_;
  };

  // While a scope lives, every store goes into one transaction, which `commit` ends: a writer of much
  // at once (an import) writes each part as it is made and lets go of it (`forget`), and the file takes
  // all of it at the commit or, when the scope ends without one, none of it. Then the objects made
  // inside the scope are gone from the model and the others are as they were before it. The stores
  // inside count as one store of the file. A store that fails inside the scope spoils it: its commit
  // is refused. One scope at a time per repository. RKException* when the file cannot be written.
  class StoreScope {
   public:
    explicit StoreScope(YvRepository& repository);
    ~StoreScope();
    StoreScope(const StoreScope&) = delete;
    StoreScope& operator=(const StoreScope&) = delete;

    void commit();

   private:
    YvRepository& repository_;
  };

  // Lets go of stored objects that nothing in memory needs any longer, so that a writer of much at
  // once holds no more than the part it works on: each of `roots` and what they hold through their
  // relations, except `keep` and what it holds, and except an object that an object staying in memory
  // holds, one with changes not stored, a deleted one, and one a store scope must put back (nothing
  // goes while a savepoint is open). An object let go of is read from the file again when it is next
  // asked for; a handle on it must not be used again: look it up anew. Answers how many went.
  std::size_t forget(const std::vector<YvHalvernObject*>& roots,
                     const std::vector<YvHalvernObject*>& keep = {});

  // While a scope lives, the reads from the file see one state of it and share one lock: a reader of
  // much at once (a dump) is faster in one. Keep it short, as no other process can store meanwhile.
  class ReadScope {
   public:
    explicit ReadScope(const YvRepository& repository);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

   private:
    YvStoreBackend& backend_;
  };

  // Test hooks: the next call of `operation` fails with `text`: as the repository fails
  // (RKException*), as the platform does (GvException) or as anything else may (std::runtime_error).
  enum class Failure { repository, platform, other };
  void failNext(Operation operation, const GvString& text, Failure kind = Failure::repository);
  // How many objects were read from the backing store so far.
  std::size_t objectsRead() const { return objectsRead_; }

  // A readable description of the cached objects with that full name and what they relate to.
  std::vector<GvString> describeCacheFor(const GvString& fullName) const;

  static bool matchesPattern(const std::string& text, const std::string& pattern);

 private:
  friend class YvHalvernObject;

  explicit YvRepository(std::shared_ptr<YvStoreBackend> backend);
  // Reading objects from the file is no change of the repository: the look-ups read through this.
  YvRepository& reader() const { return const_cast<YvRepository&>(*this); }
  YvHalvernObject* createOf(std::string_view className, const GvString& versionString,
                            const GvString* fullName = nullptr);
  // `className` is one of heldText's.
  YvHalvernObject* make(long long id, const GvString& className, bool loaded);
  // The object the store names: the one in memory, else a new one to be read when first used.
  YvHalvernObject* known(long long id, std::string_view className);
  void load(YvHalvernObject& object);
  void loadMembers(const std::vector<YvHalvernObject*>& members);
  void applyImage(YvHalvernObject* object, const YvObjectImage& image);
  void applyRow(YvHalvernObject* object, const YvObjectRow& row);
  void vanished(YvHalvernObject* object);
  void rowOf(const YvHalvernObject* object, const GvString& lastUpdate, YvObjectRow& row) const;
  std::vector<YvHalvernObject*> reachableFrom(YvHalvernObject* root) const;
  std::vector<YvHalvernObject*> deletionsFor(const std::vector<YvHalvernObject*>& roots) const;
  // Inside a store's transaction: checks the revisions, performs the deletions and writes the rows.
  void writeRows(const std::vector<YvHalvernObject*>& written, const std::vector<YvHalvernObject*>& deletions,
                 const GvString& lastUpdate);
  // After the rows were written: the objects' state as stored.
  void settle(const std::vector<YvHalvernObject*>& written, const std::vector<YvHalvernObject*>& deletions,
              const GvString& lastUpdate);
  void storeInScope(const std::vector<YvHalvernObject*>& written,
                    const std::vector<YvHalvernObject*>& deletions,
                    const std::optional<std::pair<GvString, Failure>>& injected);
  void rollBackScope() noexcept;
  // An object made inside a rolled-back store scope goes as a never-stored object deleted from the model.
  void discardMade(YvHalvernObject* object, long long firstMade);
  // Whether `forget` must leave the object in memory, whoever holds it.
  bool mustStay(const YvHalvernObject* object) const;
  void checkRevision(const YvHalvernObject* object, bool deleting);
  void giveIdsFrom(long long first);
  void removeFromModel(YvHalvernObject* object, bool recordPending);
  void dropRelations(YvHalvernObject* object);
  using SetFailure = std::pair<GvString, Failure>;
  std::optional<SetFailure> takeFailure(Operation operation);
  // Throws the failure set for `operation`, once.
  void strike(Operation operation);
  [[noreturn]] static void raise(const SetFailure& failure);
  void describe(const YvHalvernObject* object, int depth, std::vector<const YvHalvernObject*>& seen,
                std::vector<GvString>& lines) const;
  static std::vector<YvHalvernObject*> byId(std::vector<YvHalvernObject*> objects);
  // The same for objects each listed once.
  static std::vector<YvHalvernObject*> inIdOrder(const std::vector<YvHalvernObject*>& objects);

  // The in-memory indexes, kept by the objects as they change.
  void noteLink(YvHalvernObject& source, std::string_view relation, YvHalvernObject& target, int count);
  void noteHolder(YvHalvernObject& target, const YvHalvernObject::Holder& holder, int count);
  void noteRename(YvHalvernObject& object, const GvString& before);
  // What an open savepoint must put back: the object's state before its first change since.
  void keepBefore(YvHalvernObject& object);
  void rollBackToSavepoint();
  // Files the object's name and its members' holders; `goingWith`, a walk that lets the object go
  // with some of its members: those need no record of who held them.
  void indexBody(YvHalvernObject& object, bool add, unsigned long goingWith = 0);
  const std::string* word(std::string_view text);
  // A class name's or a version's text, held once for the objects and the indexes.
  const GvString& heldText(std::string_view text);

  // Shared only with the repositories of `storedState`.
  std::shared_ptr<YvStoreBackend> backend_;
  // The texts of heldText, before the objects and indexes that point at them.
  std::unordered_map<std::string, GvString, YvTextHash, std::equal_to<>> heldTexts_;
  std::array<const GvString*, 8> recentTexts_{};  // texts of heldTexts_, by their length
  // Live and deleted objects by id. Ids are given out one after the other, so most lie in an array
  // at their id; one far beyond the others (a file may name any) is kept apart.
  std::vector<std::unique_ptr<YvHalvernObject>> dense_;
  std::map<long long, std::unique_ptr<YvHalvernObject>> sparse_;
  YvHalvernObject* objectAt(long long id) const;
  std::unique_ptr<YvHalvernObject>& slotFor(long long id);
  std::vector<YvHalvernObject*> pending_;
  std::unordered_map<const YvHalvernObject*, YvHalvernObject*> loggedUnder_;  // deletion -> log owner
  YvHalvernObject* logOwner_ = nullptr;
  // Objects made here and never stored, by class (a store drops those it stored).
  std::map<const GvString*, std::vector<YvHalvernObject*>> unstored_;
  // Read or made objects by class and full name. Hashed, each name once: a repository holds
  // thousands of objects of one class under a handful of names (every table has a column "ID"),
  // where an ordered index compares the same texts again and again.
  using NameKey = std::pair<const GvString*, std::string>;
  using NameView = std::pair<const GvString*, std::string_view>;
  struct NameHash {
    using is_transparent = void;
    template <class Key>
    std::size_t operator()(const Key& key) const noexcept {
      return std::hash<std::string_view>()(key.second) * 31 + std::hash<const GvString*>()(key.first);
    }
  };
  struct NameEqual {
    using is_transparent = void;
    template <class Left, class Right>
    bool operator()(const Left& left, const Right& right) const noexcept {
      return left.first == right.first && std::string_view(left.second) == std::string_view(right.second);
    }
  };
  std::unordered_map<NameKey, std::vector<YvHalvernObject*>, NameHash, NameEqual> names_;
  void indexName(YvHalvernObject& object, std::string_view name, bool add);
  // The class and name the file was last asked for inside the open store scope, with no store, forget
  // or retrieval since: the scope's lock lets no other process write, so the file holds what it did.
  std::optional<NameKey> lastNamed_;
  void forgetLastNamed() { lastNamed_.reset(); }
  // Entries of names_ that emptied stay, at least emptyNameRoom of them: the names come back.
  static constexpr std::size_t emptyNameRoom = 256;
  std::size_t emptyNames_ = 0;
  // Relation names, held once: the indexes above name them by these.
  std::unordered_set<std::string, YvTextHash, std::equal_to<>> words_;
  const std::string* lastWord_ = nullptr;  // mostly the one asked for next
  // The open savepoint's record: each changed object's state before its first change, the objects
  // made since, and the pending deletions and delete log as they were.
  struct Before {
    GvString fullName;
    YvAttributes attributes;
    YvHalvernObject::Relations relations;
    std::vector<std::string> unread;
    bool changed = false;
    bool deleted = false;
  };
  struct UndoRecord {
    std::unordered_map<YvHalvernObject*, Before> before;
    std::vector<YvHalvernObject*> made;
    std::unordered_set<const YvHalvernObject*> madeSet;
    std::vector<YvHalvernObject*> pending;
    std::unordered_map<const YvHalvernObject*, YvHalvernObject*> loggedUnder;
    YvHalvernObject* logOwner = nullptr;
  };
  std::unique_ptr<UndoRecord> undo_;
  // The open store scope's record: the store number its stores write, the counters as it began, and
  // what its rollback puts back of the objects made before it.
  struct ScopeRecord {
    YvCounters counters;
    GvString lastUpdate;
    long long firstMade = 0;  // the objects made from this id on were made inside the scope
    struct Written {
      GvString lastUpdate;
      long long revision = 0;
      bool changed = false, stored = false, fresh = false;
    };
    std::unordered_map<YvHalvernObject*, Written> writtenBefore;
    std::vector<std::pair<YvHalvernObject*, YvHalvernObject*>> deleted;  // with their log owners
    bool spoiled = false;
  };
  std::unique_ptr<ScopeRecord> scope_;
  void openUndoRecord();
  std::map<Operation, SetFailure> failures_;
  std::size_t objectsRead_ = 0;
  unsigned long walks_ = 0;  // the stores' walks over the objects they reach, so far
  long long nextId_ = 1;
  unsigned long serial_;
};
