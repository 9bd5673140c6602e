// The in-memory repository: version strings, name search, deletion, re-reading, the cache dump.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvVersionString.h"
#include "support/RepositoryChecks.h"
#include "support/SampleRepository.h"

// Checks the in-memory repository, from its text rules up to whole object trees. Version strings
// and name patterns are tested on bare text; the other tests each build a fresh SampleRepository,
// so no object carries over between them. Changes go in through the ZEM handles or straight into
// the cache objects and are read back through look-ups, relations or the dump, so these views have
// to agree. What was stored last matters throughout: pending deletions and re-reading are both
// measured against it.
TEST(YvVersionString, ParsesThreeParts) {
  YvVersionString version("QDR:R2:TEST_AREA");
  EXPECT_EQ(version.family(), "QDR");
  EXPECT_EQ(version.release(), "R2");
  EXPECT_EQ(version.workarea(), "TEST_AREA");
  EXPECT_EQ(version.asString(), "QDR:R2:TEST_AREA");
}

TEST(YvVersionString, RefusesMalformedText) {
  // Three non-empty parts are needed, so "::" fails although it has the right number of colons. A
  // blank, tab or newline is refused even where the three parts are otherwise complete.
  const char* const bad[] = {"",     ":",    "::",      "A:B",     "A:B:C:D", ":B:C",
                             "A::C", "A:B:", "A:B C:D", "A:B:C\n", "A\t:B:C"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(YvVersionString{GvString(text)}, GvInvalidRequest);
  }
  // Building from separate parts has to obey the same rules: "B:X" as the middle part would give
  // the text A:B:X:C, which reads as four parts.
  EXPECT_THROW(YvVersionString("A", "", "C"), GvInvalidRequest);
  EXPECT_THROW(YvVersionString("A", "B:X", "C"), GvInvalidRequest);
}

// '%' covers a run of characters, possibly empty, and '_' covers exactly one. The rest must match
// with the same case, and nothing of the name may be left over.
TEST(YvRepository, NamePatternsMatchWholeNames) {
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
  };
  // "ABAB" against "%AB" needs a second try: stopping at the first AB leaves two characters over,
  // so '%' must stretch to take them. "%A_B" fits "AAB" with an empty '%', but "AB" has no
  // character left for the '_'.
  const Case cases[] = {
      {"SYSADM.EMPLOYEE", "SYSADM.EMPLOYEE", true},
      {"SYSADM.EMPLOYEE", "%", true},
      {"SYSADM.EMPLOYEE", "%.EMP%", true},
      {"SYSADM.EMPLOYEE", "SYSADM.EMP", false},
      {"SYSADM.EMPLOYEE", "_YSADM%", true},
      {"SYSADM.EMPLOYEE", "%EMPLOYEE_", false},
      {"", "%", true},
      {"", "_", false},
      {"ABAB", "%AB", true},
      {"AAB", "%A_B", true},
      {"AB", "%A_B", false},
      {"sysadm.employee", "SYSADM%", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
    EXPECT_EQ(YvRepository::matchesPattern(c.text, c.pattern), c.matches);
  }
}

TEST(YvRepository, SearchFindsLiveObjectsOfOneClass) {
  SampleRepository sample;
  ZEMTable employee = sample.table("EMPLOYEE", {{"EMPNO"}});
  sample.table("EMPACT", {{"EMPNO"}});
  sample.table("DEPT", {{"DEPTNO"}});
  YvRepository& repository = sample.repository();

  auto found = repository.searchByName(YvRTRDTable::kClassName, "SYSADM.EMP%");
  ASSERT_EQ(found->count(), 2u);
  // Results come in the order of creation, not of the alphabet: EMPACT sorts before EMPLOYEE but
  // was made after it.
  EXPECT_EQ(found->first(), employee.getCacheObject());
  EXPECT_EQ(repository.searchByName(YvRTRDTable::kClassName, "%EMPNO")->count(),
            0u);  // columns are another class

  employee.deleteFromModel();
  EXPECT_EQ(repository.searchByName(YvRTRDTable::kClassName, "SYSADM.EMP%")->count(), 1u);
  // The handle still gives its cache object after the deletion, so the key can be read, but the
  // repository no longer finds anything under that key.
  EXPECT_EQ(repository.objectWithKey(employee.getCacheObject()->getRepositoryKey().getKey()), nullptr);
}

// Names let go of in numbers (every object renamed): the look-ups by name still find every object
// under its name and none under a name it left, and a name taken again is found.
TEST(YvRepository, LookUpsByNameHoldThroughManyNamesLetGoOf) {
  SampleRepository sample;
  YvRepository& repository = sample.repository();
  const GvString version = ZEMPDDSystem::getDefaultVersion();
  auto named = [&](const GvString& name) { return repository.objectsNamed(YvDataElement::kClassName, name); };
  YvDataElement* kept = repository.create<YvDataElement>(version, "KEPT");
  std::vector<YvDataElement*> renamed;
  for (int i = 0; i < 1000; ++i)
    renamed.push_back(repository.create<YvDataElement>(version, "E" + GvString::number(i)));
  // Each object passes through four names, for example E7, D7, G7 and F7, so 3000 names are let go
  // of by the end.
  for (const char* prefix : {"D", "G", "F"}) {
    for (int i = 0; i < 1000; ++i) renamed[i]->setFullName(prefix + GvString::number(i));
  }
  EXPECT_EQ(named("KEPT"), std::vector<YvHalvernObject*>{kept});
  for (int i : {0, 500, 999}) {
    SCOPED_TRACE(i);
    for (const char* left : {"E", "D", "G"}) EXPECT_TRUE(named(left + GvString::number(i)).empty());
    EXPECT_EQ(named("F" + GvString::number(i)), std::vector<YvHalvernObject*>{renamed[i]});
  }
  // E999 was given up by renamed[999]; the look-up must now give its new holder alone.
  renamed[7]->setFullName("E999");
  EXPECT_EQ(named("E999"), std::vector<YvHalvernObject*>{renamed[7]});
}

// A number is kept as its decimal text, the widest ones too.
TEST(YvRepository, NumbersAreKeptAsTheirDecimalText) {
  SampleRepository sample;
  YvHalvernObject* object = sample.repository().create<YvDataElement>(ZEMPDDSystem::getDefaultVersion());
  // The smallest long long has no positive counterpart, so code that negates a value before
  // writing its digits would overflow on it.
  for (long long value :
       {0LL, -1LL, 255LL, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()}) {
    SCOPED_TRACE(value);
    object->setAttributeNumber("number", value);
    EXPECT_EQ(object->attributeText("number"), GvString(std::to_string(value)));
    // The 7 equals none of the values tried, so getting it back could not pass for the stored
    // number.
    EXPECT_EQ(object->attributeNumber("number", 7), value);
  }
}

TEST(YvRepository, DeletionTakesPartsAlongAndIsPendingUntilStored) {
  SampleRepository sample;
  ZEMTable table = sample.table("EMPLOYEE", {{"EMPNO"}, {"NAME"}});
  ZEMIndex index = sample.index(table, "EMPIX", {"EMPNO"});
  ZEMColumn empno = SampleRepository::column(table, "EMPNO");
  YvRepository& repository = sample.repository();

  table.deleteFromModel();
  EXPECT_TRUE(table.isNull());
  EXPECT_TRUE(index.isNull());   // an index is a part of its table
  EXPECT_FALSE(empno.isNull());  // the definition is not: other tables may share it
  // EMPNO counted as an index column only through EMPIX, which went with the table.
  EXPECT_FALSE(empno.isIndexColumn());
  // The comparison includes the order: the table comes first, then the part it took along. Both
  // cache objects can still be reached through the null handles.
  EXPECT_EQ(repository.pendingDeletions(),
            (std::vector<YvHalvernObject*>{table.getCacheObject(), index.getCacheObject()}));
  EXPECT_EQ(ZEMPDDSystem::get_deleteLog().pendingDeletions, repository.pendingDeletions());

  // Storing a different object is enough to settle the pending deletions; the deleted table need
  // not be passed in.
  ZEMAuthorizationID authID = sample.collection();
  repository.store(authID.getCacheObject());
  EXPECT_TRUE(repository.pendingDeletions().empty());
}

TEST(YvRepository, NeverStoredObjectJustDisappears) {
  SampleRepository sample;
  // Built directly and never passed to store, so its deletion leaves nothing behind to be carried
  // out later.
  ZEMTable table(ZEMTableUOName("", "SCRATCH", "", "", "", "", "SYSADM", "PRODSYS"), sample.collection());
  ZEMColumn column("C1", table);
  table.deleteFromModel();
  EXPECT_TRUE(table.isNull());
  EXPECT_TRUE(sample.repository().pendingDeletions().empty());
  // The caller owns the handle that retrieveByName returns, and a name without an object gives
  // null.
  std::unique_ptr<ZEMTable> found{
      ZEMTable::retrieveByName(ZEMTableUOName("", "SCRATCH", "", "", "", "", "SYSADM", "PRODSYS"))};
  EXPECT_EQ(found, nullptr);
}

// What a savepoint rolled back gives back: changed, made and deleted objects, the pending deletions and
// the look-ups by name; a savepoint left alone keeps what was done.
TEST(YvRepository, SavepointRolledBackGivesEveryObjectBackAsItWas) {
  SampleRepository sample;
  ZEMTable table = sample.table("EMPLOYEE", {{"EMPNO"}, {"NAME"}});
  ZEMIndex index = sample.index(table, "EMPIX", {"EMPNO"});
  ZEMColumn name = SampleRepository::column(table, "NAME");
  YvRepository& repository = sample.repository();
  // The dump is taken as text before the savepoint opens, so one comparison later covers
  // attributes and relations together.
  const std::vector<GvString> before = repository.describeCacheFor(table.get_FullName());
  {
    YvRepository::Savepoint savepoint(repository);
    EXPECT_FALSE(savepoint.hasChanges());
    // One change of each kind follows: an attribute, a rename, a new object, a deletion and a
    // member taken out of a relation.
    table.set_Component("CHANGED");
    name.set_SQLIdentifier("FULLNAME");
    ZEMColumn made("PHONE", table);
    index.deleteFromModel();
    table.removeColumn(SampleRepository::column(table, "EMPNO"));
    ASSERT_TRUE(savepoint.hasChanges());
    EXPECT_THROW(YvRepository::Savepoint{repository}, GvInvalidRequest) << "one at a time";

    savepoint.rollBack();
    EXPECT_EQ(repository.describeCacheFor(table.get_FullName()), before);
    // Handles follow the roll-back too: the one for the column made inside becomes null, and the
    // one for the deleted index is usable again.
    EXPECT_TRUE(made.isNull());
    EXPECT_FALSE(index.isNull());
    EXPECT_TRUE(repository.pendingDeletions().empty());
    // The old name must lead to the same cache object as before, not to a copy, because handles
    // held elsewhere point to it.
    EXPECT_EQ(SampleRepository::column(table, "NAME").getCacheObject(), name.getCacheObject());
    EXPECT_FALSE(savepoint.hasChanges());
    // The savepoint is still open after rolling back, but leaving the scope does not undo anything
    // by itself, so this value survives.
    table.set_Component("KEPT");
  }
  EXPECT_EQ(table.get_Component(), "KEPT");
  repository.store(table.getCacheObject());
  EXPECT_EQ(columnNames(table), (std::vector<GvString>{"EMPNO", "NAME"}));
}

TEST(YvRepository, RetrieveWithoutFileRestoresTheLastStore) {
  SampleRepository sample;
  ZEMTable table = sample.table("DEPT", {{"DEPTNO"}, {"MGRNO"}});
  YvRepository& repository = sample.repository();
  table.set_Component("CHANGED");
  // The order becomes MGRNO, DEPTNO, so DEPTNO being first again below shows that relation order
  // is restored along with attributes.
  table.moveColumnAfter(SampleRepository::column(table, "DEPTNO"), SampleRepository::column(table, "MGRNO"));

  YvHalvernObject* object = table.getCacheObject();
  repository.retrieve(object, YvRTRDTable::kClassName, object->versionString());
  EXPECT_EQ(table.get_Component(), "");
  EXPECT_EQ(SampleRepository::column(table, "DEPTNO").getCacheObject(),
            table.get_Columns().first()->getCacheObject());
}

TEST(YvRepository, RetrieveFailures) {
  SampleRepository sample;
  ZEMTable stored = sample.table("DEPT", {{"DEPTNO"}});
  ZEMTable fresh(ZEMTableUOName("", "NEWTAB", "", "", "", "", "SYSADM", "PRODSYS"), sample.collection());
  YvRepository& repository = sample.repository();
  YvHalvernObject* object = stored.getCacheObject();

  // RKException is thrown as a pointer, so whoever catches it has to delete it; the unique_ptr
  // does that. ADD_FAILURE is reached only when the call returns normally.
  auto expectFailure = [](auto call) {
    try {
      call();
      ADD_FAILURE() << "no RKException";
    } catch (RKException* failure) {
      std::unique_ptr<RKException> owned(failure);
    }
  };
  // The version text is a valid one borrowed from the stored table, which leaves the lack of a
  // stored state as the reason to fail.
  expectFailure(
      [&] { repository.retrieve(fresh.getCacheObject(), YvRTRDTable::kClassName, object->versionString()); });
  expectFailure([&] { repository.retrieve(object, YvRTRDTable::kClassName, "OTHER:R1:MAIN"); });
  repository.failNext(YvRepository::Operation::retrieve, "offline");
  expectFailure([&] { repository.retrieve(object, YvRTRDTable::kClassName, object->versionString()); });
  repository.retrieve(object, YvRTRDTable::kClassName, object->versionString());  // the hook fired once
}

TEST(YvRepository, CacheDumpDescribesTheObjectTree) {
  SampleRepository sample;
  ZEMTable table = sample.table("EMPLOYEE", {{"EMPNO"}});
  // A change made after the table was set up is what puts the "changed" mark on its line.
  table.set_Component("HR");

  std::vector<GvString> lines = sample.repository().describeCacheFor("SYSADM.EMPLOYEE");
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0].startsWith(table.getCacheObject()->getRepositoryKey().getKey()));
  EXPECT_TRUE(lines[0].includes("changed"));
  auto mentions = [&](const char* text) {
    return std::any_of(lines.begin(), lines.end(), [&](const GvString& line) { return line.includes(text); });
  };
  EXPECT_TRUE(mentions("component = HR"));
  // Column and system names belong to related objects, so finding them shows that the dump goes
  // beyond the table itself.
  EXPECT_TRUE(mentions("columnName = EMPNO"));
  EXPECT_TRUE(mentions("\"PRODSYS\""));
  // An unknown name still gives one line rather than an empty result.
  EXPECT_EQ(sample.repository().describeCacheFor("NOSUCH").size(), 1u);
}

// Long relations answer positions from an index of their own; it follows every change.
TEST(YvRepository, PositionsInALongRelationFollowItsChanges) {
  SampleRepository sample;
  YvRepository& repository = sample.repository();
  YvHalvernObject* owner = repository.create("Owner", "QDR:R1:MAIN");
  std::vector<YvHalvernObject*> members;
  for (int i = 0; i < 40; ++i) {
    members.push_back(repository.create("Member", "QDR:R1:MAIN"));
    owner->addRelated("pHas", members.back());
  }
  auto expectOrder = [&](const std::vector<YvHalvernObject*>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
      SCOPED_TRACE(i);
      // Positions count from 1, which leaves 0 free to mean "not in this relation". The last
      // member has no next one and gives null.
      EXPECT_EQ(owner->positionInRelation("pHas", order[i]), i + 1);
      EXPECT_EQ(owner->nextRelated("pHas", order[i]), i + 1 < order.size() ? order[i + 1] : nullptr);
    }
  };
  // Asking for positions before the first change matters: an index built now would be out of date
  // below if it did not follow.
  expectOrder(members);

  YvHalvernObject* moved = members[30];
  owner->removeRelated("pHas", moved);
  // Position 1 is the front. The member moves there from position 31, and the former positions 1
  // to 30 each shift up by one.
  owner->insertRelated("pHas", 1, moved);
  members.erase(members.begin() + 30);
  members.insert(members.begin(), moved);
  expectOrder(members);

  // Deleting an object must also take it out of its owner's relation. This one stands at position
  // 6, so those behind it move down by one.
  repository.deleteFromModel(members[5]);
  members.erase(members.begin() + 5);
  expectOrder(members);
  EXPECT_EQ(owner->positionInRelation("pHas", moved), 1u);
  // Only the moved member remains, so the former second one now answers 0.
  owner->setOnlyRelated("pHas", moved);
  EXPECT_EQ(owner->positionInRelation("pHas", members[1]), 0u);
}
