// The physical-design model: handles, tables, columns, indexes, lists, the physical-design system.

#include <gtest/gtest.h>

#include <memory>

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMColumnTypeDefinition.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMYvUserObjectName.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/repository/YvRTRDIndex.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "support/RepositoryChecks.h"
#include "support/SampleModelTest.h"

namespace {
// Exercises the physical-design model as handles over objects that a sample repository holds. A
// change made through one handle is read back through another, by a name lookup or from the
// repository object, which shows that the state lies in the object. Misuse of the model is
// expected to throw GvInvalidRequest, while a failure in the repository is checked through
// `repositoryFailure`. The tests at the end cover name parsing, the list cursor and static
// defaults; they run without the fixture and so set up and clear what they need themselves.
ZEMTableUOName tableName(const GvString& name, const GvString& variation = "", const GvString& revision = "",
                         const GvString& collection = "SYSADM", const GvString& system = "PRODSYS") {
  return ZEMTableUOName("", name, variation, revision, "", "", collection, system);
}

// The result of `retrieveByName` belongs to the caller; the unique_ptr takes it over, and no match
// comes back as null.
std::unique_ptr<ZEMTable> lookup(const ZEMTableUOName& name) {
  return std::unique_ptr<ZEMTable>(ZEMTable::retrieveByName(name));
}

class Model : public SampleModelTest {};
}  // namespace

TEST_F(Model, HandlesShareTheirObject) {
  ZEMTable table = sample.table("EMPLOYEE", {{"EMPNO"}});
  auto* repositoryTable = static_cast<YvRTRDTable*>(table.getCacheObject());
  {
    // A copy on the heap, so that its life can end before the change made through it is read.
    auto* second = new ZEMTable(table);
    second->set_Component("HR");
    EXPECT_TRUE(*second == table);
    delete second;  // the object stays
  }
  EXPECT_EQ(table.get_Component(), "HR");
  // Wraps the repository object itself, not another handle. The two are equal because they stand
  // for the same object.
  ZEMTable wrapped(repositoryTable, 1);
  EXPECT_TRUE(wrapped == table);
  EXPECT_EQ(wrapped.get_Component(), "HR");
  // Equality goes by the object behind the handle: a handle on another table differs.
  EXPECT_FALSE(wrapped == ZEMTable(static_cast<YvRTRDTable*>(sample.table("DEPT", {}).getCacheObject()), 1));
  // The same pointer was accepted with 1 above; with 0 the constructor throws.
  EXPECT_THROW(ZEMTable(repositoryTable, 0), GvInvalidRequest);
}

TEST_F(Model, NullHandlesAreRefused) {
  ZEMTable none;
  // Wrapping a null pointer is allowed and gives a null handle equal to a default one. The refusal
  // comes when such a handle is used.
  ZEMTable wrappedNothing(nullptr, 1);
  ZEMColumn noColumn;
  EXPECT_TRUE(none.isNull());
  EXPECT_TRUE(wrappedNothing.isNull());
  EXPECT_TRUE(none == wrappedNothing);
  EXPECT_EQ(none.getCacheObject(), nullptr);
  EXPECT_THROW(none.get_FullName(), GvInvalidRequest);
  EXPECT_THROW(none.get_Columns(), GvInvalidRequest);
  EXPECT_THROW(none.deleteFromModel(), GvInvalidRequest);
  EXPECT_THROW(noColumn.get_Type(), GvInvalidRequest);
  // A new column needs a table to go into, so the null handle is refused here too.
  EXPECT_THROW(ZEMColumn("C1", none), GvInvalidRequest);

  ZEMTable deleted = sample.table("GONE", {});
  YvHalvernObject* object = deleted.getCacheObject();
  // Taken before the deletion, to show that a deletion through one handle is seen by the others.
  ZEMTable copy(deleted);
  deleted.deleteFromModel();
  EXPECT_TRUE(copy.isNull());
  // The pointer stays although `isNull` answers true. Callers have to ask `isNull`; a pointer that
  // is not null does not mean a usable handle.
  EXPECT_EQ(copy.getCacheObject(), object);
  EXPECT_THROW(copy.set_Component("X"), GvInvalidRequest);
}

TEST_F(Model, NewTableIsNamedInItsCollection) {
  ZEMAuthorizationID authID = sample.collection();
  // The collection is passed apart from the name and supplies the part before the dot in the full
  // name.
  ZEMTable table(tableName("PROJECT", "TEST", "2"), authID);
  EXPECT_EQ(table.get_FullName(), "SYSADM.PROJECT<TEST:2>");
  EXPECT_EQ(table.get_Name(), "PROJECT");
  EXPECT_EQ(table.get_UOName().get_Variation(), "TEST");
  EXPECT_EQ(table.get_UOName().get_Revision(), "2");
  EXPECT_EQ(table.get_LastUpdate(), "");
  EXPECT_EQ(table.get_RDBSystem().get_Version(), 258);
  // No version is passed at construction, so the object gets the default one.
  EXPECT_EQ(table.getCacheObject()->versionString(), ZEMPDDSystem::getDefaultVersion());
  ZEMAuthorizationID back;
  // Fills the handle given and returns it that way; equality with `authID` shows that it is the
  // same collection.
  table.get_AuthID(back);
  EXPECT_TRUE(back == authID);
  // A table made this way has no definition, and without one an empty list is the answer, not an
  // exception.
  EXPECT_TRUE(table.get_Columns().isEmpty());
  EXPECT_EQ(table.get_TableDefinition(), nullptr);

  // The twin agrees with the first table in every name part. The model lets it through and the
  // repository refuses it.
  repositoryFailure([&] { ZEMTable twin(tableName("PROJECT", "TEST", "2"), authID); });
  ZEMTable otherRevision(tableName("PROJECT", "TEST", "3"), authID);  // another name: allowed
  // An empty name or a null collection is stopped by the model itself, hence the other exception
  // type.
  EXPECT_THROW(ZEMTable(tableName(""), authID), GvInvalidRequest);
  EXPECT_THROW(ZEMTable(tableName("X"), ZEMAuthorizationID()), GvInvalidRequest);
  // Plants a failure for the next create, so it has to stand right before the construction;
  // another create in between would use it up.
  sample.repository().failNext(YvRepository::Operation::create, "no space");
  repositoryFailure([&] { ZEMTable failed(tableName("NEWTAB"), authID); });
}

TEST_F(Model, LookupIsAnExactMatchOnEveryNamePart) {
  sample.table("EMPLOYEE", {});
  // The sample works on this system from here on, so the second EMPLOYEE goes there and does not
  // clash with the first.
  sample.system("TESTSYS", 513);
  sample.collection("SYSADM");
  sample.table("EMPLOYEE", {});  // the same name in another system

  // The helper fills in SYSADM and PRODSYS, which picks the first of the two tables that share a
  // name.
  std::unique_ptr<ZEMTable> found = lookup(tableName("EMPLOYEE"));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->get_RDBSystem().get_Version(), 258);
  EXPECT_EQ(lookup(tableName("EMPLOYEE", "", "", "SYSADM", "TESTSYS"))->get_RDBSystem().get_Version(), 513);

  // `%` and `_` are wildcards in an SQL LIKE, so a pattern match would find EMPLOYEE or SYSADM
  // from some of these. The others differ in case, in a variation the table does not have, or in
  // the system.
  const ZEMTableUOName misses[] = {
      tableName("EMP%"),
      tableName("EMPLOYE_"),
      tableName("employee"),
      tableName("EMPLOYEE", "V"),
      tableName("EMPLOYEE", "", "", "SYS%"),
      tableName("EMPLOYEE", "", "", "SYSADM", "NOSYS"),
  };
  for (const ZEMTableUOName& name : misses) {
    SCOPED_TRACE(name.get_Name() + " " + name.get_Variation() + " " + name.get_AuthIDText() + " " +
                 name.get_RDBSystemText());
    EXPECT_EQ(lookup(name), nullptr);
  }
}

TEST_F(Model, RenamingAndMovingATable) {
  ZEMTable table = sample.table("EMP", {});
  // The collection is not among these parts, so it stays SYSADM.
  table.set_FullName("", "EMPLOYEE", "PROD", "1");
  EXPECT_EQ(table.get_FullName(), "SYSADM.EMPLOYEE<PROD:1>");
  // The old name must stop working at once, or a lookup would reach the table under two names.
  EXPECT_EQ(lookup(tableName("EMP")), nullptr);
  EXPECT_NE(lookup(tableName("EMPLOYEE", "PROD", "1")), nullptr);

  ZEMAuthorizationID payroll(ZEMRCollUOName("", "PAYROLL", "", ""), sample.system());
  // Moves the table to another collection of the same system; name, variation and revision stay.
  table.set_AuthID(payroll);
  EXPECT_EQ(table.get_FullName(), "PAYROLL.EMPLOYEE<PROD:1>");
  EXPECT_NE(lookup(tableName("EMPLOYEE", "PROD", "1", "PAYROLL")), nullptr);
  // With the name otherwise unchanged, this shows that the table has left its former collection.
  EXPECT_EQ(lookup(tableName("EMPLOYEE", "PROD", "1", "SYSADM")), nullptr);
  EXPECT_TRUE(table.getCacheObject()->isChanged());
}

TEST_F(Model, ColumnOrderOperations) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}, {"C"}, {"D"}});
  auto column = [&](const char* name) { return SampleRepository::column(table, name); };

  // The first column is the one that moves, the second marks the place: D goes in front of B.
  table.moveColumnBefore(column("D"), column("B"));
  EXPECT_EQ(columnNames(table), (std::vector<GvString>{"A", "D", "B", "C"}));
  // C is last at this point, so going behind it makes A the last column.
  table.moveColumnAfter(column("A"), column("C"));
  EXPECT_EQ(columnNames(table), (std::vector<GvString>{"D", "B", "C", "A"}));
  table.moveColumnAfter(column("C"), column("A"));
  EXPECT_EQ(columnNames(table), (std::vector<GvString>{"D", "B", "A", "C"}));
  // A column placed before itself leaves the order as it is and is no error.
  table.moveColumnBefore(column("B"), column("B"));
  EXPECT_EQ(columnNames(table), (std::vector<GvString>{"D", "B", "A", "C"}));

  // Kept across the removal to show that a handle taken earlier turns null with its column.
  ZEMColumn b = column("B");
  table.removeColumn(b);
  EXPECT_EQ(columnNames(table), (std::vector<GvString>{"D", "A", "C"}));
  EXPECT_TRUE(b.isNull());
  // The removal leaves exactly one deletion waiting in the repository.
  EXPECT_EQ(sample.repository().pendingDeletions().size(), 1u);

  ZEMColumn foreign = SampleRepository::column(sample.table("OTHER", {{"X"}}), "X");
  // Either argument can cause the refusal: here the column to move is from another table, in the
  // next line the target is a null handle.
  EXPECT_THROW(table.moveColumnBefore(foreign, column("A")), GvInvalidRequest);
  EXPECT_THROW(table.moveColumnAfter(column("A"), ZEMColumn()), GvInvalidRequest);
  EXPECT_THROW(table.removeColumn(foreign), GvInvalidRequest);
  // A second removal of the same column is an error, not a silent success.
  EXPECT_THROW(table.removeColumn(b), GvInvalidRequest);
}

TEST_F(Model, NewColumnGoesAtTheEndAndMakesADefinitionWhenNeeded) {
  ZEMTable table = sample.tableWithoutDefinition("NODEF");
  // The table has no definition yet, so this column brings one into being. The next must use the
  // same one, or the two names could not appear together.
  ZEMColumn first("FIRST", table);
  ZEMColumn second("SECOND", table);
  YvRPersistentRelDef* definition = table.get_TableDefinition();
  ASSERT_NE(definition, nullptr);
  // The new definition is named after its table.
  EXPECT_EQ(definition->getFullName(), table.get_FullName());
  EXPECT_EQ(columnNames(table), (std::vector<GvString>{"FIRST", "SECOND"}));
  // Walks the relation in the repository itself: the next column is asked for with the one before
  // it, and null ends the walk.
  EXPECT_EQ(definition->_getFirst_pHasColumns(), first.getCacheObject());
  EXPECT_EQ(definition->_getNext_pHasColumns(first.repositoryColumn()), second.getCacheObject());
  EXPECT_EQ(definition->_getNext_pHasColumns(second.repositoryColumn()), nullptr);

  // A fresh column reads the documented defaults.
  EXPECT_EQ(first.get_Type(), ZEMColumnEnum::UNDEFINED);
  EXPECT_EQ(first.get_TypeOrigin(), ZEMColumnEnum::LOCAL);
  EXPECT_EQ(first.get_Subtype(), ZEMColumnEnum::NoKind);
  EXPECT_EQ(first.get_Nullable(), ZEMColumnEnum::Null);
  EXPECT_EQ(first.get_defaultOption(), ZEMColumnEnum::NoDefault);
  // -1 marks a figure that was not set; 0 would read as a real count.
  EXPECT_EQ(first.get_NoOfDistinctValues(), -1);
  EXPECT_EQ(first.get_UsageInSortingClauseFreq(), -1);
  // Without a type there is no length to work out, and the answer is 0.
  EXPECT_EQ(first.get_ByteLength(), 0);
}

TEST_F(Model, TablesSharingADefinitionShareItsColumns) {
  ZEMTable source = sample.table("SOURCE", {{"A"}, {"B"}});
  ZEMTable target = sample.tableWithoutDefinition("TARGET");
  // The target gets the same definition, not a copy of it. That is why column C, added through the
  // target, also turns up in the source.
  target.set_TableDefinition(source.get_TableDefinition());
  EXPECT_EQ(columnNames(target), (std::vector<GvString>{"A", "B"}));
  ZEMColumn added("C", target);
  EXPECT_EQ(columnNames(source), (std::vector<GvString>{"A", "B", "C"}));
  // Null takes the target off the definition, and its list of columns is empty again.
  target.set_TableDefinition(nullptr);
  EXPECT_TRUE(target.get_Columns().isEmpty());
}

TEST_F(Model, NullAndEmptyColumnNames) {
  ZEMTable table = sample.table("T", {{"A"}});
  // The repository keeps an absent name and an empty one apart: null here, an empty string for the
  // next column.
  ZEMColumn unnamed = sample.addUnnamedColumn(table, nullptr);
  ZEMColumn empty = sample.addUnnamedColumn(table, "");
  EXPECT_EQ(unnamed.repositoryColumn()->_get_columnName(), nullptr);
  // Checked first because the comparison below is meant for a real string.
  ASSERT_NE(empty.repositoryColumn()->_get_columnName(), nullptr);
  EXPECT_STREQ(empty.repositoryColumn()->_get_columnName(), "");
  // The model turns the absent name into empty text, so its callers need not check for null.
  EXPECT_EQ(unnamed.get_SQLIdentifier(), "");
  // Columns without a name still count: A and the two added ones make three.
  EXPECT_EQ(columnNames(table).size(), 3u);
}

TEST_F(Model, ColumnValuesRoundTrip) {
  ZEMTable table = sample.table("T", {{"C"}});
  ZEMColumn column = SampleRepository::column(table, "C");
  // Done first, so the later lookup by the new name also proves that the column can be found after
  // a rename.
  column.set_SQLIdentifier("RENAMED");
  column.set_Type(ZEMColumnEnum::CHAR, ZEMColumnEnum::Kind2);
  column.set_StrLength(12);
  column.set_Nullable(ZEMColumnEnum::NotNullWithDefault);
  column.set_defaultOption(ZEMColumnEnum::Constant);
  column.set_initialValue("'N/A'");
  column.set_Comment("comment");
  column.set_Label("label");
  column.set_AnnotationText("notes");
  column.set_FieldProcName("", "FPROC", "V1", "R1");
  column.set_FieldProcConstants("1,2");
  // Larger than 16 bits can hold, so a narrower field along the way would show.
  column.set_NoOfDistinctValues(70000);
  column.set_AverageLength(9);
  // The frequencies differ from one another, so two fields swapped in storage would fail the test.
  column.set_UpdateFreq(1);
  column.set_UsedAsJoinColFreq(2);
  column.set_UsedInWhereClauseFreq(3);
  column.set_UsageWithRangePredicateFreq(4);
  column.set_UsageInSortingClauseFreq(10);

  // A new handle found by name, so the values come from the stored column and not from the handle
  // that set them.
  ZEMColumn reread = SampleRepository::column(table, "RENAMED");
  ASSERT_FALSE(reread.isNull());
  EXPECT_EQ(reread.get_Type(), ZEMColumnEnum::CHAR);
  EXPECT_EQ(reread.get_Subtype(), ZEMColumnEnum::Kind2);
  EXPECT_EQ(reread.get_Length(), 12);
  EXPECT_EQ(reread.get_ByteLength(), 12);
  EXPECT_EQ(reread.get_Nullable(), ZEMColumnEnum::NotNullWithDefault);
  EXPECT_EQ(reread.get_defaultOption(), ZEMColumnEnum::Constant);
  EXPECT_EQ(reread.get_initialValue(), "'N/A'");
  EXPECT_EQ(reread.get_Comment(), "comment");
  EXPECT_EQ(reread.get_Label(), "label");
  EXPECT_EQ(reread.get_AnnotationText(), "notes");
  // Variation and revision come back in angle brackets behind the name.
  EXPECT_EQ(reread.get_FieldProcName(), "FPROC<V1:R1>");
  EXPECT_EQ(reread.get_FieldProcConstants(), "1,2");
  EXPECT_EQ(reread.get_NoOfDistinctValues(), 70000);
  EXPECT_EQ(reread.get_AverageLength(), 9);
  EXPECT_EQ(reread.get_UpdateFreq(), 1);
  EXPECT_EQ(reread.get_UsedAsJoinColFreq(), 2);
  EXPECT_EQ(reread.get_UsedInWhereClauseFreq(), 3);
  EXPECT_EQ(reread.get_UsageWithRangePredicateFreq(), 4);
  EXPECT_EQ(reread.get_UsageInSortingClauseFreq(), 10);

  // Writing back what was read keeps the field procedure's name as it is.
  reread.set_FieldProcName("", reread.get_FieldProcName(), "", "");
  EXPECT_EQ(reread.get_FieldProcName(), "FPROC<V1:R1>");
  // Without a name the variation and revision are dropped; the result is empty and not "<V:R>".
  reread.set_FieldProcName("", "", "V", "R");
  EXPECT_EQ(reread.get_FieldProcName(), "");
}

TEST_F(Model, ByteLengthFollowsTheType) {
  struct Case {
    ZEMColumnEnum::DataType type;
    int length;
    short precision;
    int bytes;
  };
  // FLOAT takes 4 bytes up to precision 21 and 8 from 22. DECIMAL takes half the precision,
  // rounded down, plus 1: 9 gives 5 and 10 gives 6. Varying types add 2 to the data, so VARCHAR 8
  // gives 10, and graphic types use 2 bytes a character, so VARGRAPHIC 8 gives 18. The LONG types
  // answer -1 in spite of the length 8.
  const Case cases[] = {
      {ZEMColumnEnum::INTEGER, 0, 0, 4},       {ZEMColumnEnum::SMALLINT, 0, 0, 2},
      {ZEMColumnEnum::FLOAT, 0, 21, 4},        {ZEMColumnEnum::FLOAT, 0, 22, 8},
      {ZEMColumnEnum::DECIMAL, 0, 9, 5},       {ZEMColumnEnum::DECIMAL, 0, 10, 6},
      {ZEMColumnEnum::CHAR, 8, 0, 8},          {ZEMColumnEnum::VARCHAR, 8, 0, 10},
      {ZEMColumnEnum::LONG_VARCHAR, 8, 0, -1}, {ZEMColumnEnum::GRAPHIC, 8, 0, 16},
      {ZEMColumnEnum::VARGRAPHIC, 8, 0, 18},   {ZEMColumnEnum::LONG_VARGRAPHIC, 8, 0, -1},
      {ZEMColumnEnum::DATE, 0, 0, 4},          {ZEMColumnEnum::TIME, 0, 0, 3},
      {ZEMColumnEnum::TIMESTAMP, 0, 0, 10},    {ZEMColumnEnum::UNDEFINED, 8, 0, 0},
  };
  ZEMTable table = sample.table("T", {{"C"}});
  ZEMColumn column = SampleRepository::column(table, "C");
  // One column runs through all the types. Type, length and precision are set in each round, so
  // nothing is left from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    column.set_Type(c.type, ZEMColumnEnum::NoKind);
    column.set_StrLength(c.length);
    column.set_Precision(c.precision);
    EXPECT_EQ(column.get_ByteLength(), c.bytes);
  }
}

TEST_F(Model, SharedColumnTakesItsTypeFromTheDataElement) {
  YvDataElement* element = sample.dataElement("ACCOUNT_NUMBER", ZEMColumnEnum::DECIMAL, 0, 15, 3);
  ZEMTable table = sample.table("T", {{"ACCT", ZEMColumnEnum::CHAR, 4}});
  ZEMColumn column = SampleRepository::column(table, "ACCT");

  // From here the column reads type, precision and scale from the element, and its own CHAR 4 no
  // longer shows.
  column.set_SharedDataElement(element);
  EXPECT_EQ(column.get_TypeOrigin(), ZEMColumnEnum::SHARED);
  EXPECT_EQ(column.get_SharedDataElement(), element);
  EXPECT_EQ(column.get_Type(), ZEMColumnEnum::DECIMAL);
  EXPECT_EQ(column.get_Precision(), 15);
  EXPECT_EQ(column.get_Scale(), 3);
  // Precision 15 gives 7 + 1 = 8 bytes by the rule for DECIMAL.
  EXPECT_EQ(column.get_ByteLength(), 8);

  // Works on the object behind the column, so the handle held here sees the change without being
  // read again.
  ZEMColumnTypeDefinition(column.getCacheObject()).switchTypeOriginLocal();
  EXPECT_EQ(column.get_TypeOrigin(), ZEMColumnEnum::LOCAL);
  EXPECT_EQ(column.get_SharedDataElement(), nullptr);
  EXPECT_EQ(column.get_Type(), ZEMColumnEnum::DECIMAL);  // the element's type stays with the column
  EXPECT_EQ(column.get_Precision(), 15);
  // The element itself is left as it was by the switch.
  EXPECT_EQ(element->dataType(), ZEMColumnEnum::DECIMAL);

  // The object given is a table, which has no type origin to switch, so the call is refused.
  EXPECT_THROW(ZEMColumnTypeDefinition(table.getCacheObject()).switchTypeOriginLocal(), GvInvalidRequest);
}

TEST_F(Model, IndexesKnowTheirColumns) {
  ZEMTable table = sample.table("EMPLOYEE", {{"EMPNO"}, {"NAME"}, {"DEPT"}});
  // The order is the reverse of the table's, so the list below shows that an index keeps its own.
  ZEMIndex index = sample.index(table, "EMPIX", {"DEPT", "EMPNO"});
  EXPECT_EQ(index.get_FullName(), "SYSADM.EMPIX");
  EXPECT_EQ(index.get_RDBSystem().get_Version(), 258);
  EXPECT_TRUE(index.get_Table() == table);
  ZEMPDOList<ZEMColumn> columns = index.get_ListOfColumns();
  ASSERT_EQ(columns.noOfElements(), 2u);
  // Positions in the list count from 1.
  EXPECT_EQ(columns.atIndex(1)->get_SQLIdentifier(), "DEPT");
  EXPECT_EQ(columns.atIndex(2)->get_SQLIdentifier(), "EMPNO");
  EXPECT_TRUE(SampleRepository::column(table, "DEPT").isIndexColumn());
  EXPECT_FALSE(SampleRepository::column(table, "NAME").isIndexColumn());
  ASSERT_EQ(table.get_ListOfIndexes().noOfElements(), 1u);
  // The table's list leads back to the same index object, so the relation can be followed from
  // both ends.
  EXPECT_TRUE(*table.get_ListOfIndexes().first() == index);

  ZEMIndex wrapped(static_cast<YvRTRDIndex*>(index.getCacheObject()), 1);
  EXPECT_TRUE(wrapped == index);
  ZEMColumn foreign = SampleRepository::column(sample.table("OTHER", {{"X"}}), "X");
  // An index takes columns of its own table only.
  EXPECT_THROW(index.addColumn(foreign), GvInvalidRequest);
  index.removeColumn(SampleRepository::column(table, "DEPT"));
  // The answer follows the index's present columns: once the one index that used DEPT drops it, it
  // is false again.
  EXPECT_FALSE(SampleRepository::column(table, "DEPT").isIndexColumn());
}

TEST_F(Model, CatalogStatisticsOfColumns) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}});
  // Figures are given for A alone; B has none, which the last checks rely on.
  sample.statistics(table, "A", 42, "B", "Y");
  GvString low, high;
  table.get_ColumnLOW2KEY(SampleRepository::column(table, "A"), low);
  table.get_ColumnHIGH2KEY(SampleRepository::column(table, "A"), high);
  EXPECT_EQ(table.get_ColumnCardinality(SampleRepository::column(table, "A")), 42);
  EXPECT_EQ(low, "B");
  EXPECT_EQ(high, "Y");
  // `low` still holds "B" from the first read. The empty result shows that the call overwrites it
  // even when there is no figure.
  table.get_ColumnLOW2KEY(SampleRepository::column(table, "B"), low);
  EXPECT_EQ(table.get_ColumnCardinality(SampleRepository::column(table, "B")), -1);
  EXPECT_EQ(low, "");
}

TEST_F(Model, SystemsAndCollections) {
  ZEMRDBSystem system = sample.system("PRODSYS", 769);
  EXPECT_EQ(system.get_Version(), 769);
  // A system's name must be free; the repository refuses the second one.
  repositoryFailure([] { ZEMRDBSystem twin(ZEMRDBSystemUOName("PRODSYS")); });
  ZEMAuthorizationID authID(ZEMRCollUOName("", "QA", "V", "R"), system);
  // A collection's full name has variation and revision but no system in it.
  EXPECT_EQ(authID.get_FullName(), "QA<V:R>");
  EXPECT_EQ(authID.get_Name(), "QA");
  ZEMRDBSystem back;
  authID.get_RDBSystem(back);
  EXPECT_TRUE(back == system);
  repositoryFailure([&] { ZEMAuthorizationID twin(ZEMRCollUOName("", "QA", "V", "R"), system); });
  // A collection cannot be made on a null system; the model refuses before the repository is asked
  // for one.
  EXPECT_THROW(ZEMAuthorizationID(ZEMRCollUOName("", "QB", "", ""), ZEMRDBSystem()), GvInvalidRequest);

  std::unique_ptr<ZEMAuthorizationID> found{
      ZEMAuthorizationID::retrieveByName(ZEMRCollUOName("", "QA", "V", "R"), system)};
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(*found == authID);
  // Empty variation and revision are not wildcards: this names another collection, which does not
  // exist.
  EXPECT_EQ(std::unique_ptr<ZEMAuthorizationID>(
                ZEMAuthorizationID::retrieveByName(ZEMRCollUOName("", "QA", "", ""), system)),
            nullptr);
  // The refused twin and the refused QB left nothing behind in the system.
  EXPECT_EQ(system.get_ListOfAuthIDs().noOfElements(), 1u);
  EXPECT_EQ(std::unique_ptr<ZEMRDBSystem>(ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName("PROD%"))),
            nullptr);
}

TEST_F(Model, TemporaryTableOnANewSystemShareAChosenDefinition) {
  // What the columns page does with a search result when it has no table yet.
  ZEMTable chosen = sample.table("CHOSEN", {{"A"}, {"B"}});
  // Held by a pointer so that the handle can go before the table is made; the system itself stays
  // in the repository.
  auto system = std::make_unique<ZEMRDBSystem>(ZEMRDBSystemUOName("Dummys5"));
  ZEMAuthorizationID authID(ZEMRCollUOName("", "Dummyc5", "dummyvar", "dummyrev"), *system);
  system.reset();
  ZEMTable scratch(tableName("Dummyt5", "dummyvar", "dummyrev"), authID);
  auto wrapper = std::make_unique<ZEMTable>(static_cast<YvRTRDTable*>(chosen.getCacheObject()), 1);
  // The definition is shared, not copied, and it must outlast the wrapper it was read from, which
  // is dropped in the next line.
  scratch.set_TableDefinition(wrapper->get_TableDefinition());
  wrapper.reset();

  // The name passed in says SYSADM, yet the full name starts with Dummyc5: the collection handed
  // to the constructor decides.
  EXPECT_EQ(scratch.get_FullName(), "Dummyc5.Dummyt5<dummyvar:dummyrev>");
  EXPECT_EQ(columnNames(scratch), (std::vector<GvString>{"A", "B"}));
  // The system is still found through the table although the handle that created it is gone.
  EXPECT_FALSE(scratch.get_RDBSystem().isNull());
}

TEST(ZEMYvUserObjectName, ParsesFullNames) {
  struct Case {
    const char* full;
    const char* prefix;
    const char* name;
    const char* variation;
    const char* revision;
    // What the parts give when put together again. It differs from the input just for "NAME<:>",
    // whose two parts are empty.
    const char* formatted;
  };
  // A suffix counts only when it is closed by ">" and has a colon inside, so "NAME<>" and
  // "NAME<V:R" stay whole names. The prefix ends at a colon outside the brackets, and a dot
  // separates nothing: "SYSADM.EMPLOYEE" is all name.
  const Case cases[] = {
      {"SYSADM.EMPLOYEE", "", "SYSADM.EMPLOYEE", "", "", "SYSADM.EMPLOYEE"},
      {"SYSADM.EMPLOYEE<TEST:2>", "", "SYSADM.EMPLOYEE", "TEST", "2", "SYSADM.EMPLOYEE<TEST:2>"},
      {"P:NAME<:R>", "P", "NAME", "", "R", "P:NAME<:R>"},
      {"NAME<>", "", "NAME<>", "", "", "NAME<>"},
      {"NAME<V:R", "", "NAME<V:R", "", "", "NAME<V:R"},
      {"NAME<:>", "", "NAME", "", "", "NAME"},
      {"<V:R>", "", "", "V", "R", "<V:R>"},
      {"", "", "", "", "", ""},
      {">", "", ">", "", "", ">"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    ZEMYvUserObjectName name{GvString(c.full)};
    EXPECT_EQ(name.get_Prefix(), c.prefix);
    EXPECT_EQ(name.get_Name(), c.name);
    EXPECT_EQ(name.get_Variation(), c.variation);
    EXPECT_EQ(name.get_Revision(), c.revision);
    EXPECT_EQ(name.get_FullName(), c.formatted);
  }
}

TEST(ZEMPDOList, CursorAndRemoval) {
  SampleRepository sample;
  ZEMTable table = sample.table("T", {{"A"}, {"B"}, {"C"}});
  ZEMPDOList<ZEMColumn> list = table.get_Columns();
  EXPECT_EQ(list.numberOfElements(), 3u);
  // Positions run from 1 to 3 here. Those outside give null and do not throw.
  EXPECT_EQ(list.atIndex(0), nullptr);
  EXPECT_EQ(list.atIndex(4), nullptr);
  EXPECT_EQ(list.last()->get_SQLIdentifier(), "C");
  // The cursor stands on the last element, so this step leads past the end, and a further one
  // stays there.
  EXPECT_EQ(list.next(), nullptr);
  EXPECT_EQ(list.next(), nullptr);

  // Removing while walking: the walk goes on with the element that followed.
  std::vector<GvString> seen;
  for (ZEMColumn* column = list.first(); column; column = list.next()) {
    seen.push_back(column->get_SQLIdentifier());
    // After the removal the cursor must not skip C, or `seen` would lack it. `column` is not used
    // again before `next` replaces it.
    if (column->get_SQLIdentifier() == "B") list.removeCurrent();
  }
  EXPECT_EQ(seen, (std::vector<GvString>{"A", "B", "C"}));
  EXPECT_EQ(list.noOfElements(), 2u);
  EXPECT_EQ(list.next(), nullptr);  // still past the end
  // Past the end there is no current element, so nothing is removed and the answer is false.
  EXPECT_FALSE(list.removeCurrent());

  ZEMColumn a;
  // Copies the element into `a`, which stays usable after the list has dropped its own.
  ASSERT_TRUE(list.first(a));
  EXPECT_TRUE(list.removeElement(a));
  // The element is gone already; a second attempt answers false and changes nothing.
  EXPECT_FALSE(list.removeElement(a));
  EXPECT_EQ(list.first()->get_SQLIdentifier(), "C");
  ZEMPDOList<ZEMColumn> copy = list;
  list.removeAll();
  EXPECT_TRUE(list.isEmpty());
  EXPECT_FALSE(list.first(a));
  // The copy has elements of its own, so emptying the first list leaves C in it.
  EXPECT_EQ(copy.noOfElements(), 1u);
  EXPECT_EQ(table.get_Columns().noOfElements(), 3u);  // the model is untouched
  // There is no fixture to do this, so the current repository is given up by hand before the next
  // test.
  YvRepository::resetCurrent();
}

TEST(ZEMPDDSystem, VersionAndDefaults) {
  // These settings are static and could carry over from one test to another, so they are reset at
  // the start and at the end.
  ZEMPDDSystem::reset();
  EXPECT_EQ(ZEMPDDSystem::getDefaultVersion(), ZEMPDDSystem::kBuiltInVersion);
  ZEMPDDSystem::initialize("QDR", "R7", "WORK");
  EXPECT_EQ(ZEMPDDSystem::getDefaultVersion(), "QDR:R7:WORK");
  // An empty part is refused as a whole: the version checked next is still the complete earlier
  // one.
  EXPECT_THROW(ZEMPDDSystem::initialize("QDR", "", "WORK"), GvInvalidRequest);
  EXPECT_EQ(ZEMPDDSystem::getDefaultVersion(), "QDR:R7:WORK");
  ZEMPDDSystem::set_repVariation("VAR");
  EXPECT_EQ(ZEMPDDSystem::get_repVariation(), "VAR");
  ZEMPDDSystem::reset();
  // The reset clears the variation as well as the version.
  EXPECT_EQ(ZEMPDDSystem::get_repVariation(), "");
  EXPECT_EQ(ZEMPDDSystem::getDefaultVersion(), ZEMPDDSystem::kBuiltInVersion);
}

TEST(ZEMPDDSystem, DeleteLogBindsAndRefuses) {
  SampleRepository sample;
  ZEMTable table = sample.table("T", {});
  YvHalvernObject* object = table.getCacheObject();
  ZEMPDDSystem::set_deleteLog(object);
  EXPECT_EQ(ZEMPDDSystem::get_deleteLog().boundObject, object);
  ZEMPDDSystem::free_deleteLog();
  EXPECT_EQ(ZEMPDDSystem::get_deleteLog().boundObject, nullptr);

  ZEMPDDSystem::refuseDeleteLog(true);
  EXPECT_THROW(ZEMPDDSystem::set_deleteLog(object), GvException);
  // A refused binding leaves the log unbound, not half set.
  EXPECT_EQ(ZEMPDDSystem::get_deleteLog().boundObject, nullptr);
  // Lifted first, so the exception below comes from the null object and not from the refusal.
  ZEMPDDSystem::refuseDeleteLog(false);
  EXPECT_THROW(ZEMPDDSystem::set_deleteLog(nullptr), GvInvalidRequest);

  // Bound once more so that the end of the repository has something to clear.
  ZEMPDDSystem::set_deleteLog(object);
  YvRepository::resetCurrent();  // the bound object went with its repository
  // The log holds a plain pointer, which would dangle if it were not cleared together with the
  // repository.
  EXPECT_EQ(ZEMPDDSystem::get_deleteLog().boundObject, nullptr);
  ZEMPDDSystem::reset();
}
