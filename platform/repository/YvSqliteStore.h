#pragma once
// The backing store of a repository file: an SQLite database with our format mark, one row a
// repository object (its attributes and relations packed in one checked field), an index by class and
// full name and one of who refers to whom, so that a table is read on its own. Every statement binds
// its values; no SQL text is ever built from data. Statements are prepared once per connection.
//
// Nothing is believed as read: a row must match its check sum, the names their unique index, and
// each index a second copy of it that SQLite keeps beside it (a page of one damaged, swapped or lost
// makes the two disagree); what an index yields must be the rows it points to, and a row an index
// lists must be there. Damage found refuses every later store: a damaged file is never changed.
//
// Opening tells a file that is not ours from one another process holds locked (waited for, then
// refused), one a crash left with a journal (rolled back, then opened) and a damaged one (refused and
// left as it is). A file in the earlier layout is converted once; one without the indexes' copies
// gets them once (a read-only one is read without them). A read-only file, or one in a read-only
// folder, opens for reading; its stores fail and say why.

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qdrum/repository/YvStoreBackend.h"
#include "qdrum/repository/YvTextHash.h"

struct sqlite3;

class YvSqliteStore : public YvStoreBackend {
 public:
  // Opens a repository file or creates it when the path does not exist; waits at most `lockWait` for
  // a lock another process holds. Refuses with RKException*, leaving the file untouched, a file that
  // is not ours, a busy one and a damaged one.
  static std::unique_ptr<YvSqliteStore> open(const std::string& path, std::chrono::milliseconds lockWait);
  ~YvSqliteStore() override;
  YvSqliteStore(const YvSqliteStore&) = delete;
  YvSqliteStore& operator=(const YvSqliteStore&) = delete;

  std::optional<YvObjectImage> read(long long id, std::string_view className) override;
  void readRange(long long first, long long last, const RowReader& reader) override;
  void readClass(const std::string& className, const RowReader& reader) override;
  void namesOfClass(const std::string& className, const std::string& prefix,
                    const RowReader& reader) override;
  void referrers(long long target, const std::string& relation, const RowReader& reader) override;
  YvCounters counters() override;
  YvCounters openingCounters() override { return openingCounters_; }

  void beginReading() override;
  void endReading() noexcept override;
  void begin() override;
  std::optional<long long> revisionOf(long long id) override;
  void write(const YvObjectRow& row) override;
  void remove(long long id) override;
  void setCounters(const YvCounters& counters) override;
  void commit() override;
  void rollback() noexcept override;

  bool isFile() const override { return true; }
  const std::string& path() const { return path_; }
  void setLockWait(std::chrono::milliseconds wait);
  // What opening did that the person should hear of (a conversion of an earlier layout), or empty.
  const std::string& openingNote() const { return openingNote_; }

  // The texts that mark a file as ours (meta key "format"): the layout of now and the earlier one.
  static constexpr const char* kFormat = "qdrum-repository 2";
  static constexpr const char* kEarlierFormat = "qdrum-repository 1";

  // Fresh rows and links are inserted this many a statement: a statement's own cost is most of a
  // small row's.
  static constexpr std::size_t kBatch = 64;

  class Statement;
  class OneState;

 private:
  YvSqliteStore(sqlite3* db, std::string path);
  Statement& statement(const char* sql);
  [[noreturn]] void fail(const std::string& what);
  [[noreturn]] void refuse(const std::string& reason);
  // Marks the file as damaged, so nothing more is written into it, and says what was found.
  [[noreturn]] void damage(const std::string& found);
  void create();
  void inspect();
  bool holdsOurTables();
  void checkHeader();
  void convertEarlierLayout();
  void addCopies();
  void loadNames();
  long long nameId(std::string_view text);
  // The id of the name a place of the rows (their class, their version) had last, or looked up.
  struct LastName {
    std::string text;
    long long id = 0;
  };
  long long nameId(LastName& last, std::string_view text);
  const std::string& nameText(long long id);
  std::optional<long long> knownNameId(std::string_view text) const;
  void rowFrom(Statement& statement, YvObjectRow& row);
  bool listedInIndexes(long long id, std::string_view className);
  // A fresh row is one the file cannot hold yet: it waits to be inserted with others. A row of the
  // same class and name as stored is changed in place; any other replaces the stored one.
  enum class RowWrite { fresh, sameName, replaced };
  void writeRow(const YvObjectRow& row, RowWrite how);
  void pack(const YvObjectRow& row, long long classId, long long versionId, std::string& body);
  // The id of `name`, now at place `at` of the names packed rows of its kind had.
  long long packedNameId(std::vector<std::pair<std::string, long long>>& names, std::size_t at,
                         std::string_view name);
  void insertPendingRows();
  void insertPendingLinks();
  void insertPending();
  void link(long long target, long long relation, long long source, bool add);
  void reopenIfWritable();

  sqlite3* db_;
  std::string path_;
  std::chrono::milliseconds lockWait_{0};
  std::string readOnlyReason_;  // why stores cannot write here; empty when they can
  bool damaged_ = false;
  bool copies_ = true;  // whether the file holds the copies of its indexes (a read-only older one may not)
  bool inTransaction_ = false;
  bool namesReadInTransaction_ = false;
  int readingDepth_ = 0;       // scopes of reading open
  bool beganReading_ = false;  // whether the outermost of them began a read transaction
  std::string openingNote_;
  YvCounters openingCounters_;
  std::map<const char*, std::unique_ptr<Statement>> statements_;
  std::unordered_map<std::string, long long, YvTextHash, std::equal_to<>> nameIds_;
  std::unordered_map<long long, std::string> names_;
  std::vector<const std::string*> nameAt_;  // names_'s texts by id, for the first ids
  struct RecentName {
    std::string_view text;  // a key of nameIds_
    long long id = 0;
  };
  mutable std::array<RecentName, 256> recentNames_{};
  std::set<std::string> namesAddedInTransaction_;
  YvObjectRow storedRow_;  // the row a write replaces, its room kept from write to write
  std::string body_;       // a row's packed body, its room kept from row to row
  // The names the rows of a class with as many attributes were last packed with, place by place,
  // with their ids: the next such row names mostly the same in the same places. Forgotten with the
  // names a rollback takes back.
  struct PackedNames {
    long long classId = 0;
    std::size_t attributes = 0;
    std::vector<std::pair<std::string, long long>> names;
  };
  std::vector<PackedNames> packedNames_;
  LastName lastClass_, lastVersion_, lastRelation_;
  // Fresh rows and links waiting to be inserted (the rows' room is kept from batch to batch). The
  // rows waiting share one version and last update; each is at its first revision.
  struct PendingRow {
    long long id = 0, classId = 0;
    std::string fullName, body;
  };
  long long pendingVersionId_ = 0;
  std::string pendingLastUpdate_;
  std::vector<PendingRow> pendingRows_;
  std::size_t pendingRowCount_ = 0;
  std::vector<std::array<long long, 3>> pendingLinks_;  // target, relation, source
};
