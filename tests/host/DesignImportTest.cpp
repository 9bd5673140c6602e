// Design descriptions the host refuses to import: each refusal is printed as the description's path,
// its line and the reason, the host ends with status 2, and the repository file is left as it was (a
// path that did not exist stays so).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/HostRun.h"
#include "support/CaseName.h"
#include "support/RefusedDesign.h"
#include "support/TempFile.h"

namespace {
// One of each kind the host meets: refused against the repository it was to go into (after the file was
// made), refused as it is read with a reason that quotes a control character, and refused by the
// parser (before the repository is opened). The library's tests hold the rest.
const Refusal refusals[] = {
    foreignKeyOfAnotherType,
    {"a table name holding a NUL", design(R"({"name": "X\u0000Y", "columns": []})"),
     "2: the name \"X\\u0000Y\" of a table holds a line end or another control character, which no name "
     "holds"},
    {"an empty file", "  \n", "1: no JSON: the text is empty"},
};

class DesignImport : public testing::TestWithParam<Refusal> {
 protected:
  TempFile descriptionFile;
  TempFile repository;
};

TEST_P(DesignImport, IsRefusedWithItsLineAndLeavesNoFile) {
  descriptionFile.write(GetParam().description);
  HostRun run({"--repository", repository.path(), "--import", descriptionFile.path()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "qdrhost: " + descriptionFile.path() + ":" + GetParam().line + "\n");
  EXPECT_FALSE(std::filesystem::exists(repository.path())) << "a refused import leaves no file behind";
}

INSTANTIATE_TEST_SUITE_P(Refusals, DesignImport, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                           return caseName(info.param.what);
                         });

// Refusals that need the repository: a parent table and a data element stored by an earlier import.
class DesignImportIntoRepository : public testing::Test {
 protected:
  void SetUp() override {
    descriptionFile.write(storedParentAndElement);
    ASSERT_EQ(HostRun({"--repository", repository.path(), "--import", descriptionFile.path()}).status, 0);
    stored = repository.contents();
  }

  TempFile descriptionFile;
  TempFile repository;
  std::string stored;
};

class DesignImportNextToStored : public DesignImportIntoRepository,
                                 public testing::WithParamInterface<Refusal> {};

TEST_P(DesignImportNextToStored, IsRefusedWithItsLineAndLeavesTheFile) {
  descriptionFile.write(GetParam().description);
  HostRun run({"--repository", repository.path(), "--import", descriptionFile.path()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "qdrhost: " + descriptionFile.path() + ":" + GetParam().line + "\n");
  EXPECT_EQ(repository.contents(), stored) << "the file is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Refusals, DesignImportNextToStored, testing::ValuesIn(storedRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                           return caseName(info.param.what);
                         });

TEST_F(DesignImportIntoRepository, TakesWhatMatchesTheStoredParentAndElement) {
  descriptionFile.write(matchingStored);
  HostRun run({"--repository", repository.path(), "--import", descriptionFile.path()}, "tables\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.out, "S C.P version=259\nS C.Q version=259\n");
}
}  // namespace
