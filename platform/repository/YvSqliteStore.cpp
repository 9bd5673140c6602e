#include "qdrum/repository/YvSqliteStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRowCoding.h"

// One prepared statement, kept for the life of the connection. Values are bound by position from 1;
// `Use` resets the statement when the caller is done, so no read keeps the file locked.
class YvSqliteStore::Statement {
 public:
  Statement(YvSqliteStore& store, const char* sql) : store_(store) {
    if (sqlite3_prepare_v3(store.db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) != SQLITE_OK)
      store.fail("Preparing a statement");
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, long long value) {
    check(sqlite3_bind_int64(statement_, index, value));
    return *this;
  }
  // The value must live until the statement has run: callers bind strings they hold until then.
  Statement& bind(int index, std::string_view value) {
    check(sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    return *this;
  }
  Statement& bindBlob(int index, const std::string& value) {
    check(sqlite3_bind_blob(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    return *this;
  }
  // Answers true while a row is available.
  bool step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    sqlite3_reset(statement_);
    store_.fail("Running a statement");
  }
  void run() {
    while (step()) {
    }
    reset();
  }
  // Every use binds all of the statement's values again.
  void reset() { sqlite3_reset(statement_); }
  long long integer(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string text(int column) const { return std::string(bytes(column)); }
  // The value as it lies in the row: valid until the statement steps or is reset.
  std::string_view bytes(int column) const {
    const void* value = sqlite3_column_blob(statement_, column);
    int length = sqlite3_column_bytes(statement_, column);
    return value ? std::string_view(static_cast<const char*>(value), static_cast<std::size_t>(length))
                 : std::string_view();
  }

  // Resets the statement at the end of the scope.
  class Use {
   public:
    explicit Use(Statement& statement) : statement_(statement) {}
    ~Use() { statement_.reset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    Statement* operator->() { return &statement_; }
    Statement& operator*() { return statement_; }

   private:
    Statement& statement_;
  };

 private:
  void check(int result) {
    if (result != SQLITE_OK) store_.fail("Binding a value");
  }
  YvSqliteStore& store_;
  sqlite3_stmt* statement_ = nullptr;
};

// While it lives, the store's reads see one state of the file: another process's store cannot come
// between two reads that are checked against each other. Inside a transaction, or while another
// statement reads, the reads share that one already.
class YvSqliteStore::OneState {
 public:
  explicit OneState(YvSqliteStore& store) : db_(store.db_) {
    if (sqlite3_get_autocommit(db_) == 0) return;
    for (sqlite3_stmt* at = sqlite3_next_stmt(db_, nullptr); at; at = sqlite3_next_stmt(db_, at))
      if (sqlite3_stmt_busy(at)) return;
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) store.fail("Starting to read");
    began_ = true;
  }
  ~OneState() {
    if (began_ && sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }
  OneState(const OneState&) = delete;
  OneState& operator=(const OneState&) = delete;

 private:
  sqlite3* db_;
  bool began_ = false;
};

namespace {
using Statement = YvSqliteStore::Statement;

const char* const kMetaSchema = "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);";
const char* const kObjectSchema =
    // Class names, version strings, attribute and relation names, each held once.
    "CREATE TABLE names(id INTEGER PRIMARY KEY, text TEXT NOT NULL UNIQUE);"
    "CREATE TABLE objects(id INTEGER PRIMARY KEY, class INTEGER NOT NULL, name TEXT NOT NULL,"
    " version INTEGER NOT NULL, last_update TEXT NOT NULL, revision INTEGER NOT NULL, body BLOB NOT NULL);"
    "CREATE INDEX objects_by_name ON objects(class, name);"
    // One row for every object a relation holds: who refers to whom.
    "CREATE TABLE links(target INTEGER NOT NULL, relation INTEGER NOT NULL, source INTEGER NOT NULL,"
    " PRIMARY KEY(target, relation, source)) WITHOUT ROWID;";
// Copies of the look-ups' indexes, kept by SQLite as it keeps the tables (an earlier version that
// writes the file keeps them too): every look-up is made in both, which must agree.
const char* const kCopies =
    "CREATE INDEX IF NOT EXISTS objects_by_name_copy ON objects(class, name);"
    "CREATE INDEX IF NOT EXISTS links_copy ON links(target, relation, source);";
constexpr const char* kCopyNames[] = {"objects_by_name_copy", "links_copy"};

// The rows whose ids lie in a range, one row among them: one statement prepared for both.
constexpr const char* kRowsById =
    "SELECT id, class, name, version, last_update, revision, body FROM objects WHERE id BETWEEN ?1 AND ?2"
    " ORDER BY id";

constexpr std::size_t kBatch = YvSqliteStore::kBatch;

// The statements that insert 1 to kBatch rows or links at once, by count less one. Both ignore
// conflicts, which spares each statement a journal of its own (a file of its own on disk); the rows
// one left out are counted. The rows of one statement share their version (?1) and last update
// (?2), bound once; each row's id, class, name and body follow, four values a row. A fresh row is
// at its first revision.
constexpr int kSharedRowValues = 2;
constexpr int kValuesARow = 4;
struct BatchedInsert {
  std::array<std::string, kBatch> objects, links;
};
const BatchedInsert& batchedInsert() {
  static const BatchedInsert texts = [] {
    BatchedInsert made;
    std::string objects =
        "INSERT OR IGNORE INTO objects(id, class, name, version, last_update, revision, body)";
    std::string links = "INSERT OR IGNORE INTO links(target, relation, source)";
    for (std::size_t count = 1; count <= kBatch; ++count) {
      auto at = [count](int value) {
        return "?" + std::to_string(kSharedRowValues + static_cast<int>(count - 1) * kValuesARow + value);
      };
      objects +=
          (count == 1 ? " VALUES(" : ",(") + at(1) + "," + at(2) + "," + at(3) + ",?1,?2,1," + at(4) + ")";
      links += count == 1 ? " VALUES(?,?,?)" : ",(?,?,?)";
      made.objects[count - 1] = objects;
      made.links[count - 1] = links;
    }
    return made;
  }();
  return texts;
}

// A connection is used by the thread of its repository only: it need not lock itself on every call.
constexpr int kOpenThreading = SQLITE_OPEN_NOMUTEX;

// What a failed call means for the person, from SQLite's result code.
std::string reasonOf(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "the repository file is locked by another process";
    case SQLITE_READONLY:
      if (code == SQLITE_READONLY_ROLLBACK)
        return "a store was interrupted and cannot be rolled back while the file is read-only";
      return "the repository file is read-only";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "the repository file is damaged";
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_CANTOPEN:
      return "the repository file or its journal cannot be opened (is its folder read-only?)";
    case SQLITE_IOERR:
      return "the repository file cannot be read or written";
    default:
      return std::string();
  }
}

// Why the store cannot write at `path`, or empty. Judged by the permission bits as well as by
// access(), so a read-only file stays read-only for a privileged user too.
std::string readOnlyReason(const std::string& path, bool exists) {
  auto writable = [](const std::filesystem::path& place) {
    struct stat status {};
    if (::stat(place.c_str(), &status) != 0) return false;
    return ::access(place.c_str(), W_OK) == 0 && (status.st_mode & 0222) != 0;
  };
  std::filesystem::path file(path);
  std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  if (exists && !writable(file)) return "the repository file is read-only";
  if (!writable(folder)) return "the folder of the repository file is read-only";
  return std::string();
}

bool hasDatabaseHeader(const std::string& path) {
  char header[16] = {};
  std::ifstream in(path, std::ios::binary);
  return in.read(header, sizeof header) && std::memcmp(header, "SQLite format 3", 16) == 0;
}
}  // namespace

// ---- opening ----

std::unique_ptr<YvSqliteStore> YvSqliteStore::open(const std::string& path,
                                                   std::chrono::milliseconds lockWait) {
  std::error_code error;
  bool exists = std::filesystem::exists(path, error);
  if (exists && !hasDatabaseHeader(path)) throw new RKException(GvString("Not a repository file: " + path));
  std::string readOnly = readOnlyReason(path, exists);
  if (!exists && !readOnly.empty())
    throw new RKException(GvString("Cannot create the repository file " + path + ": " + readOnly));

  int flags =
      (readOnly.empty() ? SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE) : SQLITE_OPEN_READONLY) |
      kOpenThreading;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    std::string text = "Cannot open the repository file " + path;
    if (db) text += ": " + std::string(sqlite3_errmsg(db));
    sqlite3_close(db);
    throw new RKException(GvString(text));
  }
  std::unique_ptr<YvSqliteStore> store(new YvSqliteStore(db, path));
  sqlite3_extended_result_codes(db, 1);
  store->setLockWait(lockWait);
  store->readOnlyReason_ = readOnly;
  if (exists)
    store->inspect();
  else
    store->create();
  return store;
}

YvSqliteStore::YvSqliteStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

YvSqliteStore::~YvSqliteStore() {
  statements_.clear();
  sqlite3_close(db_);
}

void YvSqliteStore::setLockWait(std::chrono::milliseconds wait) {
  lockWait_ = wait;
  sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
}

YvSqliteStore::Statement& YvSqliteStore::statement(const char* sql) {
  auto& slot = statements_[sql];
  if (!slot) slot = std::make_unique<Statement>(*this, sql);
  return *slot;
}

void YvSqliteStore::fail(const std::string& what) {
  int code = sqlite3_extended_errcode(db_);
  std::string reason = reasonOf(code);
  if ((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB) damaged_ = true;
  if ((code & 0xff) == SQLITE_BUSY && lockWait_.count() > 0)
    reason += " (waited " + std::to_string(lockWait_.count()) + " ms)";
  std::string text = path_ + ": " + (reason.empty() ? what : reason) + " (" + sqlite3_errmsg(db_) + ")";
  throw new RKException(GvString(text));
}

void YvSqliteStore::refuse(const std::string& reason) {
  throw new RKException(GvString(path_ + ": " + reason));
}

void YvSqliteStore::damage(const std::string& found) {
  damaged_ = true;
  refuse("the repository file is damaged (" + found + "); it was left as it is");
}

void YvSqliteStore::create() {
  begin();
  try {
    for (const char* sql : {kMetaSchema, kObjectSchema, kCopies}) {
      if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail("Making the repository file");
    }
    Statement::Use mark(statement("INSERT INTO meta(key, value) VALUES(?1, ?2)"));
    mark->bind(1, std::string("format")).bind(2, std::string(kFormat)).run();
    commit();
  } catch (...) {
    rollback();
    throw;
  }
}

// The checks of an existing file, before anything of it is used. Reading the format mark is the
// first read: a journal that a crash left is rolled back there, and another process's exclusive lock
// is waited for there. The same statement reads the counters and whether the indexes' copies are
// there: each statement an open prepares costs about as much as the reads themselves.
void YvSqliteStore::inspect() {
  std::string format;
  YvCounters counters;
  int copies = 0;
  // One read transaction: no other process can commit between the reads below.
  sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
  struct EndRead {
    sqlite3* db;
    ~EndRead() {
      if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
  } endRead{db_};
  // Runs a statement of the inspection, refusing the file when it fails.
  auto inspected = [this](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    while (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
      row(statement);
      result = SQLITE_OK;
    }
    int code = sqlite3_extended_errcode(db_);
    std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    if (result == SQLITE_DONE) return;
    switch (code & 0xff) {
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        refuse("the repository file is busy: another process holds it locked (waited " +
               std::to_string(lockWait_.count()) + " ms); try again when it is done");
      case SQLITE_CORRUPT:
        damaged_ = true;
        refuse("the repository file is damaged (" + message + "); it was left as it is");
      case SQLITE_READONLY:
        refuse(reasonOf(code));
      default:
        throw new RKException(GvString("Not a repository file: " + path_));
    }
  };
  // This read needs no schema: it starts the read transaction, so the schema is read within it
  // rather than under a lock of its own.
  inspected("PRAGMA schema_version", [](sqlite3_stmt*) {});
  long long storedNextId = 0;
  inspected(
      "SELECT key, value, (SELECT count(*) FROM sqlite_master WHERE type = 'index'"
      " AND name IN ('objects_by_name_copy', 'links_copy')),"
      " (SELECT COALESCE(MAX(id), 0) FROM objects) FROM meta NOT INDEXED",
      [&](sqlite3_stmt* meta) {
        std::string_view key(reinterpret_cast<const char*>(sqlite3_column_text(meta, 0)),
                             static_cast<std::size_t>(sqlite3_column_bytes(meta, 0)));
        const unsigned char* value = sqlite3_column_text(meta, 1);
        if (key == "format" && value) format = reinterpret_cast<const char*>(value);
        if (key == "storeCount") counters.storeCount = sqlite3_column_int64(meta, 1);
        if (key == "nextId") storedNextId = sqlite3_column_int64(meta, 1);
        copies = sqlite3_column_int(meta, 2);
        counters.nextId = std::max(storedNextId, sqlite3_column_int64(meta, 3) + 1);
      });
  if (format != kFormat && format != kEarlierFormat) {
    if (!holdsOurTables()) throw new RKException(GvString("Not a repository file: " + path_));
    damaged_ = true;
    refuse("the repository file is damaged (its format mark cannot be read); it was left as it is");
  }
  checkHeader();
  bool changed = format == kEarlierFormat || copies != static_cast<int>(std::size(kCopyNames));
  if (format == kEarlierFormat) {
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    convertEarlierLayout();
  } else if (changed) {
    addCopies();
  }
  loadNames();
  // A conversion or the copies' making ended the read: another process may have stored since.
  openingCounters_ = changed ? this->counters() : counters;
}

// Whether the file has the tables of a repository file, whatever its format mark says.
bool YvSqliteStore::holdsOurTables() {
  sqlite3_stmt* tables = nullptr;
  int found = 0;
  if (sqlite3_prepare_v2(
          db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('meta', 'objects')", -1,
          &tables, nullptr) == SQLITE_OK &&
      sqlite3_step(tables) == SQLITE_ROW)
    found = sqlite3_column_int(tables, 0);
  sqlite3_finalize(tables);
  return found == 2;
}

// A file an earlier version made has no copies of the indexes: they are made once, when the file
// may be written. A read-only one is read with its indexes unchecked.
void YvSqliteStore::addCopies() {
  if (!readOnlyReason_.empty()) {
    copies_ = false;
    return;
  }
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  begin();
  try {
    if (sqlite3_exec(db_, kCopies, nullptr, nullptr, nullptr) != SQLITE_OK)
      fail("Adding the indexes' copies");
    commit();
  } catch (...) {
    rollback();
    throw;
  }
}

// A quick check of the file as a whole: the size the header gives against the file's, and the
// structure of the meta table, whose index a store's counters are written through. The names and
// everything else are checked as they are read (the names whole, from their table and their index).
void YvSqliteStore::checkHeader() {
  unsigned char header[100] = {};
  sqlite3_int64 bytes = -1;
  // Read through the connection's own file: no other opening of it is needed.
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
      file->pMethods) {
    // A header that cannot be read whole leaves the size unjudged: the reads that follow tell why.
    if (file->pMethods->xRead(file, header, sizeof header, 0) == SQLITE_OK &&
        file->pMethods->xFileSize(file, &bytes) != SQLITE_OK)
      bytes = -1;
  }
  auto word = [&header](int at) {
    return (static_cast<unsigned long>(header[at]) << 24) |
           (static_cast<unsigned long>(header[at + 1]) << 16) |
           (static_cast<unsigned long>(header[at + 2]) << 8) | header[at + 3];
  };
  unsigned long pageSize = (static_cast<unsigned long>(header[16]) << 8) | header[17];
  if (pageSize == 1) pageSize = 65536;
  // The header's page count holds only when the change counter matches the number it was valid for.
  if (bytes >= 0 && pageSize != 0 && word(24) == word(92) &&
      word(28) * pageSize != static_cast<unsigned long>(bytes)) {
    damaged_ = true;
    refuse("the repository file is damaged (its size does not match its header); it was left as it is");
  }
  sqlite3_stmt* check = nullptr;
  int result = sqlite3_prepare_v2(db_, "PRAGMA quick_check(meta)", -1, &check, nullptr);
  std::string verdict;
  if (result == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  if (verdict != "ok") {
    damaged_ = true;
    refuse("the repository file is damaged (" +
           (verdict.empty() ? std::string(sqlite3_errmsg(db_)) : verdict) + "); it was left as it is");
  }
}

// A file of the earlier layout (a row for every attribute and for every relation member) is
// rewritten once into this one, in one transaction.
void YvSqliteStore::convertEarlierLayout() {
  if (!readOnlyReason_.empty())
    refuse("the repository file is in an earlier layout and cannot be converted: " + readOnlyReason_);
  begin();
  try {
    for (const char* sql :
         {"ALTER TABLE objects RENAME TO earlier_objects",
          "ALTER TABLE attributes RENAME TO earlier_attributes",
          "ALTER TABLE relations RENAME TO earlier_relations", "DROP INDEX IF EXISTS relations_by_target"}) {
      if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("Converting the repository file");
    }
    for (const char* sql : {kObjectSchema, kCopies}) {
      if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("Converting the repository file");
    }
    std::map<long long, std::string> classes;
    {
      Statement all(*this, "SELECT id, class FROM earlier_objects");
      while (all.step()) classes[all.integer(0)] = all.text(1);
    }
    Statement objects(*this,
                      "SELECT id, class, full_name, version, last_update FROM earlier_objects ORDER BY id");
    Statement attributes(*this, "SELECT name, value FROM earlier_attributes WHERE object = ?1");
    Statement relations(
        *this, "SELECT name, target FROM earlier_relations WHERE object = ?1 ORDER BY name, position");
    long long converted = 0;
    while (objects.step()) {
      YvObjectImage image;
      image.id = objects.integer(0);
      image.className = objects.text(1);
      image.fullName = objects.text(2);
      image.versionString = objects.text(3);
      image.lastUpdate = objects.text(4);
      image.revision = 1;
      attributes.bind(1, image.id);
      while (attributes.step()) image.attributes[attributes.text(0)] = attributes.text(1);
      attributes.reset();
      relations.bind(1, image.id);
      while (relations.step()) {
        auto target = classes.find(relations.integer(1));
        if (target != classes.end())
          image.relations[relations.text(0)].push_back({target->first, target->second});
      }
      relations.reset();
      write(YvObjectRow::of(image));
      ++converted;
    }
    objects.reset();
    for (const char* sql :
         {"DROP TABLE earlier_objects", "DROP TABLE earlier_attributes", "DROP TABLE earlier_relations"}) {
      if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("Converting the repository file");
    }
    Statement::Use mark(statement("INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)"));
    mark->bind(1, std::string("format")).bind(2, std::string(kFormat)).run();
    commit();
    openingNote_ = path_ + " was converted from the earlier repository layout (" + std::to_string(converted) +
                   " objects)";
  } catch (...) {
    rollback();
    throw;
  }
}

// ---- names ----

// Reads the names, those other processes added since among them. The names are read twice, from
// their table and from its unique index, which must agree: a text changed or lost on a page of one
// of them is told. A name once read is never replaced: rows being read and the caches view its text.
void YvSqliteStore::loadNames() {
  OneState reading(*this);
  using Named = std::pair<long long, std::string>;
  auto all = [this](const char* sql) {
    std::vector<Named> named;
    Statement::Use rows(statement(sql));
    while (rows->step()) named.emplace_back(rows->integer(0), rows->text(1));
    std::sort(named.begin(), named.end());
    return named;
  };
  std::vector<Named> inTable = all("SELECT id, text FROM names NOT INDEXED");
  if (all("SELECT id, text FROM names INDEXED BY sqlite_autoindex_names_1") != inTable)
    damage("its names do not agree with their index");
  for (auto& [id, text] : inTable) {
    auto [at, added] = names_.try_emplace(id, std::move(text));
    if (!added) {
      if (at->second != text) damage("the name " + std::to_string(id) + " is not the one read before");
      continue;
    }
    if (!nameIds_.try_emplace(at->second, id).second) damage("two names have one text");
  }
}

std::optional<long long> YvSqliteStore::knownNameId(std::string_view text) const {
  // Every attribute of every row written is looked up by its name: a few dozen names, each held at
  // a place its length and letters give, are told without hashing the whole text.
  RecentName& recent = recentNames_[YvTextHash::letters(text) % recentNames_.size()];
  if (recent.id != 0 && recent.text == text) return recent.id;
  auto found = nameIds_.find(text);
  if (found == nameIds_.end()) return std::nullopt;
  recent = {found->first, found->second};
  return found->second;
}

long long YvSqliteStore::nameId(std::string_view text) {
  if (auto known = knownNameId(text)) return *known;
  // Inside the store's transaction: another process may have added names since we read them. Once
  // read in the transaction, the file holds no name we do not know.
  if (!namesReadInTransaction_) {
    loadNames();
    namesReadInTransaction_ = true;
    if (auto known = knownNameId(text)) return *known;
  }
  Statement::Use add(statement("INSERT INTO names(text) VALUES(?1)"));
  add->bind(1, text).run();
  long long id = sqlite3_last_insert_rowid(db_);
  auto at = names_.try_emplace(id, text).first;
  nameIds_.try_emplace(at->second, id);
  namesAddedInTransaction_.insert(std::string(text));
  return id;
}

long long YvSqliteStore::nameId(LastName& last, std::string_view text) {
  if (last.id != 0 && last.text == text) return last.id;
  last.id = nameId(text);
  last.text.assign(text);
  return last.id;
}

const std::string& YvSqliteStore::nameText(long long id) {
  // Every attribute of every row read names its name: the first few thousand are at hand.
  constexpr long long atHand = 4096;
  if (id >= 0 && id < static_cast<long long>(nameAt_.size()) && nameAt_[static_cast<std::size_t>(id)])
    return *nameAt_[static_cast<std::size_t>(id)];
  auto found = names_.find(id);
  if (found == names_.end()) {
    loadNames();  // another process added names since
    found = names_.find(id);
  }
  if (found == names_.end()) damage("an object names an unknown class or attribute");
  if (id >= 0 && id < atHand) {
    if (id >= static_cast<long long>(nameAt_.size())) nameAt_.resize(static_cast<std::size_t>(id) + 1);
    nameAt_[static_cast<std::size_t>(id)] = &found->second;
  }
  return found->second;
}

// ---- reading ----

// The row's texts stay where the statement and the names hold them: the row is valid until the
// statement steps on.
void YvSqliteStore::rowFrom(Statement& statement, YvObjectRow& row) {
  row.clear();
  row.id = statement.integer(0);
  long long classId = statement.integer(1);
  row.className = nameText(classId);
  row.fullName = statement.bytes(2);
  long long versionId = statement.integer(3);
  row.versionString = nameText(versionId);
  row.lastUpdate = statement.bytes(4);
  row.revision = statement.integer(5);
  std::string_view body = statement.bytes(6);

  YvRowCoding::Fields fields{row.id, classId, row.fullName, versionId, row.lastUpdate, row.revision};
  auto text = [this](long long id) -> const std::string& { return nameText(id); };
  if (!YvRowCoding::unpack(body, fields, text, row))
    damage("object " + std::to_string(row.id) + " does not read back as stored");
}

std::optional<YvObjectImage> YvSqliteStore::read(long long id, std::string_view className) {
  insertPending();
  OneState reading(*this);
  {
    Statement::Use statement(this->statement(kRowsById));
    statement->bind(1, id).bind(2, id);
    if (statement->step()) {
      YvObjectRow row;
      rowFrom(*statement, row);
      return row.image();
    }
  }
  if (listedInIndexes(id, className))
    damage("object " + std::to_string(id) + " is listed by its class but not found");
  return std::nullopt;
}

// Whether an index of the class lists the object. Every object of a class is looked through: this
// is asked only of an object that was not found.
bool YvSqliteStore::listedInIndexes(long long id, std::string_view className) {
  auto classId = className.empty() ? std::nullopt : knownNameId(className);
  if (!classId) return false;
  auto listedBy = [&](const char* sql) {
    Statement::Use listed(statement(sql));
    listed->bind(1, *classId).bind(2, id);
    return listed->step();
  };
  return listedBy("SELECT 1 FROM objects INDEXED BY objects_by_name WHERE class = ?1 AND id = ?2") ||
         (copies_ &&
          listedBy("SELECT 1 FROM objects INDEXED BY objects_by_name_copy WHERE class = ?1 AND id = ?2"));
}

void YvSqliteStore::readRange(long long first, long long last, const RowReader& reader) {
  insertPending();
  Statement::Use rows(statement(kRowsById));
  rows->bind(1, first).bind(2, last);
  YvObjectRow row;
  long long before = first - 1;
  while (rows->step()) {
    rowFrom(*rows, row);
    // Rows out of their order are rows of a page that lies where another should.
    if (row.id <= before || row.id > last) damage("its objects are out of their order");
    before = row.id;
    reader(row);
  }
}

void YvSqliteStore::readClass(const std::string& className, const RowReader& reader) {
  namesOfClass(className, std::string(), reader);
}

// The index by class and name is read beside its copy, one entry of each at a time: both must list
// the same objects in the same order. The rows' own check sums cover their class and name.
void YvSqliteStore::namesOfClass(const std::string& className, const std::string& prefix,
                                 const RowReader& reader) {
  auto classId = knownNameId(className);
  if (!classId) return;
  // Only rows of the class whose names start so answer: the others may wait for their full batches
  // (an import asks after each table's name before it makes the table).
  auto answers = [&](const PendingRow& pending) {
    return pending.classId == *classId &&
           std::string_view(pending.fullName).substr(0, prefix.size()) == prefix;
  };
  if (std::any_of(pendingRows_.begin(), pendingRows_.begin() + static_cast<long>(pendingRowCount_), answers))
    insertPendingRows();
  OneState reading(*this);
  Statement::Use rows(
      statement("SELECT id, class, name, version, last_update, revision, body FROM objects INDEXED BY "
                "objects_by_name WHERE class = ?1 AND name >= ?2 ORDER BY class, name, id"));
  rows->bind(1, *classId).bind(2, prefix);
  std::optional<Statement::Use> copy;
  if (copies_) {
    copy.emplace(
        statement("SELECT id, name FROM objects INDEXED BY objects_by_name_copy WHERE class = ?1 AND "
                  "name >= ?2 ORDER BY class, name, id"));
    (*copy)->bind(1, *classId).bind(2, prefix);
  }
  auto named = [&prefix](std::string_view name) { return name.substr(0, prefix.size()) == prefix; };
  YvObjectRow row;
  for (;;) {
    bool more = rows->step() && named(rows->bytes(2));
    if (more) rowFrom(*rows, row);
    if (copy) {
      bool listed = (*copy)->step() && named((*copy)->bytes(1));
      if (listed != more || (more && ((*copy)->integer(0) != row.id || (*copy)->bytes(1) != row.fullName)))
        damage("its index of objects by class and name does not agree with its copy");
    }
    if (!more) return;
    reader(row);
  }
}

// The links are read beside their copy: both must list the same holders (a holder not found is
// missing beside the copy's), and each must hold the target.
void YvSqliteStore::referrers(long long target, const std::string& relation, const RowReader& reader) {
  insertPending();
  auto relationId = knownNameId(relation);
  if (!relationId) return;
  OneState reading(*this);
  // The links' own key is named, so that they answer and not their copy.
  Statement::Use rows(
      statement("SELECT objects.id, objects.class, objects.name, objects.version, objects.last_update,"
                " objects.revision, objects.body, links.source"
                " FROM links INDEXED BY sqlite_autoindex_links_1 JOIN objects ON objects.id = links.source"
                " WHERE links.target = ?1 AND links.relation = ?2 ORDER BY links.source"));
  rows->bind(1, target).bind(2, *relationId);
  std::optional<Statement::Use> copy;
  if (copies_) {
    copy.emplace(
        statement("SELECT source FROM links INDEXED BY links_copy"
                  " WHERE target = ?1 AND relation = ?2 ORDER BY source"));
    (*copy)->bind(1, target).bind(2, *relationId);
  }
  std::string what = "its links to object " + std::to_string(target);
  YvObjectRow row;
  for (;;) {
    bool more = rows->step();
    if (copy && ((*copy)->step() != more || (more && (*copy)->integer(0) != rows->integer(7))))
      damage(what + " do not agree with their copy");
    if (!more) return;
    rowFrom(*rows, row);
    bool holds = std::any_of(row.members.begin(), row.members.end(), [&](const YvObjectRow::Member& member) {
      return member.id == target && member.relation == relation;
    });
    if (!holds) damage(what + " name an object that does not hold it");
    reader(row);
  }
}

// The counters' rows and the highest id: a scan of the one page of meta is cheaper than a look-up
// of each counter by its key.
YvCounters YvSqliteStore::counters() {
  insertPending();
  YvCounters counters;
  long long storedNextId = 0, highestId = 0;
  Statement::Use rows(
      statement("SELECT key, value FROM meta UNION ALL SELECT NULL, COALESCE(MAX(id), 0) FROM objects"));
  while (rows->step()) {
    std::string_view key = rows->bytes(0);
    if (key == "storeCount") counters.storeCount = rows->integer(1);
    if (key == "nextId") storedNextId = rows->integer(1);
    if (key.empty()) highestId = rows->integer(1);
  }
  counters.nextId = std::max(storedNextId, highestId + 1);
  return counters;
}

// ---- writing ----

// Scopes of reading nest: the outermost one that began the read ends it.
void YvSqliteStore::beginReading() {
  if (readingDepth_++ != 0 || inTransaction_ || sqlite3_get_autocommit(db_) == 0) return;
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
    --readingDepth_;
    fail("Starting to read");
  }
  beganReading_ = true;
}

void YvSqliteStore::endReading() noexcept {
  if (readingDepth_ == 0 || --readingDepth_ != 0 || !beganReading_) return;
  beganReading_ = false;
  if (!inTransaction_ && sqlite3_get_autocommit(db_) == 0)
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

void YvSqliteStore::begin() {
  if (damaged_) refuse("the repository file is damaged; nothing is written into it");
  if (!readOnlyReason_.empty()) reopenIfWritable();
  if (!readOnlyReason_.empty()) refuse(readOnlyReason_);
  if (inTransaction_) refuse("a store is already running");
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) fail("Starting a store");
  inTransaction_ = true;
  namesReadInTransaction_ = false;
  namesAddedInTransaction_.clear();
}

// A file opened read-only is opened again for writing once its permissions allow it: the refused
// store told the person to store again when the cause is gone.
void YvSqliteStore::reopenIfWritable() {
  if (inTransaction_ || sqlite3_get_autocommit(db_) == 0) return;
  if (!readOnlyReason(path_, true).empty()) return;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | kOpenThreading, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  statements_.clear();
  sqlite3_close(db_);
  db_ = db;
  sqlite3_extended_result_codes(db_, 1);
  setLockWait(lockWait_);
  readOnlyReason_.clear();
}

std::optional<long long> YvSqliteStore::revisionOf(long long id) {
  insertPending();
  Statement::Use row(statement("SELECT revision FROM objects WHERE id = ?1"));
  row->bind(1, id);
  if (!row->step()) return std::nullopt;
  return row->integer(0);
}

void YvSqliteStore::link(long long target, long long relation, long long source, bool add) {
  Statement::Use change(
      statement(add ? "INSERT OR IGNORE INTO links(target, relation, source) VALUES(?1, ?2, ?3)"
                    : "DELETE FROM links WHERE target = ?1 AND relation = ?2 AND source = ?3"));
  change->bind(1, target).bind(2, relation).bind(3, source).run();
}

namespace {
// Whether two names are the same, eight bytes at a time: a row's names are short, and each is
// matched against the one at its place in the row before, where a library call costs more than
// the comparison.
inline bool sameName(std::string_view one, std::string_view other) {
  std::size_t size = one.size();
  if (size != other.size()) return false;
  constexpr std::size_t word = sizeof(std::uint64_t);
  auto wordAt = [](std::string_view text, std::size_t at) {
    std::uint64_t value;
    std::memcpy(&value, text.data() + at, word);
    return value;
  };
  if (size < word) {
    for (std::size_t i = 0; i < size; ++i)
      if (one[i] != other[i]) return false;
    return true;
  }
  for (std::size_t at = 0; at + word <= size; at += word)
    if (wordAt(one, at) != wordAt(other, at)) return false;
  // The last word, which may overlap the one before.
  return wordAt(one, size - word) == wordAt(other, size - word);
}
}  // namespace

void YvSqliteStore::pack(const YvObjectRow& row, long long classId, long long versionId, std::string& body) {
  YvRowCoding::Fields fields{row.id, classId, row.fullName, versionId, row.lastUpdate, row.revision};
  std::size_t attributes = row.attributes.size();
  auto alike = std::find_if(packedNames_.begin(), packedNames_.end(), [&](const PackedNames& packed) {
    return packed.classId == classId && packed.attributes == attributes;
  });
  if (alike == packedNames_.end())
    alike = packedNames_.insert(packedNames_.end(), PackedNames{classId, attributes, {}});
  auto& names = alike->names;
  std::size_t at = 0;
  // A name is told by the one at its place in the row before, else looked up.
  auto idOf = [this, &names, &at](std::string_view name) {
    if (at < names.size() && sameName(names[at].first, name)) return names[at++].second;
    return packedNameId(names, at++, name);
  };
  YvRowCoding::pack(row, fields, idOf, body);
}

long long YvSqliteStore::packedNameId(std::vector<std::pair<std::string, long long>>& names, std::size_t at,
                                      std::string_view name) {
  long long id = nameId(name);
  if (at == names.size()) names.emplace_back();
  names[at].first.assign(name);
  names[at].second = id;
  return id;
}

void YvSqliteStore::writeRow(const YvObjectRow& row, RowWrite how) {
  long long classId = nameId(lastClass_, row.className);
  long long versionId = nameId(lastVersion_, row.versionString);
  if (how == RowWrite::fresh) {
    // Inserted with others in one statement: a statement's own cost is most of a small row's. The
    // rows of a statement share their version and last update (those of one store mostly do).
    if (pendingRowCount_ != 0 && (versionId != pendingVersionId_ || row.lastUpdate != pendingLastUpdate_))
      insertPendingRows();
    if (pendingRowCount_ == 0) {
      pendingVersionId_ = versionId;
      pendingLastUpdate_.assign(row.lastUpdate);
    }
    if (pendingRows_.size() == pendingRowCount_) pendingRows_.emplace_back();
    PendingRow& pending = pendingRows_[pendingRowCount_++];
    pending.id = row.id;
    pending.classId = classId;
    pending.fullName.assign(row.fullName);
    pack(row, classId, versionId, pending.body);
    if (pendingRowCount_ == kBatch) insertPendingRows();
    return;
  }
  pack(row, classId, versionId, body_);
  if (how == RowWrite::sameName) {
    // The class and name stay: their indexes need no change, nor their pages a write.
    Statement::Use statement(this->statement(
        "UPDATE objects SET version = ?2, last_update = ?3, revision = ?4, body = ?5 WHERE id = ?1"));
    statement->bind(1, row.id).bind(2, versionId).bind(3, row.lastUpdate).bind(4, row.revision);
    statement->bindBlob(5, body_).run();
    return;
  }
  Statement::Use statement(
      this->statement("INSERT OR REPLACE INTO objects(id, class, name, version, last_update, "
                      "revision, body) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
  statement->bind(1, row.id)
      .bind(2, classId)
      .bind(3, row.fullName)
      .bind(4, versionId)
      .bind(5, row.lastUpdate);
  statement->bind(6, row.revision).bindBlob(7, body_).run();
}

void YvSqliteStore::insertPendingRows() {
  auto bindRow = [](Statement& statement, int at, const PendingRow& row) {
    statement.bind(at + 1, row.id)
        .bind(at + 2, row.classId)
        .bind(at + 3, row.fullName)
        .bindBlob(at + 4, row.body);
  };
  // Rows wait in full batches but for those a read or the end of the transaction finds waiting.
  std::size_t count = pendingRowCount_;
  Statement::Use statement(this->statement(batchedInsert().objects[count - 1].c_str()));
  statement->bind(1, pendingVersionId_).bind(2, pendingLastUpdate_);
  for (std::size_t i = 0; i < count; ++i)
    bindRow(*statement, kSharedRowValues + static_cast<int>(i) * kValuesARow, pendingRows_[i]);
  statement->run();
  pendingRowCount_ = 0;
  // Or-ignore spares the statement a journal of its own; a row it left out would be a lost object.
  if (sqlite3_changes(db_) != static_cast<int>(count))
    refuse("an object was to be stored under an id the repository file holds already");
}

void YvSqliteStore::insertPendingLinks() {
  std::size_t count = pendingLinks_.size();
  Statement::Use statement(this->statement(batchedInsert().links[count - 1].c_str()));
  for (std::size_t i = 0; i < count; ++i) {
    const auto& [target, relation, source] = pendingLinks_[i];
    auto at = static_cast<int>(i) * 3;
    statement->bind(at + 1, target).bind(at + 2, relation).bind(at + 3, source);
  }
  statement->run();
  pendingLinks_.clear();
}

// Everything a statement reads or a transaction ends with sees the rows and links waiting.
void YvSqliteStore::insertPending() {
  if (pendingRowCount_ != 0) insertPendingRows();
  if (!pendingLinks_.empty()) insertPendingLinks();
}

void YvSqliteStore::write(const YvObjectRow& row) {
  if (row.revision == 1) {
    // Stored for the first time, under an id nobody else was given: it has no row and no links yet.
    writeRow(row, RowWrite::fresh);
    for (const YvObjectRow::Member& member : row.members) {
      pendingLinks_.push_back({member.id, nameId(lastRelation_, member.relation), row.id});
      if (pendingLinks_.size() == kBatch) insertPendingLinks();
    }
    return;
  }
  // The links follow the change of the relations: the ones the object no longer holds go. The row
  // as stored is read as a row, not made an image of.
  insertPending();
  std::set<std::pair<long long, long long>> before, after;  // relation name id, target
  bool found = false, sameName = false;
  {
    Statement::Use stored(statement(kRowsById));
    stored->bind(1, row.id).bind(2, row.id);
    if (stored->step()) {
      rowFrom(*stored, storedRow_);
      found = true;
      sameName = storedRow_.className == row.className && storedRow_.fullName == row.fullName;
      for (const YvObjectRow::Member& member : storedRow_.members)
        before.insert({nameId(member.relation), member.id});
    }
  }
  if (!found && listedInIndexes(row.id, row.className))
    damage("object " + std::to_string(row.id) + " is listed by its class but not found");
  for (const YvObjectRow::Member& member : row.members) after.insert({nameId(member.relation), member.id});
  writeRow(row, sameName ? RowWrite::sameName : RowWrite::replaced);
  for (const auto& [relation, target] : before)
    if (after.count({relation, target}) == 0) link(target, relation, row.id, false);
  for (const auto& [relation, target] : after)
    if (before.count({relation, target}) == 0) link(target, relation, row.id, true);
}

void YvSqliteStore::remove(long long id) {
  insertPending();
  auto image = read(id, std::string_view());
  if (!image) return;
  for (const auto& [name, targets] : image->relations) {
    long long relation = nameId(name);
    for (const YvObjectRef& target : targets) link(target.id, relation, id, false);
  }
  std::vector<std::pair<long long, long long>> holders;  // source, relation id
  {
    Statement::Use rows(statement("SELECT source, relation FROM links WHERE target = ?1"));
    rows->bind(1, id);
    while (rows->step()) holders.emplace_back(rows->integer(0), rows->integer(1));
  }
  for (const auto& [source, relationId] : holders) {
    // The holder keeps its revision: taking a deleted object out of it is part of the deletion.
    if (auto holder = read(source, std::string_view())) {
      auto relation = holder->relations.find(nameText(relationId));
      if (relation != holder->relations.end()) {
        std::erase_if(relation->second, [id](const YvObjectRef& target) { return target.id == id; });
        if (relation->second.empty()) holder->relations.erase(relation);
      }
      writeRow(YvObjectRow::of(*holder), RowWrite::replaced);
    }
  }
  {
    Statement::Use unlink(statement("DELETE FROM links WHERE target = ?1"));
    unlink->bind(1, id).run();
  }
  Statement::Use row(statement("DELETE FROM objects WHERE id = ?1"));
  row->bind(1, id).run();
}

// Each counter's row is changed in place: its key, and so the meta table's index, stays. A file
// that has no counters yet gets them.
void YvSqliteStore::setCounters(const YvCounters& counters) {
  auto set = [this](std::string_view key, const std::string& value) {
    {
      Statement::Use counter(statement("UPDATE meta SET value = ?2 WHERE key = ?1"));
      counter->bind(1, key).bind(2, value).run();
    }
    if (sqlite3_changes(db_) != 0) return;
    Statement::Use counter(statement("INSERT INTO meta(key, value) VALUES(?1, ?2)"));
    counter->bind(1, key).bind(2, value).run();
  };
  set("storeCount", std::to_string(counters.storeCount));
  set("nextId", std::to_string(counters.nextId));
}

void YvSqliteStore::commit() {
  insertPending();
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) fail("Ending a store");
  inTransaction_ = false;
  namesAddedInTransaction_.clear();
}

void YvSqliteStore::rollback() noexcept {
  pendingRowCount_ = 0;
  pendingLinks_.clear();
  if (!inTransaction_) return;
  inTransaction_ = false;
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  // Names given out inside the transaction are gone with it.
  if (!namesAddedInTransaction_.empty()) {
    packedNames_.clear();
    lastClass_ = lastVersion_ = lastRelation_ = LastName();
  }
  for (const std::string& text : namesAddedInTransaction_) {
    auto found = nameIds_.find(text);
    if (found == nameIds_.end()) continue;
    names_.erase(found->second);
    nameAt_.clear();
    recentNames_.fill({});
    nameIds_.erase(found);
  }
  namesAddedInTransaction_.clear();
}
