#include "repository/YvSqliteStore.h"

#include <sqlite3.h>

#include <filesystem>

#include "repository/RKException.h"

namespace {
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
  std::string text = what;
  if (db) text += ": " + std::string(sqlite3_errmsg(db));
  throw new RKException(GvString(text));
}

// One prepared statement; values are bound by position, starting at 1.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) fail(db, "Preparing a statement");
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, long long value) {
    check(sqlite3_bind_int64(statement_, index, value));
    return *this;
  }
  Statement& bind(int index, const std::string& value) {
    check(
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    return *this;
  }
  // Answers true while a row is available.
  bool step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    fail(db_, "Running a statement");
  }
  void run() {
    while (step()) {
    }
    sqlite3_reset(statement_);
  }
  long long integer(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string text(int column) const {
    const unsigned char* value = sqlite3_column_text(statement_, column);
    int length = sqlite3_column_bytes(statement_, column);
    return value ? std::string(reinterpret_cast<const char*>(value), static_cast<std::size_t>(length))
                 : std::string();
  }

 private:
  void check(int result) {
    if (result != SQLITE_OK) fail(db_, "Binding a value");
  }
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

void execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db, "Running a statement");
}

const char* const kSchema =
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE objects(id INTEGER PRIMARY KEY, class TEXT NOT NULL, full_name TEXT NOT NULL,"
    " version TEXT NOT NULL, last_update TEXT NOT NULL);"
    "CREATE TABLE attributes(object INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY(object, name));"
    "CREATE TABLE relations(object INTEGER NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL,"
    " target INTEGER NOT NULL, PRIMARY KEY(object, name, position));"
    "CREATE INDEX relations_by_target ON relations(target);";

sqlite3* openDatabase(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    std::string text = "Cannot open the repository file " + path;
    if (db) text += ": " + std::string(sqlite3_errmsg(db));
    sqlite3_close(db);
    throw new RKException(GvString(text));
  }
  return db;
}

// Whether an existing file carries our format mark. Reads only, through a read-only connection, so a
// file that is not ours is never changed.
bool isOurs(const std::string& path) {
  sqlite3* db = openDatabase(path, SQLITE_OPEN_READONLY);
  bool ours = false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, "format", -1, SQLITE_STATIC);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const unsigned char* value = sqlite3_column_text(statement, 0);
      ours = value && std::string(reinterpret_cast<const char*>(value)) == YvSqliteStore::kFormat;
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return ours;
}
}  // namespace

std::unique_ptr<YvSqliteStore> YvSqliteStore::open(const std::string& path) {
  std::error_code error;
  bool exists = std::filesystem::exists(path, error);
  if (exists && !isOurs(path)) throw new RKException(GvString("Not a repository file: " + path));

  int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
  sqlite3* db = openDatabase(path, flags);
  std::unique_ptr<YvSqliteStore> store(new YvSqliteStore(db, path));
  if (!exists) {
    execute(db, "BEGIN");
    try {
      execute(db, kSchema);
      Statement mark(db, "INSERT INTO meta(key, value) VALUES(?1, ?2)");
      mark.bind(1, std::string("format")).bind(2, std::string(kFormat)).run();
      execute(db, "COMMIT");
    } catch (RKException*) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
  store->readCounters();
  return store;
}

YvSqliteStore::YvSqliteStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

YvSqliteStore::~YvSqliteStore() {
  sqlite3_close(db_);
}

void YvSqliteStore::readCounters() {
  Statement meta(db_, "SELECT key, value FROM meta");
  while (meta.step()) {
    GvString value(meta.text(1));
    if (meta.text(0) == "storeCount") storeCount_ = value.asInt();
    if (meta.text(0) == "nextId") nextId_ = value.asInt();
  }
  Statement highest(db_, "SELECT COALESCE(MAX(id), 0) FROM objects");
  if (highest.step()) nextId_ = std::max(nextId_, highest.integer(0) + 1);
}

std::vector<YvObjectImage> YvSqliteStore::loadAll() {
  std::vector<YvObjectImage> all;
  Statement ids(db_, "SELECT id FROM objects ORDER BY id");
  while (ids.step()) {
    if (auto image = read(ids.integer(0))) all.push_back(std::move(*image));
  }
  return all;
}

std::optional<YvObjectImage> YvSqliteStore::read(long long id) {
  Statement object(db_, "SELECT class, full_name, version, last_update FROM objects WHERE id = ?1");
  object.bind(1, id);
  if (!object.step()) return std::nullopt;
  YvObjectImage image;
  image.id = id;
  image.className = object.text(0);
  image.fullName = object.text(1);
  image.versionString = object.text(2);
  image.lastUpdate = object.text(3);

  Statement attributes(db_, "SELECT name, value FROM attributes WHERE object = ?1");
  attributes.bind(1, id);
  while (attributes.step()) image.attributes[attributes.text(0)] = attributes.text(1);

  Statement relations(db_, "SELECT name, target FROM relations WHERE object = ?1 ORDER BY name, position");
  relations.bind(1, id);
  while (relations.step()) image.relations[relations.text(0)].push_back(relations.integer(1));
  return image;
}

void YvSqliteStore::commit(const YvCommit& commit) {
  execute(db_, "BEGIN IMMEDIATE");
  try {
    for (long long id : commit.deletes) deleteObject(id);
    for (const YvObjectImage& image : commit.writes) writeImage(image);
    Statement counter(db_, "INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)");
    counter.bind(1, std::string("storeCount")).bind(2, std::to_string(commit.storeNumber)).run();
    counter.bind(1, std::string("nextId")).bind(2, std::to_string(commit.nextId)).run();
    // A simulated failure strikes after the writes, so the rollback really has work to undo.
    if (commit.injectedFailure) throw new RKException(*commit.injectedFailure);
    execute(db_, "COMMIT");
  } catch (RKException*) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  storeCount_ = commit.storeNumber;
  nextId_ = std::max(nextId_, commit.nextId);
}

void YvSqliteStore::writeImage(const YvObjectImage& image) {
  Statement object(db_,
                   "INSERT OR REPLACE INTO objects(id, class, full_name, version, last_update)"
                   " VALUES(?1, ?2, ?3, ?4, ?5)");
  object.bind(1, image.id).bind(2, image.className).bind(3, image.fullName).bind(4, image.versionString);
  object.bind(5, image.lastUpdate).run();

  Statement clearAttributes(db_, "DELETE FROM attributes WHERE object = ?1");
  clearAttributes.bind(1, image.id).run();
  Statement attribute(db_, "INSERT INTO attributes(object, name, value) VALUES(?1, ?2, ?3)");
  for (const auto& [name, value] : image.attributes)
    attribute.bind(1, image.id).bind(2, name).bind(3, value).run();

  Statement clearRelations(db_, "DELETE FROM relations WHERE object = ?1");
  clearRelations.bind(1, image.id).run();
  Statement relation(db_, "INSERT INTO relations(object, name, position, target) VALUES(?1, ?2, ?3, ?4)");
  for (const auto& [name, targets] : image.relations) {
    long long position = 1;
    for (long long target : targets)
      relation.bind(1, image.id).bind(2, name).bind(3, position++).bind(4, target).run();
  }
}

void YvSqliteStore::deleteObject(long long id) {
  for (const char* sql :
       {"DELETE FROM objects WHERE id = ?1", "DELETE FROM attributes WHERE object = ?1",
        "DELETE FROM relations WHERE object = ?1", "DELETE FROM relations WHERE target = ?1"}) {
    Statement statement(db_, sql);
    statement.bind(1, id).run();
  }
}
