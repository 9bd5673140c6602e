// The examples' design descriptions imported through the library into a repository file and dumped
// from the file read again: each comes back byte for byte as it was written, as the dump is canonical.
// A file whose rows were changed on the disk is told as damaged by the dump that reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "description/DescriptionTest.h"
#include "qdrum/description/DesignDump.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "support/CaseName.h"
#include "support/RepositoryChecks.h"

namespace {
const char* const examples[] = {"sample-design.json",       "stock-design.json",   "texts-design.json",
                                "wide-texts.json",          "storage-design.json", "partitioned-design.json",
                                "new-table-everything.json"};

std::string example(const std::string& name) {
  std::ifstream in(std::string(QDRUM_EXAMPLES) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DesignDumpOfExample : public DescriptionTest, public testing::WithParamInterface<const char*> {};

TEST_P(DesignDumpOfExample, GivesBackTheDescriptionAsItWasWritten) {
  std::string written = example(GetParam());
  ASSERT_FALSE(written.empty()) << "no example " << GetParam();
  open();
  ASSERT_EQ(imported(written), "");
  close();
  open();
  std::vector<std::string> warnings;
  EXPECT_EQ(DesignDump::text(YvRepository::current(), &warnings), written);
  EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, DesignDumpOfExample, testing::ValuesIn(examples),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string file = info.param;
                           return caseName(file.substr(0, file.rfind('.')));
                         });

class DesignDumpOfDamagedFile : public DescriptionTest {};

// A row that does not read back as stored: one of the catalogue, read before the tables, and a
// column's, read with its table. The dump tells it, the run stores nothing more, and the file is left
// as it is.
TEST_F(DesignDumpOfDamagedFile, IsToldAndRefusesTheRunsLaterStores) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {{"a data element's name", "PARTNUMBER"}, {"a column's description", "The item's number"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(file.path());
    open();
    ASSERT_EQ(imported(example("stock-design.json")), "");
    close();
    // Every copy of the text, so that the indexes that hold it agree with its row.
    std::string bytes = file.contents();
    std::string changed = c.text;
    ++changed.back();
    std::size_t copies = 0;
    for (std::size_t at = bytes.find(c.text); at != std::string::npos; at = bytes.find(c.text, at + 1)) {
      bytes.replace(at, changed.size(), changed);
      ++copies;
    }
    ASSERT_GT(copies, 0u);
    file.write(bytes);

    open();
    GvString told = repositoryFailure([] { DesignDump::text(YvRepository::current()); });
    EXPECT_TRUE(told.includes("damaged")) << told;
    GvString refusal = repositoryFailure([] {
      YvRepository& repository = YvRepository::current();
      repository.store(repository.create(YvRTRDTable::kClassName, "V1"));
    });
    EXPECT_TRUE(refusal.includes("damaged")) << refusal;
    close();
    EXPECT_TRUE(file.contents() == bytes) << "left as it is";
  }
}
}  // namespace
