// The host's dump of a repository file that holds texts that are no UTF-8, as a file an earlier build
// wrote may (typing cut a letter in two): each such text is written with its stray bytes replaced and
// named in a warning, and the rest of the design is dumped as it is.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "host/HostRun.h"
#include "support/EarlierLayout.h"
#include "support/TempFile.h"

namespace {
// A repository file of the earlier layout, written row by row: system PRODSYS, collection SYSADM and
// two tables; the comment of DEPT's column DEPTNO ends in half a letter, the name of the second
// table holds a byte that starts no letter.
void writeFileWithBadTexts(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const std::string rows =
      std::string(kEarlierLayoutTables) +
      "INSERT INTO meta VALUES('format', 'qdrum-repository 1'), ('storeCount', '3'), ('nextId', '9');"
      "INSERT INTO objects VALUES(1, 'HalvernRDBSystem', 'PRODSYS', 'QDR:R1:MAIN', '1'),"
      " (2, 'HalvernRCollection', 'SYSADM', 'QDR:R1:MAIN', '2'),"
      " (3, 'HalvernTRDTable', 'SYSADM.DEPT', 'QDR:R1:MAIN', '3'),"
      " (4, 'HalvernPersistentRelDef', 'SYSADM.DEPT', 'QDR:R1:MAIN', '3'),"
      " (5, 'HalvernColumnDefinition', 'DEPTNO', 'QDR:R1:MAIN', '3'),"
      " (6, 'HalvernTRDTable', CAST(X'53595341444D2E50FF4A' AS TEXT), 'QDR:R1:MAIN', '3'),"
      " (7, 'HalvernPersistentRelDef', CAST(X'53595341444D2E50FF4A' AS TEXT), 'QDR:R1:MAIN', '3'),"
      " (8, 'HalvernColumnDefinition', 'PROJNO', 'QDR:R1:MAIN', '3');"
      "INSERT INTO attributes VALUES(1, 'name', 'PRODSYS'), (1, 'version', '259'), (2, 'name', 'SYSADM'),"
      " (2, 'prefix', ''), (2, 'variation', ''), (2, 'revision', ''),"
      " (3, 'name', 'DEPT'), (3, 'qualifier', 'SYSADM'), (3, 'prefix', ''), (3, 'variation', ''),"
      " (3, 'revision', ''), (3, 'annotationText', 'departments'),"
      " (5, 'columnName', 'DEPTNO'), (5, 'dataType', '0'), (5, 'nullable', '0'),"
      " (5, 'comment', CAST(X'4E756D6265722069C3' AS TEXT)),"
      " (6, 'name', CAST(X'50FF4A' AS TEXT)), (6, 'qualifier', 'SYSADM'), (6, 'prefix', ''),"
      " (6, 'variation', ''), (6, 'revision', ''),"
      " (8, 'columnName', 'PROJNO'), (8, 'dataType', '0');"
      "INSERT INTO relations VALUES(2, 'pOnSystem', 1, 1), (3, 'pInCollection', 1, 2),"
      " (3, 'pHasTDefinition', 1, 4), (4, 'pHasColumns', 1, 5), (6, 'pInCollection', 1, 2),"
      " (6, 'pHasTDefinition', 1, 7), (7, 'pHasColumns', 1, 8);";
  ASSERT_EQ(sqlite3_exec(db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(DesignDump, WritesEachTextThatIsNoUtf8WithItsBytesReplacedAndNamesIt) {
  TempFile repository;
  writeFileWithBadTexts(repository.path());
  HostRun run({"--repository", repository.path()}, "dump\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // Standard output is the description alone; the note on the file's layout and the warnings go to
  // standard error.
  const std::string& design = run.out;
  EXPECT_EQ(design.rfind("{\n", 0), 0u) << design;
  EXPECT_NE(design.find("\"comment\": \"Number i\xEF\xBF\xBD\""), std::string::npos) << design;
  EXPECT_NE(design.find("\"name\": \"P\xEF\xBF\xBDJ\""), std::string::npos) << design;
  EXPECT_NE(design.find("\"annotation\": \"departments\""), std::string::npos) << "the rest as it is";
  EXPECT_EQ(
      run.errors,
      "qdrhost: " + repository.path() +
          " was converted from the earlier repository layout (8 objects)\n"
          "warning: table SYSADM.DEPT of system PRODSYS, column DEPTNO: \"comment\" is not UTF-8; its bytes "
          "\\xC3 are written as U+FFFD\n"
          "warning: table SYSADM.P\\xFFJ of system PRODSYS: \"name\" is not UTF-8; its bytes \\xFF are "
          "written as U+FFFD\n");

  // What was dumped is a description again.
  TempFile dumped, again;
  dumped.write(design);
  HostRun import({"--repository", again.path(), "--import", dumped.path()}, "tables\n");
  EXPECT_EQ(import.status, 0) << import.output;
  EXPECT_EQ(import.out, "PRODSYS SYSADM.DEPT version=259\nPRODSYS SYSADM.P\xEF\xBF\xBDJ version=259\n");
}
}  // namespace
