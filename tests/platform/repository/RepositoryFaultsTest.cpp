// The repository file under the faults a user's machine gives: a lock another process holds, a
// read-only file or folder, a second writer, a journal a crash left, damaged pages.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRDBSystem.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "support/RepositoryChecks.h"
#include "support/SampleRepository.h"
#include "support/TempFile.h"

namespace {
using namespace std::chrono_literals;

ZEMTable lookup(const GvString& name) {
  std::unique_ptr<ZEMTable> found{
      ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", "SYSADM", "PRODSYS"))};
  return found ? *found : ZEMTable();
}

// The page size of the files SQLite makes here.
constexpr std::size_t pageSize = 4096;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A second process's connection to the file.
class OtherProcess {
 public:
  explicit OtherProcess(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~OtherProcess() { sqlite3_close(db_); }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;
  void run(const char* sql) {
    ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  void run(const std::string& sql) { run(sql.c_str()); }
  // What SQLite answers to a statement, without waiting for a lock.
  int result(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  // The numbers a query answers, one a row.
  std::vector<long long> numbers(const char* sql) {
    std::vector<long long> found;
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &query, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    while (sqlite3_step(query) == SQLITE_ROW) found.push_back(sqlite3_column_int64(query, 0));
    sqlite3_finalize(query);
    return found;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Everything a repository file holds, as text: what the model reads of every object.
std::string everything(YvRepository& repository) {
  std::string text;
  for (const char* className : {"HalvernRDBSystem", "HalvernRCollection", "HalvernTRDTable",
                                "HalvernPersistentRelDef", "HalvernColumnDefinition", "HalvernTRDIndex"}) {
    for (YvHalvernObject* object : repository.objectsOfClass(className)) {
      text += object->getRepositoryKey().getKey().str() + " " + object->getFullName().str() + " " +
              object->lastUpdate().str() + "\n";
      for (const auto& [name, value] : object->attributes()) text += "  " + name + "=" + value + "\n";
      for (const auto& [name, targets] : object->relations()) {
        text += "  " + name + ":";
        for (const YvHalvernObject* target : targets) text += " " + target->getFullName().str();
        text += "\n";
      }
    }
  }
  return text;
}

class RepositoryFaults : public testing::Test {
 protected:
  void TearDown() override { YvRepository::resetCurrent(); }
  // A file of small tables (three columns, or twelve when wide), the first with an index; the
  // sample's repository stays current.
  void makeFile(const std::string& path, int tables = 3, bool wide = false) {
    SampleRepository sample(path);
    for (int i = 1; i <= tables; ++i) {
      ZEMTable table =
          sample.table("T" + std::to_string(i), {{"C1"}, {"C2", ZEMColumnEnum::VARCHAR, 20}, {"C3"}});
      for (int column = 4; wide && column <= 12; ++column) ZEMColumn("C" + std::to_string(column), table);
      if (wide) YvRepository::current().store(table.getCacheObject());
    }
    ZEMTable first = lookup("T1");
    sample.index(first, "T1IX", {"C1"});
  }
  void reopen(std::chrono::milliseconds lockWait = 100ms) {
    YvRepository::setCurrent(YvRepository::openFile(file.path(), lockWait));
  }

  TempFile file;
};
}  // namespace

TEST_F(RepositoryFaults, StoreWaitsForALockThenFailsAndWorksOnceItIsGone) {
  makeFile(file.path());
  reopen();
  ZEMTable table = lookup("T1");
  ZEMColumn added("C4", table);
  OtherProcess other(file.path());
  other.run("BEGIN IMMEDIATE");
  std::string bytes = file.contents();

  GvString reason = repositoryFailure([&] { YvRepository::current().store(table.getCacheObject()); });
  EXPECT_TRUE(reason.includes("locked by another process")) << reason;
  EXPECT_TRUE(file.contents() == bytes);
  EXPECT_TRUE(added.getCacheObject()->isChanged() || !added.getCacheObject()->isStored())
      << "the edit is kept";

  other.run("ROLLBACK");
  YvRepository::current().store(table.getCacheObject());
  reopen();
  EXPECT_EQ(columnNames(lookup("T1")), (std::vector<GvString>{"C1", "C2", "C3", "C4"}));
}

TEST_F(RepositoryFaults, ReadOnlyFileOrFolderOpensForReadingAndItsStoresSayWhy) {
  TempFile folderName;
  std::filesystem::path folder = folderName.path() + ".d";
  std::filesystem::create_directory(folder);
  std::string inFolder = (folder / "repository.qdr").string();
  makeFile(file.path());
  makeFile(inFolder);
  YvRepository::resetCurrent();
  struct Case {
    std::string path;
    std::string locked;
    const char* reason;
  } cases[] = {{file.path(), file.path(), "the repository file is read-only"},
               {inFolder, folder.string(), "the folder of the repository file is read-only"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    struct stat before {};
    ::stat(c.locked.c_str(), &before);
    ::chmod(c.locked.c_str(), before.st_mode & ~0222);
    {
      YvRepository::setCurrent(YvRepository::openFile(c.path, 100ms));
      ZEMTable table = lookup("T2");
      ASSERT_FALSE(table.isNull());
      EXPECT_EQ(columnNames(table).size(), 3u);
      table.set_Component("CHANGED");
      GvString reason = repositoryFailure([&] { YvRepository::current().store(table.getCacheObject()); });
      EXPECT_TRUE(reason.includes(c.reason)) << reason;
      EXPECT_EQ(table.get_Component(), "CHANGED");
      YvRepository::resetCurrent();
    }
    ::chmod(c.locked.c_str(), before.st_mode);
  }
  std::filesystem::remove_all(folder);
}

// Two repository objects on one file stand for two processes.
TEST_F(RepositoryFaults, SecondWriterIsRefusedAndTheCountersStayRight) {
  makeFile(file.path());
  YvRepository::resetCurrent();
  auto first = YvRepository::openFile(file.path(), 100ms);
  auto second = YvRepository::openFile(file.path(), 100ms);
  long long stores = first->storeCount();
  auto tableIn = [](YvRepository& repository, const char* name) {
    return repository.objectsNamed(YvRTRDTable::kClassName, GvString("SYSADM.") + name).front();
  };
  // Both read T1 (and the second T2), then each adds a column: the new columns get the same id.
  YvHalvernObject* firstT1 = tableIn(*first, "T1");
  YvHalvernObject* secondT1 = tableIn(*second, "T1");
  YvHalvernObject* secondT2 = tableIn(*second, "T2");
  EXPECT_EQ(secondT1->attributeText("component"), "");
  firstT1->setAttribute("component", "FIRST");
  YvHalvernObject* firstColumn = first->create(YvRColumnDefinition::kClassName, firstT1->versionString());
  static_cast<YvRColumnDefinition*>(firstColumn)->_set_columnName("FROMFIRST");
  firstT1->addRelated("pExtraColumn", firstColumn);
  YvHalvernObject* secondColumn = second->create(YvRColumnDefinition::kClassName, secondT2->versionString());
  static_cast<YvRColumnDefinition*>(secondColumn)->_set_columnName("FROMSECOND");
  secondT2->addRelated("pExtraColumn", secondColumn);
  EXPECT_EQ(firstColumn->id(), secondColumn->id());

  first->store(firstT1);
  secondT1->setAttribute("component", "SECOND");
  std::string bytes = bytesOf(file.path());
  GvString refusal = repositoryFailure([&] {
    second->store(std::vector<YvHalvernObject*>{secondT2, secondT1});
  });
  EXPECT_TRUE(refusal.includes("SYSADM.T1") && refusal.includes("changed by another process")) << refusal;
  EXPECT_TRUE(bytesOf(file.path()) == bytes) << "nothing of that store is written, not even T2";

  second->store(secondT2);
  EXPECT_NE(secondColumn->id(), firstColumn->id()) << "the second writer's new column took a free id";
  EXPECT_EQ(secondT2->lastUpdate(), GvString::number(stores + 2));

  auto fresh = YvRepository::openFile(file.path());
  EXPECT_EQ(fresh->storeCount(), stores + 2);
  EXPECT_EQ(tableIn(*fresh, "T1")->attributeText("component"), "FIRST");
  EXPECT_EQ(tableIn(*fresh, "T1")->firstRelated("pExtraColumn")->getFullName(), "FROMFIRST");
  EXPECT_EQ(tableIn(*fresh, "T2")->firstRelated("pExtraColumn")->getFullName(), "FROMSECOND");
}

// A name another process added is read while the row being read still views the names read before;
// those stay where they were. A store that uses a name another process added finds it in the file.
TEST_F(RepositoryFaults, NamesAnotherProcessAddedAreReadBesideTheOnesInUse) {
  makeFile(file.path());
  YvRepository::resetCurrent();
  auto reader = YvRepository::openFile(file.path(), 100ms);
  auto writer = YvRepository::openFile(file.path(), 100ms);
  std::vector<YvHalvernObject*> columns = writer->objectsOfClass(YvRColumnDefinition::kClassName);
  ASSERT_FALSE(columns.empty());
  // Longer than a text holds in itself, as the class name the row views before it is.
  const char* added = "zRemarkOfAnotherProcess";
  columns.front()->setAttribute(added, "NOTED");
  writer->store(columns.front());

  std::vector<YvHalvernObject*> read = reader->objectsOfClass(YvRColumnDefinition::kClassName);
  ASSERT_EQ(read.size(), columns.size());
  EXPECT_EQ(read.front()->attributeText(added), "NOTED");
  EXPECT_EQ(read.front()->getFullName(), columns.front()->getFullName());
  EXPECT_EQ(read.back()->attributeText(added), "");

  const char* addedLater = "zSecondRemarkOfAnotherProcess";
  columns.front()->setAttribute(addedLater, "LATER");
  writer->store(columns.front());
  read.back()->setAttribute(addedLater, "ALSO");
  reader->store(read.back());
  auto fresh = YvRepository::openFile(file.path(), 100ms);
  std::vector<YvHalvernObject*> stored = fresh->objectsOfClass(YvRColumnDefinition::kClassName);
  EXPECT_EQ(stored.front()->attributeText(addedLater), "LATER");
  EXPECT_EQ(stored.back()->attributeText(addedLater), "ALSO");
}

// The dump reads what is stored through the run's own store: damage it finds refuses the run's
// stores, of whatever table.
TEST_F(RepositoryFaults, DamageAReadOfTheStoredStateFindsRefusesTheStoresOfTheRun) {
  makeFile(file.path(), 40, true);
  YvRepository::resetCurrent();
  std::vector<long long> index = OtherProcess(file.path())
                                     .numbers(
                                         "SELECT pageno FROM dbstat WHERE name = 'objects_by_name' AND "
                                         "pagetype = 'leaf'");
  ASSERT_FALSE(index.empty());
  std::string damaged = file.contents();
  std::fill_n(damaged.begin() + static_cast<long>((index.back() - 1) * pageSize) + 8, 16, '\xff');
  file.write(damaged);

  YvRepository::setCurrent(YvRepository::openFile(file.path(), 100ms));
  ZEMTable table = lookup("T1");
  table.set_Component("EDITED");
  GvString told = repositoryFailure([] { everything(*YvRepository::current().storedState()); });
  EXPECT_TRUE(told.includes("damaged")) << told;
  GvString refusal = repositoryFailure([&] { YvRepository::current().store(table.getCacheObject()); });
  EXPECT_TRUE(refusal.includes("damaged")) << refusal;
  EXPECT_TRUE(file.contents() == damaged) << "left as it is";
}

TEST_F(RepositoryFaults, FileABusyProcessHoldsIsWaitedForThenRefused) {
  makeFile(file.path());
  YvRepository::resetCurrent();
  OtherProcess other(file.path());
  other.run("BEGIN EXCLUSIVE");
  GvString reason = repositoryFailure([&] { YvRepository::openFile(file.path(), 100ms); });
  EXPECT_TRUE(reason.includes("busy")) << reason;
  other.run("ROLLBACK");
  reopen();
  EXPECT_FALSE(lookup("T1").isNull());
}

// The reads of a scope see one state of the file until the outermost scope ends: a table found by
// name inside it (a scope of its own) does not let another process store in between.
TEST_F(RepositoryFaults, ReadsOfAScopeHoldOneStateUntilTheOutermostScopeEnds) {
  makeFile(file.path());
  reopen();
  OtherProcess other(file.path());
  const char* store = "UPDATE meta SET value = value WHERE key = 'format'";
  {
    YvRepository::ReadScope reading(YvRepository::current());
    EXPECT_FALSE(lookup("T1").isNull());
    EXPECT_EQ(other.result(store), SQLITE_BUSY);
    EXPECT_FALSE(lookup("T2").isNull());
  }
  EXPECT_EQ(other.result(store), SQLITE_OK);
}

// A file longer than its header says (pages added after it was written) is refused at open, as
// damaged, and left as it is.
TEST_F(RepositoryFaults, FileLongerThanItsHeaderSaysIsRefusedAsDamaged) {
  makeFile(file.path());
  YvRepository::resetCurrent();
  std::string grown = bytesOf(file.path()) + std::string(pageSize, '\0');
  file.write(grown);
  GvString reason = repositoryFailure([&] { YvRepository::openFile(file.path(), 100ms); });
  EXPECT_TRUE(reason.includes("its size does not match its header")) << reason;
  EXPECT_TRUE(file.contents() == grown) << "left as it is";
}

// A store killed half-way leaves the file mixed and its journal beside it, as SQLite leaves them.
TEST_F(RepositoryFaults, JournalOfAKilledStoreIsRolledBackOnOpen) {
  makeFile(file.path(), 60);
  YvRepository::resetCurrent();
  std::string before;
  {
    YvRepository::setCurrent(YvRepository::openFile(file.path()));
    before = everything(YvRepository::current());
    YvRepository::resetCurrent();
  }
  TempFile crashed;
  {
    OtherProcess killed(file.path());
    // A small cache makes the store write pages into the file before it commits.
    killed.run("PRAGMA cache_size = 2; BEGIN IMMEDIATE; UPDATE objects SET name = name || ' (half stored)';");
    std::filesystem::copy_file(file.path(), crashed.path());
    std::filesystem::copy_file(file.path() + "-journal", crashed.path() + "-journal");
    killed.run("ROLLBACK");
  }
  ASSERT_TRUE(bytesOf(crashed.path()) != bytesOf(file.path())) << "the copy is a mixed file";

  YvRepository::setCurrent(YvRepository::openFile(crashed.path()));
  EXPECT_EQ(everything(YvRepository::current()), before);
  EXPECT_FALSE(std::filesystem::exists(crashed.path() + "-journal"));
  ZEMTable table = lookup("T7");
  table.set_Component("AFTER");
  YvRepository::current().store(table.getCacheObject());
}

namespace {
// What a person reads of a repository file, as text: the tables found by name, the collections of
// each system and the tables of each collection as the file's links give them, then everything
// (every object of every class, its attributes and relations).
std::string readAll(YvRepository& repository, const std::vector<std::string>& tableNames) {
  std::string text;
  auto line = [&text](const char* what, const std::vector<YvHalvernObject*>& objects) {
    text += what;
    for (const YvHalvernObject* object : objects) text += " " + object->getRepositoryKey().getKey().str();
    text += "\n";
  };
  for (const std::string& name : tableNames)
    line("named", repository.objectsNamed(YvRTRDTable::kClassName, GvString(name)));
  for (YvHalvernObject* system : repository.objectsOfClass(YvRDBSystem::kClassName)) {
    line("on system", repository.referrersOf(system, YvRCollection::kOnSystem));
    for (YvHalvernObject* collection : repository.referrersOf(system, YvRCollection::kOnSystem))
      line("in collection", repository.referrersOf(collection, YvRTRDTable::kInCollection));
  }
  return text + everything(repository);
}

// The first line where `read` differs from `stored`.
std::string firstDifference(const std::string& read, const std::string& stored) {
  std::size_t at = std::mismatch(read.begin(), read.end(), stored.begin(), stored.end()).first - read.begin();
  std::size_t from = read.rfind('\n', at == 0 ? 0 : at - 1);
  from = from == std::string::npos ? 0 : from + 1;
  return "\"" + read.substr(from, read.find('\n', at) - from) + "\" where the file held \"" +
         stored.substr(from, stored.find('\n', at) - from) + "\"";
}

// A file damaged in one way, and what the damage is.
struct Damaged {
  std::string what;
  std::string bytes;
};

// The kinds of b-tree page, as a page's first byte tells them.
enum PageKind : unsigned char { interiorIndex = 2, interiorTable = 5, leafIndex = 10, leafTable = 13 };
// Where a page's b-tree header starts: the first page holds the file header before it.
std::size_t headerAt(std::size_t page) {
  return page * pageSize + (page == 0 ? 100 : 0);
}

// Every page in turn: its cell pointers overwritten with 0xFF, the page zeroed, one bit flipped in the
// last letter it holds (in a name, on a page of names), swapped with each later page; and the file
// cut short at every page.
std::vector<Damaged> damagedCopies(const std::string& good) {
  std::vector<Damaged> copies;
  std::size_t pages = good.size() / pageSize;
  for (std::size_t page = 0; page < pages; ++page) {
    std::string at = "page " + std::to_string(page + 1);
    auto type = static_cast<unsigned char>(good[headerAt(page)]);
    if (type == interiorIndex || type == interiorTable || type == leafIndex || type == leafTable) {
      std::string bytes = good;
      std::size_t header = headerAt(page);
      std::size_t cells =
          (static_cast<unsigned char>(good[header + 3]) << 8) | static_cast<unsigned char>(good[header + 4]);
      // The cell pointers follow the header: twelve bytes on an interior page, eight on a leaf.
      std::size_t pointers = header + (type == interiorIndex || type == interiorTable ? 12 : 8);
      for (std::size_t i = 0; i < 2 * cells; ++i) bytes[pointers + i] = '\xff';
      copies.push_back({at + ": cell pointers 0xFF", bytes});
    }
    {
      std::string bytes = good;
      std::fill(bytes.begin() + static_cast<long>(headerAt(page)),
                bytes.begin() + static_cast<long>((page + 1) * pageSize), '\0');
      copies.push_back({at + ": zeros", bytes});
    }
    for (std::size_t i = (page + 1) * pageSize; i-- > headerAt(page);) {
      if (!std::isalpha(static_cast<unsigned char>(good[i]))) continue;
      std::string bytes = good;
      bytes[i] = static_cast<char>(bytes[i] ^ 0x01);
      copies.push_back({at + ": a bit of '" + good.substr(i, 1) + "' flipped", bytes});
      break;
    }
    // The first page starts with the file header: swapped away, the file is no database at all.
    for (std::size_t other = page + 1; page > 0 && other < pages; ++other) {
      std::string bytes = good;
      std::swap_ranges(bytes.begin() + static_cast<long>(page * pageSize),
                       bytes.begin() + static_cast<long>((page + 1) * pageSize),
                       bytes.begin() + static_cast<long>(other * pageSize));
      copies.push_back({at + " swapped with page " + std::to_string(other + 1), bytes});
    }
    if (page > 0) {
      copies.push_back({"cut after " + std::to_string(page) + " pages", good.substr(0, page * pageSize)});
      copies.push_back({"cut inside " + at, good.substr(0, page * pageSize + pageSize / 2)});
    }
  }
  return copies;
}
}  // namespace

// However the file is damaged, it is never read as less: opening it or reading it says "damaged" and
// every later store is refused, or (damage in what nothing reads) it reads as it was stored. The
// damaged file is never changed.
TEST_F(RepositoryFaults, DamagedFileIsToldNeverReadAsLessAndLeftAsItIs) {
  // Several pages of objects, of their indexes by name and of links; names enough for pages of
  // their own.
  constexpr int tables = 40;
  makeFile(file.path(), tables, true);
  {
    ZEMTable first = lookup("T1");
    for (int i = 0; i < 300; ++i)
      first.getCacheObject()->setAttribute("zRemarkNumber" + std::to_string(i), "R" + std::to_string(i));
    YvRepository::current().store(first.getCacheObject());
  }
  YvRepository::resetCurrent();
  std::vector<std::string> tableNames;
  for (int i = 1; i <= tables; ++i) tableNames.push_back("SYSADM.T" + std::to_string(i));
  std::string good = bytesOf(file.path());
  ASSERT_EQ(good.size() % pageSize, 0u);
  ASSERT_GT(good.size() / pageSize, 12u);
  std::string stored = readAll(*YvRepository::openFile(file.path()), tableNames);

  int toldAtOpen = 0, toldOnReading = 0;
  for (const Damaged& damaged : damagedCopies(good)) {
    SCOPED_TRACE(damaged.what);
    TempFile copy;
    copy.write(damaged.bytes);
    std::unique_ptr<YvRepository> repository;
    try {
      repository = YvRepository::openFile(copy.path(), 100ms);
    } catch (RKException* failure) {
      std::unique_ptr<RKException> owned(failure);
      EXPECT_TRUE(owned->getText().includes("damaged")) << owned->getText();
      EXPECT_TRUE(copy.contents() == damaged.bytes) << "left as it is";
      ++toldAtOpen;
      continue;
    }
    try {
      std::string read = readAll(*repository, tableNames);
      EXPECT_TRUE(read == stored) << "read without a word of damage: " << firstDifference(read, stored);
    } catch (RKException* failure) {
      std::unique_ptr<RKException> owned(failure);
      EXPECT_TRUE(owned->getText().includes("damaged")) << owned->getText();
      ++toldOnReading;
      GvString refusal =
          repositoryFailure([&] { repository->store(repository->create(YvRTRDTable::kClassName, "V1")); });
      EXPECT_TRUE(refusal.includes("damaged")) << refusal;
    }
    EXPECT_TRUE(copy.contents() == damaged.bytes) << "left as it is";
  }
  EXPECT_GT(toldAtOpen, 0);
  EXPECT_GT(toldOnReading, 0);
}

// Damage that both copies of an index agree on, as no single page gives it: the rows must still
// agree with what the index lists.
TEST_F(RepositoryFaults, WhatTheIndexesListIsCheckedAgainstTheRows) {
  makeFile(file.path());
  long long column = SampleRepository::column(lookup("T1"), "C3").getCacheObject()->id();
  long long system = YvRepository::current().objectsOfClass(YvRDBSystem::kClassName).front()->id();
  YvRepository::resetCurrent();
  struct Case {
    const char* what;
    std::string damage;
    std::function<void(YvRepository&)> read;
  } cases[] = {
      {"a row its class lists is lost",
       // The indexes are hidden from SQLite while the row goes, so they list it still.
       "PRAGMA writable_schema = ON;"
       "CREATE TEMP TABLE kept AS SELECT * FROM sqlite_master WHERE name LIKE 'objects_by_name%';"
       "DELETE FROM sqlite_master WHERE name LIKE 'objects_by_name%';"
       "PRAGMA writable_schema = RESET;"
       "DELETE FROM objects WHERE id = " +
           std::to_string(column) +
           ";"
           "PRAGMA writable_schema = ON;"
           "INSERT INTO sqlite_master SELECT * FROM kept;"
           "PRAGMA writable_schema = RESET;",
       [](YvRepository&) { columnNames(lookup("T1")); }},
      {"a link names an object that does not hold its target",
       "INSERT INTO links(target, relation, source) SELECT " + std::to_string(system) + ", id, " +
           std::to_string(column) + " FROM names WHERE text = 'pOnSystem'",
       [system](YvRepository& repository) {
         repository.referrersOf(repository.objectWithId(system), YvRCollection::kOnSystem);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFile copy;
    copy.write(file.contents());
    OtherProcess(copy.path()).run(c.damage);
    std::string damaged = copy.contents();
    YvRepository::setCurrent(YvRepository::openFile(copy.path(), 100ms));
    GvString told = repositoryFailure([&] { c.read(YvRepository::current()); });
    EXPECT_TRUE(told.includes("damaged")) << told;
    EXPECT_TRUE(copy.contents() == damaged) << "left as it is";
    YvRepository::resetCurrent();
  }
}

// Two pages of objects swapped read as every object, out of their order: the read that meets them
// tells it, and the run stores nothing into the file.
TEST_F(RepositoryFaults, SwappedPagesOfObjectsAreToldByTheReadThatMeetsThem) {
  makeFile(file.path(), 40, true);
  YvRepository::resetCurrent();
  std::vector<long long> leaves = OtherProcess(file.path())
                                      .numbers(
                                          "SELECT pageno FROM dbstat WHERE name = 'objects' AND pagetype = "
                                          "'leaf' ORDER BY path");
  ASSERT_GE(leaves.size(), 2u);
  std::string damaged = file.contents();
  auto first = damaged.begin() + static_cast<long>((leaves[0] - 1) * pageSize);
  std::swap_ranges(first, first + static_cast<long>(pageSize),
                   damaged.begin() + static_cast<long>((leaves[1] - 1) * pageSize));
  file.write(damaged);

  auto repository = YvRepository::openFile(file.path(), 100ms);
  GvString told = repositoryFailure([&] { repository->readEverything(); });
  EXPECT_TRUE(told.includes("damaged")) << told;
  GvString refusal =
      repositoryFailure([&] { repository->store(repository->create(YvRTRDTable::kClassName, "V1")); });
  EXPECT_TRUE(refusal.includes("damaged")) << refusal;
  EXPECT_TRUE(file.contents() == damaged) << "left as it is";
}
