// The examples' design descriptions imported through the library into a repository file and dumped
// from the file read again: each comes back byte for byte as it was written, as the dump is canonical.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "description/DescriptionTest.h"
#include "qdrum/description/DesignDump.h"
#include "support/CaseName.h"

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
}  // namespace
