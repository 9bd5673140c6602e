// The host's arguments naming files it cannot use: each is refused with the reason and exit status 2
// before the repository is made, and a repository that is no file is refused instead of waited on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "support/TempFile.h"

namespace {
// Starts the host with arguments it has to refuse and compares the exit status and the message
// word for word. SetUp() lays out one path of each unusable kind, while the repository path stays
// unused, so refused() can check after each run that the host made nothing there.
class HostProgram : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder.path());
    unreadable.write("tables\n");
    // The rights are taken away after the text is written, as writing needs them.
    std::filesystem::permissions(unreadable.path(), std::filesystem::perms::none);
    empty.write("");
    // mkfifo() fails on a path that exists, so the TempFile must not have made a file there yet.
    ASSERT_EQ(mkfifo(fifo.path().c_str(), 0600), 0);
  }

  // Runs the host with `arguments` and a repository path that does not exist; answers its output.
  std::string refused(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--repository", repository.path()});
    HostRun run(arguments);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_FALSE(std::filesystem::exists(repository.path())) << "no repository is made";
    return run.output;
  }

  TempFile repository, folder, unreadable, empty, fifo;
};

TEST_F(HostProgram, RefusesAScriptOrLiveDatabasesItCannotRead) {
  EXPECT_EQ(refused({"--script", folder.path()}),
            "qdrhost: cannot read the script " + folder.path() + ": it is a folder\n");
  EXPECT_EQ(refused({"--script", unreadable.path()}),
            "qdrhost: cannot read the script " + unreadable.path() + ": Permission denied\n");
  // An empty file can be read, so it is refused by the parser, with the line number 1 in the
  // message.
  EXPECT_EQ(refused({"--live-database", empty.path()}),
            "qdrhost: " + empty.path() + ":1: no JSON: the text is empty\n");
  EXPECT_EQ(refused({"--live-database", folder.path()}),
            "qdrhost: cannot read " + folder.path() + ": it is a folder\n");
}

TEST_F(HostProgram, RefusesAnOptionGivenWithEqualsAsItRefusesItGivenApart) {
  // The first case has an equals sign with nothing after it, which counts as a missing value. The
  // second mixes both forms, and they count as the same option.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--repository="}, "--repository needs a file name"},
      {{"--script=" + folder.path(), "--script", folder.path()}, "--script is given twice"},
      {{"--help=yes"}, "--help takes no value"},
      {{"--version=2"}, "--version takes no value"},
      {{"--colour=red"}, "unknown argument --colour=red"},
  };
  for (const auto& [arguments, reason] : cases) {
    HostRun run(arguments);
    EXPECT_EQ(run.status, 2) << reason;
    EXPECT_EQ(run.out, "") << reason;
    // Compares the first line of standard error only; whatever the host prints after it is left
    // open.
    EXPECT_EQ(run.errors.substr(0, run.errors.find('\n')), "qdrhost: " + reason);
  }
}

TEST_F(HostProgram, RefusesARepositoryThatIsNoFile) {
  const std::pair<std::string, const char*> cases[] = {
      {fifo.path(), "a FIFO"}, {"/dev/null", "a device"}, {folder.path(), "a folder"}};
  for (const auto& [path, kind] : cases) {
    // Opening a FIFO to read waits for a writer. A host that did so would be killed by HostRun at
    // its time limit and report hung (-1) instead of 2.
    HostRun run({"--repository", path}, "tables\n");
    EXPECT_EQ(run.status, 2) << path;
    EXPECT_EQ(run.output, "qdrhost: cannot open the repository " + path + ": it is " + kind +
                              ", not a repository file\n");
  }
}
}  // namespace
