// The file store: round trips through a repository file, failed stores, refused files.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <memory>

#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvSqliteStore.h"
#include "support/EarlierLayout.h"
#include "support/RepositoryChecks.h"
#include "support/SampleRepository.h"
#include "support/TempFile.h"

namespace {
// The table of that name in the current repository (a null handle when there is none).
ZEMTable lookup(const GvString& name, const GvString& collection = "SYSADM",
                const GvString& system = "PRODSYS") {
  std::unique_ptr<ZEMTable> found{
      ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", collection, system))};
  return found ? *found : ZEMTable();
}

class RepositoryFile : public testing::Test {
 protected:
  void TearDown() override { YvRepository::resetCurrent(); }
  // Reads the file again in a fresh repository object, which becomes the current one.
  void reopen() { YvRepository::setCurrent(YvRepository::openFile(file.path())); }

  TempFile file;
};
}  // namespace

TEST_F(RepositoryFile, StoredTableComesBackInAFreshRepository) {
  {
    SampleRepository sample(file.path());
    ZEMTable table =
        sample.table("EMPLOYEE", {{"ID", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                                  {"NAME", ZEMColumnEnum::VARCHAR, 40},
                                  {"SALARY", ZEMColumnEnum::DECIMAL, 0, 9, 2}});
    sample.index(table, "EMPIX", {"NAME"});
    sample.statistics(table, "ID", 1200, "2", "1199");
  }
  reopen();

  ZEMTable table = lookup("EMPLOYEE");
  ASSERT_FALSE(table.isNull());
  EXPECT_EQ(table.get_FullName(), "SYSADM.EMPLOYEE");
  EXPECT_EQ(table.get_RDBSystem().get_Version(), 258);
  EXPECT_EQ(columnNames(table), (std::vector<GvString>{"ID", "NAME", "SALARY"}));
  ZEMColumn salary = SampleRepository::column(table, "SALARY");
  EXPECT_EQ(salary.get_Type(), ZEMColumnEnum::DECIMAL);
  EXPECT_EQ(salary.get_Precision(), 9);
  EXPECT_EQ(salary.get_Scale(), 2);
  EXPECT_EQ(SampleRepository::column(table, "ID").get_Nullable(), ZEMColumnEnum::NotNull);
  EXPECT_TRUE(SampleRepository::column(table, "NAME").isIndexColumn());
  EXPECT_FALSE(SampleRepository::column(table, "ID").isIndexColumn());
  EXPECT_EQ(table.get_ColumnCardinality(SampleRepository::column(table, "ID")), 1200);
  EXPECT_FALSE(table.get_LastUpdate().isEmpty());
}

TEST_F(RepositoryFile, ChangesAndDeletionsReachTheFileOnlyWhenStored) {
  {
    SampleRepository sample(file.path());
    sample.table("DEPT", {{"DEPTNO"}, {"DEPTNAME"}, {"MGRNO"}});
    sample.table("PROJECT", {{"PROJNO"}});
  }
  reopen();
  ZEMTable dept = lookup("DEPT");
  GvString before = dept.get_LastUpdate();
  dept.removeColumn(SampleRepository::column(dept, "DEPTNAME"));
  ZEMColumn location("LOCATION", dept);
  dept.moveColumnBefore(location, SampleRepository::column(dept, "DEPTNO"));
  lookup("PROJECT").deleteFromModel();

  reopen();  // nothing stored: the file still holds the old state
  EXPECT_EQ(columnNames(lookup("DEPT")), (std::vector<GvString>{"DEPTNO", "DEPTNAME", "MGRNO"}));

  dept = lookup("DEPT");
  dept.removeColumn(SampleRepository::column(dept, "DEPTNAME"));
  ZEMColumn again("LOCATION", dept);
  dept.moveColumnBefore(again, SampleRepository::column(dept, "DEPTNO"));
  lookup("PROJECT").deleteFromModel();
  YvRepository::current().store(dept.getCacheObject());

  reopen();
  EXPECT_EQ(columnNames(lookup("DEPT")), (std::vector<GvString>{"LOCATION", "DEPTNO", "MGRNO"}));
  EXPECT_TRUE(lookup("PROJECT").isNull());
  EXPECT_NE(lookup("DEPT").get_LastUpdate(), before);
  EXPECT_TRUE(YvRepository::current().searchByName(YvRColumnDefinition::kClassName, "DEPTNAME")->isEmpty());
}

TEST_F(RepositoryFile, LastUpdateCountsTheStoresOfTheFile) {
  {
    SampleRepository sample(file.path());
    sample.collection();
  }
  reopen();
  long long stores = YvRepository::current().storeCount();
  ZEMAuthorizationID authID;
  {
    std::unique_ptr<ZEMAuthorizationID> found{ZEMAuthorizationID::retrieveByFullName("SYSADM", "PRODSYS")};
    authID = *found;
  }
  ZEMTable table(ZEMTableUOName("", "NEWTAB", "", "", "", "", "SYSADM", "PRODSYS"), authID);
  EXPECT_EQ(table.get_LastUpdate(), "");
  YvRepository::current().store(table.getCacheObject());
  EXPECT_EQ(table.get_LastUpdate(), GvString::number(stores + 1));
  EXPECT_FALSE(table.getCacheObject()->isChanged());
  EXPECT_EQ(authID.getCacheObject()->lastUpdate(),
            GvString::number(stores));  // reached, unchanged, not written

  reopen();
  ZEMTable stored = lookup("NEWTAB");
  EXPECT_EQ(stored.get_LastUpdate(), GvString::number(stores + 1));
  stored.set_Component("PAYROLL");
  YvRepository::current().store(stored.getCacheObject());
  EXPECT_EQ(stored.get_LastUpdate(), GvString::number(stores + 2));
}

TEST_F(RepositoryFile, FailedStoreLeavesFileAndModelAsTheyWere) {
  {
    SampleRepository sample(file.path());
    sample.table("DEPT", {{"DEPTNO"}});
    sample.table("PROJECT", {{"PROJNO"}});
  }
  reopen();
  std::string bytes = file.contents();
  long long stores = YvRepository::current().storeCount();
  ZEMTable dept = lookup("DEPT");
  GvString lastUpdate = dept.get_LastUpdate();
  ZEMColumn added("LOCATION", dept);
  // A name the file has never held: the failed store gives it out, then takes it back.
  added.getCacheObject()->setAttribute("remarkNotYetNamed", "kept");
  lookup("PROJECT").deleteFromModel();

  YvRepository::current().failNext(YvRepository::Operation::store, "disk full");
  EXPECT_EQ(repositoryFailure([&] { YvRepository::current().store(dept.getCacheObject()); }), "disk full");

  EXPECT_EQ(file.contents(), bytes);
  EXPECT_EQ(dept.get_LastUpdate(), lastUpdate);
  EXPECT_TRUE(dept.getCacheObject()->isChanged() || added.getCacheObject()->isChanged());
  EXPECT_EQ(YvRepository::current().pendingDeletions().size(), 1u);

  // The next store succeeds and takes the number the failed one did not use.
  YvRepository::current().store(dept.getCacheObject());
  EXPECT_EQ(dept.get_LastUpdate(), GvString::number(stores + 1));
  EXPECT_TRUE(YvRepository::current().pendingDeletions().empty());
  reopen();
  EXPECT_EQ(columnNames(lookup("DEPT")), (std::vector<GvString>{"DEPTNO", "LOCATION"}));
  EXPECT_EQ(SampleRepository::column(lookup("DEPT"), "LOCATION")
                .getCacheObject()
                ->attributeText("remarkNotYetNamed"),
            "kept");
  EXPECT_TRUE(lookup("PROJECT").isNull());
}

TEST_F(RepositoryFile, FileThatIsNotOursIsRefusedAndUntouched) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"text", "CREATE TABLE objects(id);\nnot a database at all\n"},
      {"empty", ""},
      {"database header only", std::string("SQLite format 3\0", 16) + std::string(84, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    file.write(c.bytes);
    repositoryFailure([&] { YvRepository::openFile(file.path()); });
    EXPECT_EQ(file.contents(), c.bytes);
  }
}

TEST_F(RepositoryFile, ForeignDatabaseIsRefusedAndUntouched) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.path().c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "CREATE TABLE meta(key TEXT, value TEXT); INSERT INTO meta VALUES('format', 'other 1');",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::string bytes = file.contents();

  GvString text = repositoryFailure([&] { YvRepository::openFile(file.path()); });
  EXPECT_TRUE(text.includes("Not a repository file"));
  EXPECT_EQ(file.contents(), bytes);
}

TEST_F(RepositoryFile, UserTextIsStoredAsData) {
  const GvString hostile = "x'); DROP TABLE objects; --";
  {
    SampleRepository sample(file.path());
    ZEMTable table = sample.table("T1", {{"C1"}});
    table.set_AnnotationText(hostile);
    SampleRepository::column(table, "C1").set_Comment(hostile);
    sample.repository().store(table.getCacheObject());
  }
  reopen();
  ZEMTable table = lookup("T1");
  EXPECT_EQ(table.get_AnnotationText(), hostile);
  EXPECT_EQ(SampleRepository::column(table, "C1").get_Comment(), hostile);
}

TEST_F(RepositoryFile, RetrieveThrowsAwayChangesOfTheStoredTree) {
  {
    SampleRepository sample(file.path());
    sample.table("DEPT", {{"DEPTNO"}, {"DEPTNAME"}});
  }
  reopen();
  YvRepository& repository = YvRepository::current();
  ZEMTable dept = lookup("DEPT");
  ZEMColumn deptName = SampleRepository::column(dept, "DEPTNAME");
  dept.set_AnnotationText("changed");
  dept.removeColumn(deptName);
  ZEMColumn added("LOCATION", dept);
  repository.failNext(YvRepository::Operation::store, "locked");
  repositoryFailure([&] { repository.store(dept.getCacheObject()); });

  YvHalvernObject* object = dept.getCacheObject();
  object->deregisterViewType(YvRTRDTable::kClassName);
  EXPECT_EQ(object->status(0), 0);
  repository.retrieve(object, YvRTRDTable::kClassName, object->getRepositoryKey().getVersionString());

  EXPECT_EQ(object->status(0), 1);
  EXPECT_EQ(dept.get_AnnotationText(), "");
  EXPECT_EQ(columnNames(dept), (std::vector<GvString>{"DEPTNO", "DEPTNAME"}));
  EXPECT_FALSE(deptName.isNull());  // the removed column is back, same object
  EXPECT_TRUE(added.isNull());      // the never-stored column is gone
  EXPECT_TRUE(repository.pendingDeletions().empty());
  EXPECT_FALSE(object->isChanged());
}

TEST_F(RepositoryFile, OpeningReadsOnlyWhatIsAskedFor) {
  {
    SampleRepository sample(file.path());
    for (const char* name : {"DEPT", "EMPLOYEE", "PROJECT"})
      sample.table(name, {{"C1"}, {"C2"}, {"C3"}, {"C4"}, {"C5"}, {"C6"}, {"C7"}, {"C8"}});
  }
  reopen();
  YvRepository& repository = YvRepository::current();
  EXPECT_EQ(repository.objectsRead(), 0u);
  ZEMTable dept = lookup("DEPT");
  EXPECT_EQ(columnNames(dept).size(), 8u);
  // The system and the collection (found by name and link: read to check what the file's indexes
  // say), the table, its definition and its eight columns; no other table.
  EXPECT_EQ(repository.objectsRead(), 12u);
  EXPECT_EQ(repository.objectsOfClass(YvRTRDTable::kClassName).size(), 3u);
  EXPECT_EQ(repository.objectsRead(), 14u) << "listing tables reads the tables, not their columns";
}

// Look-ups read the file's indexes and what changed in memory since: they answer as if everything
// had been read.
TEST_F(RepositoryFile, LookUpsSeeTheFileAndTheChangesInMemory) {
  {
    SampleRepository sample(file.path());
    ZEMTable dept = sample.table("DEPT", {{"DEPTNO"}});
    sample.table("EMPLOYEE", {{"EMPNO"}});
    sample.table("EMPACT", {{"EMPNO"}});
    sample.index(dept, "DEPTIX", {"DEPTNO"});
  }
  reopen();
  YvRepository& repository = YvRepository::current();
  auto names = [&](const GvString& pattern) {
    std::vector<GvString> found;
    auto matches = repository.searchByName(YvRTRDTable::kClassName, pattern);
    for (std::size_t i = 1; i <= matches->count(); ++i)
      found.push_back(matches->elementAtPosition(i)->getFullName());
    return found;
  };
  EXPECT_EQ(names("SYSADM.EMP%"), (std::vector<GvString>{"SYSADM.EMPLOYEE", "SYSADM.EMPACT"}));

  // Read, then renamed in memory; a new table; a deleted one.
  ZEMTable employee = lookup("EMPLOYEE");
  employee.set_FullName("", "STAFF", "", "");
  ZEMAuthorizationID collection;
  lookup("DEPT").get_AuthID(collection);
  ZEMTable fresh(ZEMTableUOName("", "EMPNEW", "", "", "", "", "SYSADM", "PRODSYS"), collection);
  lookup("EMPACT").deleteFromModel();
  EXPECT_EQ(names("SYSADM.EMP%"), (std::vector<GvString>{"SYSADM.EMPNEW"}));
  EXPECT_EQ(names("%STAFF"), (std::vector<GvString>{"SYSADM.STAFF"}));
  EXPECT_EQ(repository.objectsNamed(YvRTRDTable::kClassName, "SYSADM.EMPLOYEE").size(), 0u);
  EXPECT_EQ(repository.objectsOfClass(YvRTRDTable::kClassName).size(), 3u);

  std::vector<YvHalvernObject*> inCollection =
      repository.referrersOf(collection.getCacheObject(), YvRTRDTable::kInCollection);
  EXPECT_EQ(inCollection.size(), 3u);
  EXPECT_EQ(inCollection.back(), fresh.getCacheObject()) << "in creation order";

  // A referrer that was never read (the index) and one made in memory.
  ZEMColumn deptNo = SampleRepository::column(lookup("DEPT"), "DEPTNO");
  EXPECT_TRUE(deptNo.isIndexColumn());
  ZEMTable dept = lookup("DEPT");
  ZEMIndex second("DEPTIX2", dept);
  second.addColumn(deptNo);
  EXPECT_EQ(repository.referrersOf(deptNo.getCacheObject(), "pHasIndexColumns").size(), 2u);
  second.removeColumn(deptNo);
  lookup("DEPT").get_ListOfIndexes().first()->removeColumn(deptNo);
  EXPECT_FALSE(deptNo.isIndexColumn());
  // The file's index of referrers follows what was stored.
  YvRepository::current().store(lookup("DEPT").getCacheObject());
  reopen();
  EXPECT_FALSE(SampleRepository::column(lookup("DEPT"), "DEPTNO").isIndexColumn());
}

// A first store adds the links of a long relation many at a time: each member is known to its holder.
TEST_F(RepositoryFile, EveryMemberOfALongRelationIsReferredToAfterTheFirstStore) {
  constexpr std::size_t members = 37;  // two statements' worth of links and a few more
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  YvHalvernObject* holder = YvRepository::current().create("HalvernHolder", "V1");
  for (std::size_t i = 0; i < members; ++i)
    holder->addRelated("pHolds", YvRepository::current().create("HalvernMember", "V1"));
  YvRepository::current().store(holder);
  reopen();

  YvRepository& repository = YvRepository::current();
  std::vector<YvHalvernObject*> stored = repository.objectsOfClass("HalvernMember");
  ASSERT_EQ(stored.size(), members);
  for (YvHalvernObject* member : stored) {
    std::vector<YvHalvernObject*> holders = repository.referrersOf(member, "pHolds");
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders.front()->className(), "HalvernHolder");
  }
}

// Ids are mostly given one after the other, but the file decides where they start: objects whose ids
// lie far beyond the others are found as well as the others, new and read back.
TEST_F(RepositoryFile, ObjectsWithIdsFarApartAreFound) {
  {
    SampleRepository sample(file.path());
    sample.table("DEPT", {{"DEPTNO"}});
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.path().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE meta SET value = '9000000000' WHERE key = 'nextId'", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  reopen();
  ZEMAuthorizationID collection;
  lookup("DEPT").get_AuthID(collection);
  ZEMTable far(ZEMTableUOName("", "FAR", "", "", "", "", "SYSADM", "PRODSYS"), collection);
  ZEMColumn column("FARNO", far);
  YvRepository::current().store(far.getCacheObject());
  EXPECT_GE(far.getCacheObject()->id(), 9000000000LL);
  EXPECT_EQ(YvRepository::current().objectWithId(far.getCacheObject()->id()), far.getCacheObject());

  reopen();
  EXPECT_EQ(columnNames(lookup("FAR")), (std::vector<GvString>{"FARNO"}));
  EXPECT_EQ(columnNames(lookup("DEPT")), (std::vector<GvString>{"DEPTNO"}));
  EXPECT_EQ(YvRepository::current().objectsOfClass(YvRTRDTable::kClassName).size(), 2u);
}

// New objects are inserted several a statement: reads inside the store see every one written so far,
// a rollback leaves none of them, a commit all.
TEST_F(RepositoryFile, ObjectsWrittenInAStoreAreSeenByItsReadsAndGoneWithItsRollback) {
  constexpr auto written =
      static_cast<long long>(YvSqliteStore::kBatch) + 5;  // a statement's worth and some waiting
  auto store = YvSqliteStore::open(file.path(), std::chrono::milliseconds(100));
  auto writeAll = [&] {
    store->begin();
    for (long long id = 1; id <= written; ++id) {
      YvObjectRow row;
      row.id = id;
      row.className = "HalvernMember";
      row.versionString = "V1";
      row.revision = 1;
      if (id > 1) row.members.push_back({"pFollows", id - 1, "HalvernMember"});
      std::string name = "M" + std::to_string(id);
      row.fullName = name;
      store->write(row);
    }
  };
  auto count = [&] {
    long long rows = 0;
    store->readRange(1, written, [&](const YvObjectRow&) { ++rows; });
    return rows;
  };
  auto holders = [](YvSqliteStore& of) {
    long long rows = 0;
    of.referrers(written - 1, "pFollows", [&](const YvObjectRow&) { ++rows; });
    return rows;
  };
  writeAll();
  EXPECT_EQ(count(), written);
  EXPECT_EQ(holders(*store), 1);
  EXPECT_EQ(store->counters().nextId, written + 1);
  store->rollback();
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(holders(*store), 0);
  // Rolled back while rows still wait: the next store does not carry them.
  writeAll();
  store->rollback();
  store->begin();
  store->commit();
  EXPECT_EQ(count(), 0);

  writeAll();
  store->commit();
  store.reset();
  auto reopened = YvSqliteStore::open(file.path(), std::chrono::milliseconds(100));
  long long rows = 0;
  reopened->readRange(1, written, [&](const YvObjectRow& row) {
    ++rows;
    EXPECT_EQ(row.fullName, "M" + std::to_string(row.id));
  });
  EXPECT_EQ(rows, written);
  EXPECT_EQ(holders(*reopened), 1);
}

// A row's names are matched against those at their places in the row of its kind before: one of
// the same length that differs in any byte (the first, one inside, the last) is a name of its own.
TEST_F(RepositoryFile, ANameOfTheLengthOfTheOneBeforeItIsStoredAsItself) {
  // In name order, as a row's attributes come.
  const std::vector<std::vector<std::string_view>> rows = {
      {"aLengthOf16Bytes", "aOne", "aTextOfTwelve"},
      {"aLengthOf16Bytes", "aOnf", "aTextOfTwelve"},  // the last byte of a short name
      {"aLengthOf16Byteb", "aOnf", "aTextOfTwelve"},  // the last byte of a name of whole words
      {"aLengthOf16Byteb", "aOnf", "aTextOfTwelvf"},  // the last, in the word that overlaps
      {"aLengthOf16Byteb", "aPnf", "bTextOfTwelvf"},  // one inside a short name, and the first
      {"aLenxthOf16Byteb", "aPnf", "bTextOfTwelvf"},  // one in the first word
  };

  auto store = YvSqliteStore::open(file.path(), std::chrono::milliseconds(100));
  store->begin();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    YvObjectRow row;
    row.id = static_cast<long long>(i + 1);
    row.className = "HalvernMember";
    std::string name = "M" + std::to_string(row.id);
    row.fullName = name;
    row.versionString = "V1";
    row.revision = 1;
    for (std::string_view attribute : rows[i]) row.attributes.emplace_back(attribute, "v");
    store->write(row);
  }
  store->commit();
  store.reset();

  auto reopened = YvSqliteStore::open(file.path(), std::chrono::milliseconds(100));
  reopened->readRange(1, static_cast<long long>(rows.size()), [&](const YvObjectRow& row) {
    std::vector<std::string_view> names;
    for (const auto& attribute : row.attributes) names.push_back(attribute.first);
    EXPECT_EQ(names, rows[static_cast<std::size_t>(row.id - 1)]) << "row " << row.id;
  });
}

// A name given out in a store that was rolled back may go to another name in the next one: a row
// packed after it still names its own attributes.
TEST_F(RepositoryFile, NamesOfARolledBackStoreAreNotReusedByLaterRows) {
  auto store = YvSqliteStore::open(file.path(), std::chrono::milliseconds(100));
  auto write = [&](long long id, std::vector<std::pair<std::string_view, std::string_view>> attributes) {
    std::string name = "M" + std::to_string(id);
    YvObjectRow row;
    row.id = id;
    row.className = "HalvernMember";
    row.fullName = name;
    row.versionString = "V1";
    row.revision = 1;
    row.attributes = std::move(attributes);
    store->write(row);
  };
  store->begin();
  write(1, {{"aFirst", "x"}});
  store->rollback();
  store->begin();
  write(2, {{"aOther", "y"}, {"aSecond", "z"}});  // takes the id aFirst had
  write(3, {{"aFirst", "x"}});
  store->commit();

  std::vector<std::string> names;
  store->readRange(3, 3, [&](const YvObjectRow& row) {
    for (const auto& [name, value] : row.attributes)
      names.push_back(std::string(name) + "=" + std::string(value));
  });
  EXPECT_EQ(names, (std::vector<std::string>{"aFirst=x"}));
}

TEST_F(RepositoryFile, SeveralRootsAreStoredInOneTransaction) {
  {
    SampleRepository sample(file.path());
    sample.collection();
  }
  reopen();
  ZEMAuthorizationID collection;
  {
    std::unique_ptr<ZEMAuthorizationID> found{ZEMAuthorizationID::retrieveByFullName("SYSADM", "PRODSYS")};
    collection = *found;
  }
  std::vector<YvHalvernObject*> roots;
  for (const char* name : {"T1", "T2", "T3"}) {
    ZEMTable table(ZEMTableUOName("", name, "", "", "", "", "SYSADM", "PRODSYS"), collection);
    ZEMColumn column("C1", table);
    roots.push_back(table.getCacheObject());
  }
  std::string bytes = file.contents();
  // The failure strikes after every table was written: the last one is refused, and so are all.
  YvRepository::current().failNext(YvRepository::Operation::store, "refused");
  repositoryFailure([&] { YvRepository::current().store(roots); });
  EXPECT_EQ(file.contents(), bytes);

  YvRepository::current().store(roots);
  reopen();
  for (const char* name : {"T1", "T2", "T3"}) {
    SCOPED_TRACE(name);
    ZEMTable table = lookup(name);
    ASSERT_FALSE(table.isNull());
    EXPECT_EQ(columnNames(table), std::vector<GvString>{"C1"});
    EXPECT_EQ(table.get_LastUpdate(), lookup("T1").get_LastUpdate()) << "one store";
  }
}

// Deletions go to the delete log bound when they are made; a store performs only its own.
TEST_F(RepositoryFile, StoreCarriesOnlyTheDeletionsOfItsOwnDeleteLog) {
  {
    SampleRepository sample(file.path());
    sample.table("DEPT", {{"DEPTNO"}, {"MGRNO"}});
    sample.table("PROJECT", {{"PROJNO"}});
    sample.table("ACT", {{"ACTNO"}});
  }
  reopen();
  YvRepository& repository = YvRepository::current();
  ZEMTable dept = lookup("DEPT");
  ZEMTable project = lookup("PROJECT");

  ZEMPDDSystem::set_deleteLog(dept.getCacheObject());
  dept.removeColumn(SampleRepository::column(dept, "MGRNO"));
  ZEMPDDSystem::set_deleteLog(project.getCacheObject());
  EXPECT_TRUE(ZEMPDDSystem::get_deleteLog().pendingDeletions.empty());
  ZEMColumn added("PROJNAME", project);
  repository.store(project.getCacheObject());
  ZEMPDDSystem::free_deleteLog();

  {
    auto stored = YvRepository::openFile(file.path());
    auto found = stored->objectsNamed(YvRColumnDefinition::kClassName, "MGRNO");
    EXPECT_EQ(found.size(), 1u) << "DEPT's deletion waits for DEPT's store";
  }
  repository.store(dept.getCacheObject());
  EXPECT_TRUE(repository.pendingDeletions().empty());

  // A table deleted, and a new one its log is handed to: the new table's store takes the old one away.
  ZEMTable act = lookup("ACT");
  YvHalvernObject* deleted = act.getCacheObject();
  ZEMAuthorizationID collection;
  act.get_AuthID(collection);
  ZEMPDDSystem::set_deleteLog(deleted);
  act.deleteFromModel();
  ZEMTable activity(ZEMTableUOName("", "ACTIVITY", "", "", "", "", "SYSADM", "PRODSYS"), collection);
  ZEMPDDSystem::set_deleteLog(activity.getCacheObject());
  repository.handOverDeleteLog(deleted, activity.getCacheObject());
  ZEMColumn column("ACTKWD", activity);
  repository.store(activity.getCacheObject());
  ZEMPDDSystem::free_deleteLog();

  reopen();
  EXPECT_EQ(columnNames(lookup("DEPT")), std::vector<GvString>{"DEPTNO"});
  EXPECT_EQ(columnNames(lookup("PROJECT")), (std::vector<GvString>{"PROJNO", "PROJNAME"}));
  EXPECT_TRUE(YvRepository::current().objectsNamed(YvRTRDTable::kClassName, "SYSADM.ACT").empty());
  EXPECT_EQ(columnNames(lookup("ACTIVITY")), std::vector<GvString>{"ACTKWD"});
}

TEST_F(RepositoryFile, FileOfTheEarlierLayoutIsConvertedOnce) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.path().c_str(), &db), SQLITE_OK);
  const std::string earlier =
      std::string(kEarlierLayoutTables) +
      "INSERT INTO meta VALUES('format', 'qdrum-repository 1'), ('storeCount', '3'), ('nextId', '6');"
      "INSERT INTO objects VALUES(1, 'HalvernRDBSystem', 'PRODSYS', 'QDR:R1:MAIN', '1'),"
      " (2, 'HalvernRCollection', 'SYSADM', 'QDR:R1:MAIN', '2'), (3, 'HalvernTRDTable', 'SYSADM.DEPT', "
      "'QDR:R1:MAIN', '3'),"
      " (4, 'HalvernPersistentRelDef', 'SYSADM.DEPT', 'QDR:R1:MAIN', '3'),"
      " (5, 'HalvernColumnDefinition', 'DEPTNO', 'QDR:R1:MAIN', '3');"
      "INSERT INTO attributes VALUES(1, 'name', 'PRODSYS'), (1, 'version', '258'), (2, 'name', 'SYSADM'),"
      " (3, 'name', 'DEPT'), (3, 'qualifier', 'SYSADM'), (3, 'prefix', ''), (3, 'variation', ''),"
      " (3, 'revision', ''), (3, 'annotationText', 'departments'), (5, 'columnName', 'DEPTNO'), (5, "
      "'dataType', '5'),"
      " (2, 'prefix', ''), (2, 'variation', ''), (2, 'revision', '');"
      "INSERT INTO relations VALUES(2, 'pOnSystem', 1, 1), (3, 'pInCollection', 1, 2), (3, "
      "'pHasTDefinition', 1, 4),"
      " (4, 'pHasColumns', 1, 5);";
  ASSERT_EQ(sqlite3_exec(db, earlier.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);

  reopen();
  EXPECT_TRUE(YvRepository::current().openingNote().includes("converted"));
  ZEMTable dept = lookup("DEPT");
  ASSERT_FALSE(dept.isNull());
  EXPECT_EQ(dept.get_AnnotationText(), "departments");
  EXPECT_EQ(dept.get_LastUpdate(), "3");
  EXPECT_EQ(dept.get_RDBSystem().get_Version(), 258);
  EXPECT_EQ(columnNames(dept), std::vector<GvString>{"DEPTNO"});
  EXPECT_EQ(SampleRepository::column(dept, "DEPTNO").get_Type(), 5);

  dept.set_Component("HR");
  YvRepository::current().store(dept.getCacheObject());
  reopen();
  EXPECT_TRUE(YvRepository::current().openingNote().isEmpty()) << "converted once";
  EXPECT_EQ(lookup("DEPT").get_Component(), "HR");
  EXPECT_EQ(lookup("DEPT").get_LastUpdate(), "4");
}

// A file the version before made has no copies of the look-ups' indexes: it gets them when it is
// opened, once; a read-only one is read without them and left as it is.
TEST_F(RepositoryFile, FileWithoutTheIndexCopiesGetsThemOrIsReadWithout) {
  {
    SampleRepository sample(file.path());
    sample.table("DEPT", {{"DEPTNO"}, {"MGRNO"}});
  }
  YvRepository::resetCurrent();
  auto copies = [](const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name LIKE '%_copy'", -1, &count,
                       nullptr);
    int found = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return found;
  };
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(db, "DROP INDEX objects_by_name_copy; DROP INDEX links_copy", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
  }
  TempFile readOnly;
  readOnly.write(file.contents());
  ::chmod(readOnly.path().c_str(), 0444);

  struct Case {
    const TempFile& file;
    int copies;  // the copies the file holds after
  } cases[] = {{readOnly, 0}, {file, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.path());
    std::string before = c.file.contents();
    YvRepository::setCurrent(YvRepository::openFile(c.file.path()));
    EXPECT_EQ(columnNames(lookup("DEPT")), (std::vector<GvString>{"DEPTNO", "MGRNO"}));
    EXPECT_EQ(YvRepository::current().objectsOfClass(YvRTRDTable::kClassName).size(), 1u);
    YvRepository::resetCurrent();
    EXPECT_EQ(copies(c.file.path()), c.copies);
    EXPECT_TRUE(c.copies != 0 || c.file.contents() == before) << "a read-only file is left as it is";
  }
}

// Tables stored one by one inside a store scope: the scope's reads see what its stores wrote, and the
// file takes all of it at the commit, as one store.
TEST_F(RepositoryFile, StoresInAScopeAreOneStoreOfTheFile) {
  {
    SampleRepository sample(file.path());
    sample.collection();
  }
  reopen();
  YvRepository& repository = YvRepository::current();
  long long stores = repository.storeCount();
  std::unique_ptr<ZEMAuthorizationID> collection{ZEMAuthorizationID::retrieveByFullName("SYSADM", "PRODSYS")};
  {
    YvRepository::StoreScope scope(repository);
    for (const char* name : {"T1", "T2"}) {
      ZEMTable table(ZEMTableUOName("", name, "", "", "", "", "SYSADM", "PRODSYS"), *collection);
      ZEMColumn column("C1", table);
      repository.store(table.getCacheObject());
      EXPECT_EQ(table.get_LastUpdate(), GvString::number(stores + 1));
      EXPECT_GT(repository.forget({table.getCacheObject()}, {collection->getCacheObject()}), 0u);
    }
    // Let go of and read again from what the scope wrote.
    EXPECT_EQ(columnNames(lookup("T1")), std::vector<GvString>{"C1"});
    scope.commit();
  }
  EXPECT_EQ(repository.storeCount(), stores + 1);
  reopen();
  for (const char* name : {"T1", "T2"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(columnNames(lookup(name)), std::vector<GvString>{"C1"});
    EXPECT_EQ(lookup(name).get_LastUpdate(), GvString::number(stores + 1));
  }
}

// Inside a scope a name asked for again is not looked up in the file again, unless what was read of
// it went in between.
TEST_F(RepositoryFile, ANameAskedAgainInAScopeFindsWhatWasLetGoOf) {
  {
    SampleRepository sample(file.path());
    sample.table("T1", {{"ID"}});
  }
  reopen();
  YvRepository& repository = YvRepository::current();
  YvRepository::StoreScope scope(repository);
  auto named = [&] { return repository.objectsNamed(YvRTRDTable::kClassName, "SYSADM.T1"); };
  ASSERT_EQ(named().size(), 1u);
  std::vector<YvHalvernObject*> again = named();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_GT(repository.forget(again), 0u);
  ASSERT_EQ(named().size(), 1u) << "read from the file again";
  EXPECT_EQ(columnNames(ZEMTable(static_cast<YvRTRDTable*>(named().front()), 1)),
            std::vector<GvString>{"ID"});
}

// A scope that ends without its commit, or whose store failed, leaves the file as it was; what was
// made inside is gone from the model, and what was made before it is as it was.
TEST_F(RepositoryFile, ScopeWithoutCommitOrWithAFailedStoreLeavesTheFileAsItWas) {
  {
    SampleRepository sample(file.path());
    sample.collection();
  }
  reopen();
  YvRepository& repository = YvRepository::current();
  std::unique_ptr<ZEMAuthorizationID> collection{ZEMAuthorizationID::retrieveByFullName("SYSADM", "PRODSYS")};
  ZEMTable before(ZEMTableUOName("", "BEFORE", "", "", "", "", "SYSADM", "PRODSYS"), *collection);
  std::string bytes = file.contents();
  auto madeInScope = [&](bool failing) {
    YvRepository::StoreScope scope(repository);
    repository.store(before.getCacheObject());
    ZEMTable inside(ZEMTableUOName("", "INSIDE", "", "", "", "", "SYSADM", "PRODSYS"), *collection);
    ZEMColumn column("C1", inside);
    if (!failing) {
      repository.store(inside.getCacheObject());
      return;
    }
    repository.failNext(YvRepository::Operation::store, "refused");
    repositoryFailure([&] { repository.store(inside.getCacheObject()); });
    EXPECT_EQ(repositoryFailure([&] { scope.commit(); }),
              "A store of this transaction failed; nothing of it was written.");
  };
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "a failed store" : "no commit");
    madeInScope(failing);
    EXPECT_EQ(file.contents(), bytes);
    EXPECT_TRUE(lookup("INSIDE").isNull());
    EXPECT_EQ(repository.objectsOfClass(YvRTRDTable::kClassName).size(), 1u) << "only BEFORE";
    EXPECT_TRUE(before.getCacheObject()->isChanged());
    EXPECT_EQ(before.get_LastUpdate(), "");
  }
  repository.store(before.getCacheObject());
  reopen();
  EXPECT_FALSE(lookup("BEFORE").isNull());
  EXPECT_TRUE(lookup("INSIDE").isNull());
}

// Letting go of a stored table frees what only it holds: read again from the file when asked for.
// What something staying in memory holds, and a change not stored, stay.
TEST_F(RepositoryFile, ForgottenObjectsAreReadAgainAndWhatIsStillNeededStays) {
  {
    SampleRepository sample(file.path());
    YvDataElement* element = sample.dataElement("PARTNO", ZEMColumnEnum::CHAR, 8);
    for (const char* name : {"T1", "T2"}) {
      ZEMTable table = sample.table(name, {{"ID"}, {"PART", ZEMColumnEnum::CHAR, 8}});
      SampleRepository::column(table, "PART").set_SharedDataElement(element);
      YvRepository::current().store(table.getCacheObject());
    }
  }
  reopen();
  YvRepository& repository = YvRepository::current();
  ZEMTable t1 = lookup("T1");
  ZEMTable t2 = lookup("T2");
  YvDataElement* element = SampleRepository::column(t1, "PART").get_SharedDataElement();
  ASSERT_EQ(SampleRepository::column(t2, "PART").get_SharedDataElement(), element);
  SampleRepository::column(t1, "ID").set_Comment("unstored");
  std::size_t read = repository.objectsRead();

  // T2's column holds the element; the changed column stays, and with it what it holds.
  EXPECT_GT(repository.forget({t1.getCacheObject()}), 0u);
  EXPECT_EQ(SampleRepository::column(t2, "PART").get_SharedDataElement(), element);
  // The element staying lets go of the column that went, and finds it in the file again.
  EXPECT_EQ(repository.referrersOf(element, YvRColumnDefinition::kUsesDataElement).size(), 2u);
  ZEMTable again = lookup("T1");
  EXPECT_GT(repository.objectsRead(), read) << "read from the file again";
  EXPECT_EQ(columnNames(again), (std::vector<GvString>{"ID", "PART"}));
  EXPECT_EQ(SampleRepository::column(again, "ID").get_Comment(), "unstored");
  EXPECT_EQ(SampleRepository::column(again, "PART").get_SharedDataElement(), element);
  repository.store(again.getCacheObject());

  // Nothing holds the element once both tables went, unless it is kept.
  EXPECT_GT(repository.forget({again.getCacheObject(), t2.getCacheObject()}, {element}), 0u);
  EXPECT_EQ(element->getFullName(), "PARTNO");
  reopen();
  EXPECT_EQ(SampleRepository::column(lookup("T1"), "ID").get_Comment(), "unstored");
}
