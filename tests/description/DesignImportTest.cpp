// Design descriptions the library refuses to import because they are no description, or because the
// designer's pages would not let a person make what they describe: each is refused with its line and
// the reason, and the repository file is left as it was.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "description/DescriptionTest.h"
#include "qdrum/description/DesignDump.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMTable.h"
#include "support/CaseName.h"
#include "support/RefusedDesign.h"

namespace {
const Refusal refusals[] = {
    {"a limit key of a column that is not a range column",
     design(R"({"name": "T", "columns": [{"name": "A", "type": "INTEGER"}, {"name": "B", "type": "INTEGER"}],
 "partitions": [{"limitKey": [{"column": "A", "value": "1"}]},
                {"limitKey": [{"column": "B", "value": "2"}]}]})"),
     "4: the limit key of partition 2 of C.T is for the columns B, not for the range columns of the table "
     "(A, "
     "those of partition 1): each partition gives a limit value for each range column, in their order"},
    {"a partition without a value for a range column",
     design(R"({"name": "T", "columns": [{"name": "A", "type": "INTEGER"}],
 "partitions": [{"limitKey": [{"column": "A", "value": "1"}]},
                {"dataLoad": {"initialRows": 5}}]})"),
     "4: the limit key of partition 2 of C.T is for no column, not for the range columns of the table (A, "
     "those of partition 1): each partition gives a limit value for each range column, in their order"},
    {"range columns in another order",
     design(R"({"name": "T", "columns": [{"name": "A", "type": "INTEGER"}, {"name": "B", "type": "INTEGER"}],
 "partitions": [{"limitKey": [{"column": "A", "value": "1"}, {"column": "B", "value": "2"}]},
                {"limitKey": [{"column": "B", "value": "3"}, {"column": "A", "value": "4"}]}]})"),
     "4: the limit key of partition 2 of C.T is for the columns B, A, not for the range columns of the table "
     "(A, B, those of partition 1): each partition gives a limit value for each range column, in their "
     "order"},
    {"more partitions than the partitioned index they take their limit keys from",
     design(R"({"name": "T", "columns": [{"name": "A", "type": "INTEGER"}],
 "indexes": [{"name": "IX", "columns": ["A"], "partitions": ["10", "20"]}],
 "partitions": [{}, {}, {"dataLoad": {"initialRows": 5}}]})"),
     "4: table C.T gives its 3 partitions no limit keys, so it takes them from its partitioned index IX, "
     "which "
     "has only 2 partitions: give the partitions limit keys, or the table no more partitions than the index"},
    {"unique keys of the same columns",
     design(R"({"name": "T", "columns": [{"name": "A", "type": "INTEGER", "nulls": "not null"}],
 "uniqueKeys": [["A"],
                ["A"], ["A"]]})"),
     "4: unique key 2 of C.T has the columns of unique key 1 (A): a unique key with these columns exists "
     "already"},
    {"unique keys of the same columns in another order",
     design(R"({"name": "T", "columns": [{"name": "A", "type": "INTEGER", "nulls": "not null"},
                                     {"name": "B", "type": "INTEGER", "nulls": "not null unique"}],
 "uniqueKeys": [["A", "B"], ["A"], ["B", "A"]]})"),
     "4: unique key 3 of C.T has the columns of unique key 1 (B, A): a unique key with these columns exists "
     "already"},
    {"a unique key of a column that allows nulls",
     design(R"({"name": "T", "columns": [{"name": "A", "type": "INTEGER", "nulls": "not null with default"},
                                     {"name": "B", "type": "INTEGER"}],
 "uniqueKeys": [["A",
                 "B"]]})"),
     "5: column B of unique key 1 of C.T allows nulls: a key takes only columns that are not null"},
    {"a primary key of a column that allows nulls",
     design(R"({"name": "T", "columns": [{"name": "A", "type": "INTEGER", "nulls": "null"}],
 "primaryKey": ["A"]})"),
     "3: column A of the primary key of C.T allows nulls: a key takes only columns that are not null"},
    foreignKeyOfAnotherType,
    {"a foreign key of another data-type code of the same length",
     design(R"({"name": "P", "columns": [{"name": "K", "type": "CHAR", "length": 10, "nulls": "not null"}],
 "primaryKey": ["K"]},
{"name": "Q", "columns": [{"name": "F", "type": "VARCHAR", "length": 10}],
 "foreignKeys": [{"name": "FK", "columns": ["F"], "references": "C.P"}]})"),
     "5: column F of foreign key FK of C.Q is VARCHAR(10), but column K of the primary key of C.P, for which "
     "it stands, is CHAR(10): a child column has the type of its parent-key column"},
    {"two foreign keys of the same parent and columns",
     design(
         R"({"name": "P", "columns": [{"name": "K", "type": "INTEGER", "nulls": "not null"}], "primaryKey": ["K"]},
{"name": "Q", "columns": [{"name": "F", "type": "INTEGER"}],
 "foreignKeys": [{"name": "FK1", "columns": ["F"], "references": "C.P"},
                 {"name": "FK2", "columns": ["F"], "references": "C.P"}]})"),
     "5: foreign key FK2 of C.Q has the parent table and the columns of foreign key FK1: a foreign key takes "
     "no other key's columns"},
    {"a column of another type than the data element it takes its type from",
     "{\"dataElements\": [{\"name\": \"PN\", \"type\": \"CHAR\", \"length\": 12}],\n" +
         design(
             R"({"name": "T", "columns": [{"name": "A", "type": "CHAR", "length": 8, "dataElement": "PN"}]})")
             .substr(1),
     "3: column A of table C.T is CHAR(8), but takes its type from data element PN, which is CHAR(12): a "
     "column linked to a data element has the element's type"},
    // Tables are made and written one by one: a fault in a later one leaves nothing of the earlier.
    {"a fault in a table after tables that were made",
     design(R"({"name": "T1", "columns": [{"name": "A", "type": "INTEGER"}]},
{"name": "T2", "columns": [{"name": "A", "type": "INTEGER"}]},
{"name": "T3", "columns": [{"name": "A", "type": "INTEGER"},
                           {"name": "A", "type": "INTEGER"}]})"),
     "5: column A is given twice in table C.T3"},
    {"text that is no JSON in a table after tables that were made", design(R"({"name": "T1", "columns": []},
{"name": "T2"
 "columns": []})"),
     "4: no JSON: a text where \"}\" should be"},
    {"text that is no JSON in a table and at the end: the first is told",
     "{\"systems\": [{\"name\": \"S\", \"version\": 259, \"collections\": [{\"name\": \"C\", \"tables\": [\n"
     "{\"name\": \"T\" \"columns\": []}]}]}]\n",
     "2: no JSON: a text where \"}\" should be"},
    {"a foreign key whose parent, described further on, has another type",
     design(R"({"name": "Q", "columns": [{"name": "F", "type": "CHAR", "length": 4}],
 "foreignKeys": [{"name": "FK", "columns": ["F"], "references": "C.P"}]},
{"name": "P", "columns": [{"name": "K", "type": "CHAR", "length": 5, "nulls": "not null"}],
 "primaryKey": ["K"]})"),
     "3: column F of foreign key FK of C.Q is CHAR(4), but column K of the primary key of C.P, for which it "
     "stands, is CHAR(5): a child column has the type of its parent-key column"},
    {"a table under a key written with escapes",
     "{\"systems\": [{\"name\": \"S\", \"version\": 259, \"collections\": [{\"name\": \"C\", "
     "\"t\\u0061bles\": "
     "[\n{\"name\": \"T\", \"columns\": [{\"name\": \"A\", \"type\": \"INTEGER\", \"size\": 4}]}]}]}]}",
     "2: unknown key \"size\" in a column (known: \"name\", \"type\", \"length\", \"precision\", \"scale\", "
     "\"nulls\", \"default\", \"defaultValue\", \"comment\", \"label\", \"dataElement\", \"kind\", "
     "\"description\", \"fieldProcedure\", \"fieldProcedureParameters\", \"distinctValues\", "
     "\"averageLength\", \"updateFrequency\", \"joinFrequency\", \"whereFrequency\", \"rangeFrequency\", "
     "\"sortFrequency\", \"statistics\")"},
    {"a table name of blanks", design(R"({"name": "   ", "columns": []})"),
     "2: the name of a table is only blanks, which is no name"},
    {"a table name holding a NUL", design(R"({"name": "X\u0000Y", "columns": []})"),
     "2: the name \"X\\u0000Y\" of a table holds a line end or another control character, which no name "
     "holds"},
    {"a table name with a blank at its end", design(R"({"name": "T ", "columns": []})"),
     "2: the name \"T \" of a table begins or ends with a blank, which the table window drops when it stores "
     "the table"},
    {"a revision with a blank at its start", design(R"({"name": "T", "revision": " R1", "columns": []})"),
     "2: the revision \" R1\" of table T begins or ends with a blank, which the table window drops when it "
     "stores the table"},
    {"a column name of blanks", design(R"({"name": "T", "columns": [{"name": " ", "type": "INTEGER"}]})"),
     "2: the name of a column of table C.T is only blanks, which is no name"},
    {"a table space name holding a tab",
     "{\"systems\": [{\"name\": \"S\", \"version\": 259,\n \"databases\": [{\"name\": \"DB\", "
     "\"tablespaces\": "
     "[{\"name\": \"T\\tS\"}]}]}]}",
     "2: the name \"T\\tS\" of a table space of database DB holds a line end or another control character, "
     "which no name holds"},
    {"a system name holding a line end", "{\"systems\": [\n{\"name\": \"L\\nM\", \"version\": 259}]}",
     "2: the name \"L\\nM\" of a system holds a line end or another control character, which no name holds"},
    // The parser's refusals, in the project's words and on one line.
    {"a number too large", "{\"systems\": [\n{\"name\": \"S\", \"version\": 1e999}]}",
     "2: the number 1e999 is too large"},
    {"a text that is not UTF-8", "{\"systems\": [{\"name\": \"S\",\n \"version\": 259, \"x\": \"\xC3(\"}]}",
     "2: no JSON: a text that is not UTF-8"},
    {"a line end in a text", "{\"systems\": [{\"name\": \"S\n\"}]}",
     "1: no JSON: a control character (U+000A) inside a text, where it is written as an escape such as \\n"},
    {"a missing comma", "{\"systems\": [{\"name\": \"S\"\n \"version\": 259}]}",
     "2: no JSON: a text where \"}\" should be"},
    {"an empty file", "  \n", "1: no JSON: the text is empty"},
    {"a key holding a tab", "{\"systems\": [],\n \"\\t\": 1}",
     "2: unknown key \"\\t\" in the description (known: \"dataElements\", \"systems\", \"physicalDesigns\")"},
};

// The parameter comes in through `WithParamInterface` and not `TestWithParam`, because the fixture
// already brings gtest's test base and a second one would make it ambiguous.
class DesignImportRefusal : public DescriptionTest, public testing::WithParamInterface<Refusal> {};

// Checks a refusal from three sides: the answer given, the number of stores and the bytes of the
// file. The order matters, as the count is asked of the current repository and so has to come
// before `close`, while the last reading of the bytes comes after it.
TEST_P(DesignImportRefusal, IsRefusedWithItsLineAndStoresNothing) {
  open();
  // Taken after `open`, since opening makes the file when there is none. What is compared later is
  // then a new repository without the description, and the bytes that opening itself writes are
  // not mistaken for something the import left behind.
  std::string before = file.contents();
  // `imported` answers an empty text for a description that was taken, so a row that is no longer
  // refused fails here with "" against its expected line. An exception other than `DesignError` is
  // not caught there and fails the test as well.
  EXPECT_EQ(imported(GetParam().description), GetParam().line);
  // Asked besides the comparison of bytes, so that a store counted by the repository is told even
  // if the file ends up with the same content.
  EXPECT_EQ(YvRepository::current().storeCount(), 0);
  close();
  // Compares the whole file and not its rows, so a change in any part of it counts, even one that
  // a reading of the tables would not show.
  EXPECT_EQ(file.contents(), before) << "the file is left as it was";
}

// Makes one test of each row, so a new refusal needs only a new row in `refusals`. The rows are
// independent: every test has a fixture object of its own, with its own `file`.
INSTANTIATE_TEST_SUITE_P(Refusals, DesignImportRefusal, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                           // gtest takes only letters, digits and underscores in a test's name,
                           // and no name twice in a suite. The words of `what` hold blanks and
                           // commas and so go through `caseName`; two rows must differ in them by
                           // more than such characters.
                           return caseName(info.param.what);
                         });

// Foreign keys to a table described before, to one described further on and to their own table: each
// made, those of a table in the order described.
class DesignImportForeignKeys : public DescriptionTest {};

// Q stands between its parents: C.P is described before it, C.R after it, and C.Q is the table
// itself, so a reader that made each key as soon as it met it would not yet have C.R. The three
// keys may share column F because their parents differ; the same columns with the same parent are
// refused, as a row of `refusals` shows. F is INTEGER like each parent's K, so the check of types
// does not get in the way.
TEST_F(DesignImportForeignKeys, ToTablesBeforeAndAfterAndToTheirOwnAreMadeInTheirOrder) {
  open();
  // An empty answer means that the description was taken. The assertion is fatal because the rest
  // reads table Q, which would not be there after a refusal.
  ASSERT_EQ(
      imported(design(R"({"name": "P", "columns": [{"name": "K", "type": "INTEGER", "nulls": "not null"}],
 "primaryKey": ["K"]},
{"name": "Q", "columns": [{"name": "K", "type": "INTEGER", "nulls": "not null"}, {"name": "F", "type": "INTEGER"}],
 "primaryKey": ["K"],
 "foreignKeys": [{"name": "AFTER", "columns": ["F"], "references": "C.R"},
                 {"name": "BEFORE", "columns": ["F"], "references": "C.P"},
                 {"name": "OWN", "columns": ["F"], "references": "C.Q"}]},
{"name": "R", "columns": [{"name": "K", "type": "INTEGER", "nulls": "not null"}], "primaryKey": ["K"]})")),
      "");
  // The table is read after the file was closed and opened again, so the keys compared below are
  // those that reached the file and not objects the import still had in memory.
  std::unique_ptr<ZEMTable> table = reopenedTable("Q");
  // The pointer is empty when no table of that name is found; stopping here keeps the loop below
  // from calling through it.
  ASSERT_TRUE(table);
  std::vector<std::string> keys;
  ZEMForeignKey key;
  // The same `key` object is filled anew by each call, so what is needed of it is copied into
  // `keys` before the next one. The loop ends at the first call that answers false; a table
  // without foreign keys gives an empty list and fails the comparison.
  for (bool more = table->get_FirstForeignKey(key); more; more = table->get_NextForeignKey(key))
    keys.push_back(key.get_ConstraintName().str() + " " + key.get_PrimaryTable().get_FullName().str());
  // Comparing the vectors checks the number of keys, their parents and their order at once. A
  // lost, doubled or moved key fails, as does one that has its own name but points to another
  // table.
  EXPECT_EQ(keys, (std::vector<std::string>{"AFTER C.R", "BEFORE C.P", "OWN C.Q"}));
}

// Refusals that need the repository: a parent table and a data element stored by an earlier import.
class DesignImportIntoRepository : public DescriptionTest {
 protected:
  // Brings every test of this fixture to the same start: a file that holds the parent and the
  // element, its bytes kept, and the repository open. The file is closed before its bytes are read
  // and opened again after, so the test's own import works on what the file holds. If the first
  // import is refused, the fatal assertion makes gtest leave out the test's body.
  void SetUp() override {
    open();
    ASSERT_EQ(imported(storedParentAndElement), "");
    close();
    stored = file.contents();
    open();
  }

  // The file's bytes after the first import and before the test's own. A refused second import
  // must leave exactly these, including the parent and the element, so an empty file would be as
  // wrong as an additional table.
  std::string stored;
};

// Its rows are kept apart from `refusals` because they are judged against what the file already
// holds, while those are imported into a new file.
class DesignImportNextToStored : public DesignImportIntoRepository,
                                 public testing::WithParamInterface<Refusal> {};

// The repository is already open from `SetUp`, so the import comes first. Here the bytes are
// compared with `stored`, which already holds the first import.
TEST_P(DesignImportNextToStored, IsRefusedWithItsLineAndLeavesTheFile) {
  EXPECT_EQ(imported(GetParam().description), GetParam().line);
  close();
  EXPECT_EQ(file.contents(), stored) << "the file is left as it was";
}

// The prefix "Refusals" may be used again, as gtest joins it with the name of the suite, which
// differs from the one above.
INSTANTIATE_TEST_SUITE_P(Refusals, DesignImportNextToStored, testing::ValuesIn(storedRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                           return caseName(info.param.what);
                         });

// A table's random-update option is kept whether it has partitions or not.
TEST_F(DesignImportIntoRepository, KeepsRandomUpdateWithoutPartitions) {
  // The description has no `partitions`, so the option can only come from the table's own key. A
  // refusal would already show here, before the table is looked up.
  EXPECT_EQ(imported(design(
                R"({"name": "Q", "columns": [{"name": "F", "type": "INTEGER"}], "randomUpdate": true})")),
            "");
  std::unique_ptr<ZEMTable> table = reopenedTable("Q");
  ASSERT_TRUE(table);
  // The option is written as true in the description and read as the number 1 from the reopened
  // table.
  EXPECT_EQ(table->get_randomUpdate(), 1);
}

// The counterpart of the refusals next to stored rows: a description that agrees with the stored
// parent and element is taken, which shows that those are not refused merely for naming something
// the file already has. Closing and opening before the dump makes it read the links from the file.
TEST_F(DesignImportIntoRepository, TakesWhatMatchesTheStoredParentAndElement) {
  EXPECT_EQ(imported(matchingStored), "");
  close();
  open();
  std::string dump = DesignDump::text(YvRepository::current());
  // The search depends on the dump's spacing, one blank after the colon. The quote that closes the
  // key keeps the list "dataElements" from matching, so only a link from a column to PN is found.
  // On a failure the whole dump is printed.
  EXPECT_NE(dump.find("\"dataElement\": \"PN\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"references\": \"C.P\""), std::string::npos) << dump;
}
}  // namespace
