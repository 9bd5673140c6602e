// The host at a terminal, played on a pseudo-terminal: Ctrl-C drops the line being typed and the
// host goes on taking commands; it never ends the program.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
using namespace std::chrono_literals;

// The host of this build, beside this program in bin/.
const std::string host = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "qdrhost").string();

class HostTerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    dataHome_ = std::filesystem::temp_directory_path() / ("qdrhost-terminal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataHome_);
    child_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      // The sample repository in a data directory of its own; a terminal without escape sequences.
      setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
      setenv("TERM", "dumb", 1);
      execl(host.c_str(), host.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  void TearDown() override {
    if (child_ > 0 && !ended_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (terminal_ >= 0) close(terminal_);
    std::filesystem::remove_all(dataHome_);
  }

  // What the host shows until `expected` appears (or a few seconds pass).
  std::string readUntil(const std::string& expected) {
    std::string shown;
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (shown.find(expected) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{terminal_, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char bytes[512];
      ssize_t count = read(terminal_, bytes, sizeof bytes);
      if (count <= 0) break;
      shown.append(bytes, static_cast<std::size_t>(count));
    }
    return shown;
  }
  void typeKeys(const std::string& keys) {
    ASSERT_EQ(write(terminal_, keys.data(), keys.size()), ssize_t(keys.size()));
  }
  // The host's exit status, once it has ended.
  int exitStatus() {
    int status = 0;
    waitpid(child_, &status, 0);
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  std::filesystem::path dataHome_;
  int terminal_ = -1;
  pid_t child_ = -1;
  bool ended_ = false;
};
}  // namespace

TEST_F(HostTerminalTest, CtrlCDropsTheLineBeingTypedAndTheHostGoesOn) {
  const std::string prompt = "qdrhost> ";
  ASSERT_NE(readUntil(prompt).find(prompt), std::string::npos);

  typeKeys("open table INVENT.PA");
  typeKeys("\x03");
  std::string afterInterrupt = readUntil(prompt);
  EXPECT_NE(afterInterrupt.find(prompt), std::string::npos) << afterInterrupt;

  // The dropped line was never run, and the next one is.
  typeKeys("windows\n");
  std::string shown = readUntil(prompt);
  EXPECT_NE(shown.find("no window is open"), std::string::npos) << shown;

  typeKeys("\x03");
  readUntil(prompt);
  typeKeys("quit\n");
  EXPECT_EQ(exitStatus(), 0);
}

TEST_F(HostTerminalTest, TypingRefusedInAFieldThePageFillsIsNoEdit) {
  const std::string prompt = "qdrhost> ";
  readUntil(prompt);
  for (const char* line : {"open table INVENT.SHIPMENT\n", "page \"Foreign keys\"\n", "select 101 2\n"}) {
    typeKeys(line);
    readUntil(prompt);
  }
  typeKeys("type 111 \"\"\n");
  std::string refused = readUntil(prompt);
  EXPECT_NE(refused.find("control 111 \"Parent table\" takes no typing"), std::string::npos) << refused;
  typeKeys("get 111\n");
  std::string field = readUntil(prompt);
  EXPECT_NE(field.find("text=\"INVENT.PART\""), std::string::npos) << field;
  // Nothing was edited: quit ends at once (a second quit would leave edits it asked about).
  typeKeys("quit\n");
  std::string ending = readUntil(prompt);
  EXPECT_EQ(ending.find("unsaved edits"), std::string::npos) << ending;
  if (ending.find(prompt) != std::string::npos) typeKeys("quit\n");
  EXPECT_EQ(exitStatus(), 0);
}
