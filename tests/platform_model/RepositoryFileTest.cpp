// The file store: round trips through a repository file, failed stores, refused files.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "support/TempFile.h"
#include "model/ZEMPDDSystem.h"
#include "repository/RKException.h"
#include "repository/YvRColumnDefinition.h"
#include "repository/YvRTRDTable.h"
#include "support/SampleRepository.h"

namespace {
// Runs `call`, expects it to throw RKException*, and answers its text.
template <class Call>
GvString repositoryFailure(Call call) {
  try {
    call();
  } catch (RKException* failure) {
    // Repository errors are thrown as heap pointers, so the catcher has to free them. The
    // unique_ptr does so after the returned text has been built.
    std::unique_ptr<RKException> owned(failure);
    return owned->getText();
  }
  // Reached when the call returns normally. The failure is non-fatal and the caller gets an empty
  // text, so its remaining checks still run.
  ADD_FAILURE() << "no RKException was thrown";
  return GvString();
}

std::vector<GvString> columnNames(const ZEMTable& table) {
  std::vector<GvString> names;
  ZEMPDOList<ZEMColumn> columns = table.get_Columns();
  for (ZEMColumn* column = columns.first(); column; column = columns.next())
    names.push_back(column->get_SQLIdentifier());
  return names;
}

// The table of that name in the current repository (a null handle when there is none).
ZEMTable lookup(const GvString& name, const GvString& collection = "SYSADM",
                const GvString& system = "PRODSYS") {
  // The retrieval hands over a heap object or null. The unique_ptr frees it, and the answer is a
  // copied handle, through which the tests go on to change or delete the table.
  std::unique_ptr<ZEMTable> found{
      ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", collection, system))};
  return found ? *found : ZEMTable();
}

class RepositoryFile : public testing::Test {
 protected:
  // gtest runs this before the fixture's members are destroyed, so the current repository is
  // dropped while the file below still exists.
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
  // A column made with a table as its parent is appended to it, here after MGRNO. The move then
  // brings it to the front: LOCATION, DEPTNO, MGRNO.
  ZEMColumn location("LOCATION", dept);
  dept.moveColumnBefore(location, SampleRepository::column(dept, "DEPTNO"));
  lookup("PROJECT").deleteFromModel();

  reopen();  // nothing stored: the file still holds the old state
  EXPECT_EQ(columnNames(lookup("DEPT")), (std::vector<GvString>{"DEPTNO", "DEPTNAME", "MGRNO"}));

  // The handles taken before the reopen belong to the repository object that was replaced, so the
  // table is looked up and changed again.
  dept = lookup("DEPT");
  dept.removeColumn(SampleRepository::column(dept, "DEPTNAME"));
  ZEMColumn again("LOCATION", dept);
  dept.moveColumnBefore(again, SampleRepository::column(dept, "DEPTNO"));
  lookup("PROJECT").deleteFromModel();
  // Storing DEPT also writes the queued deletion of PROJECT, although PROJECT lies outside the
  // tree being stored.
  YvRepository::current().store(dept.getCacheObject());

  reopen();
  EXPECT_EQ(columnNames(lookup("DEPT")), (std::vector<GvString>{"LOCATION", "DEPTNO", "MGRNO"}));
  EXPECT_TRUE(lookup("PROJECT").isNull());
  EXPECT_NE(lookup("DEPT").get_LastUpdate(), before);
  // The removed column's own definition must be gone from the file too, not just its place in the
  // table.
  EXPECT_TRUE(YvRepository::current().searchByName(YvRColumnDefinition::kClassName, "DEPTNAME")->isEmpty());
}

TEST_F(RepositoryFile, LastUpdateCountsTheStoresOfTheFile) {
  {
    SampleRepository sample(file.path());
    sample.collection();
  }
  reopen();
  // The expected numbers are derived from the count found in the file. With a count of 5, the
  // first store below gives NEWTAB "6" and the second gives it "7".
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
  // A change is needed here: an object that is reached but unchanged keeps its old number, as
  // authID did above.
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
  // Two kinds of unsaved work are set up, a new column and a queued deletion, because a failed
  // store must keep both for the next attempt.
  ZEMColumn added("LOCATION", dept);
  lookup("PROJECT").deleteFromModel();

  // Arms one failure with this text for the next store and no later one; the store further down
  // goes through.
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
  EXPECT_TRUE(lookup("PROJECT").isNull());
}

TEST_F(RepositoryFile, FileThatIsNotOursIsRefusedAndUntouched) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // SQLite takes an empty file as a valid new database, so that case needs a refusal by the
  // repository itself. The header text contains a NUL, hence the explicit length of 16; 84 zero
  // bytes fill it up to the 100 bytes of a SQLite header.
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
  // This is a proper SQLite file with a meta table whose format entry names something else, so the
  // refusal must come from its contents, not from SQLite.
  sqlite3_exec(db, "CREATE TABLE meta(key TEXT, value TEXT); INSERT INTO meta VALUES('format', 'other 1');",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::string bytes = file.contents();

  GvString text = repositoryFailure([&] { YvRepository::openFile(file.path()); });
  EXPECT_TRUE(text.includes("Not a repository file"));
  EXPECT_EQ(file.contents(), bytes);
}

TEST_F(RepositoryFile, UserTextIsStoredAsData) {
  // The quote and bracket would end a literal and the dashes would hide the rest if the text were
  // pasted into a statement. It has to come back character for character.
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
  // This handle is taken before the removal to show later that the retrieval revives the same
  // object instead of making a second one.
  ZEMColumn deptName = SampleRepository::column(dept, "DEPTNAME");
  dept.set_AnnotationText("changed");
  dept.removeColumn(deptName);
  ZEMColumn added("LOCATION", dept);
  // A failed store keeps the changes and the queued deletion, so the retrieval has all of it to
  // undo.
  repository.failNext(YvRepository::Operation::store, "locked");
  repositoryFailure([&] { repository.store(dept.getCacheObject()); });

  YvHalvernObject* object = dept.getCacheObject();
  // Dropping the view type brings the status to 0; the retrieval loads that view again and brings
  // it back to 1.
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
