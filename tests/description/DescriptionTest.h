#pragma once
// Base fixture of the description's tests: a clean platform and a repository file of the test's own,
// into which descriptions are imported through the library as the host imports them.

#include <memory>
#include <string>

#include "qdrum/description/DesignError.h"
#include "qdrum/description/DesignImport.h"
#include "qdrum/description/DesignText.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRepository.h"
#include "support/DriverTest.h"
#include "support/TempFile.h"

class DescriptionTest : public DriverTest {
 protected:
  void TearDown() override {
    YvRepository::resetCurrent();
    DriverTest::TearDown();
  }

  // Makes the repository file the current repository (a new file when there is none yet).
  void open() { YvRepository::setCurrent(YvRepository::openFile(file.path())); }
  // Lets go of the file, so that what it holds can be read as bytes.
  static void close() { YvRepository::resetCurrent(); }

  // Reads `text` and imports it into the current repository. Answers the error line of a refusal
  // ("LINE: REASON", the reason on one line as the host prints it), or empty when it is taken.
  static std::string imported(const std::string& text) {
    try {
      DesignImport(text).intoCurrentRepository();
      return "";
    } catch (const DesignError& refused) {
      return std::to_string(refused.line()) + ": " + DesignText::printable(refused.reason());
    }
  }

  // Table C.NAME of system S as the file holds it, read after the file was closed and opened again.
  std::unique_ptr<ZEMTable> reopenedTable(const char* name) {
    close();
    open();
    return std::unique_ptr<ZEMTable>(
        ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", "C", "S")));
  }

  TempFile file;
};
