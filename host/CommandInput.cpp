#include "host/CommandInput.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <fstream>
#include <iostream>
#include <stdexcept>

#ifdef QDRHOST_HAVE_READLINE
#include <readline/history.h>
#include <readline/readline.h>
#endif

namespace {
class StreamInput : public CommandInput {
 public:
  StreamInput(std::istream& stream, bool echoes) : stream_(stream), echoes_(echoes) {}
  bool next(std::string& line, const std::string&) override {
    if (!std::getline(stream_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  bool echoes() const override { return echoes_; }

 private:
  std::istream& stream_;
  bool echoes_;
};

class ScriptInput : public StreamInput {
 public:
  ScriptInput(std::unique_ptr<std::ifstream> file, std::string path)
      : StreamInput(*file, true), file_(std::move(file)), path_(std::move(path)) {}
  bool next(std::string& line, const std::string& prompt) override {
    if (!StreamInput::next(line, prompt)) return false;
    ++line_;
    return true;
  }
  std::string where() const override { return path_ + ":" + std::to_string(line_); }
  std::string source() const override { return path_; }

 private:
  std::unique_ptr<std::ifstream> file_;
  std::string path_;
  // The number of the last line read, counting comments and blank lines as an editor does.
  int line_ = 0;
};

// Ctrl-C at the terminal drops the line being typed, as a shell does, and never ends the host: a
// command that runs meanwhile goes on.
volatile sig_atomic_t interrupted = 0;

void onInterrupt(int) {
  interrupted = 1;
}

#ifdef QDRHOST_HAVE_READLINE
// After Ctrl-C the line starts again, empty, on a new line.
void dropInterruptedLine() {
  interrupted = 0;
  rl_crlf();
  rl_replace_line("", 0);
  rl_on_new_line();
  rl_redisplay();
}

// Ctrl-C is held back except while readline waits for a key, and the wait lets it in atomically
// (pselect): one that comes while readline works on the keys before it is not lost until the next key.
sigset_t waitingMask;

int readKey(FILE* stream) {
  int fd = fileno(stream);
  int flags = fcntl(fd, F_GETFL);
  for (;;) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    int ready = pselect(fd + 1, &readable, nullptr, nullptr, nullptr, &waitingMask);
    if (ready < 0 && errno == EINTR) {
      if (interrupted) dropInterruptedLine();
      continue;
    }
    if (ready < 0) return EOF;
    // Ctrl-C flushes what was typed: the keys pselect saw may be gone, and a read must not wait then.
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    unsigned char key = 0;
    ssize_t count = read(fd, &key, 1);
    int error = errno;
    fcntl(fd, F_SETFL, flags);
    if (count == 1) return key;
    if (count < 0 && (error == EAGAIN || error == EWOULDBLOCK || error == EINTR)) continue;
    return EOF;
  }
}
#endif

class TerminalInput : public CommandInput {
 public:
  TerminalInput() {
    // Other calls go on where the signal found them; readline's wait for a key returns to drop the line.
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previous_);
#ifdef QDRHOST_HAVE_READLINE
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_BLOCK, &interrupt, &previousMask_);
    waitingMask = previousMask_;
    sigdelset(&waitingMask, SIGINT);
    // Tab types a tab: commands name controls and tables, not files.
    rl_bind_key('\t', rl_insert);
    rl_catch_signals = 0;
    rl_getc_function = readKey;
#endif
  }
  ~TerminalInput() override {
#ifdef QDRHOST_HAVE_READLINE
    rl_getc_function = rl_getc;
    sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
#endif
    sigaction(SIGINT, &previous_, nullptr);
  }
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  bool next(std::string& line, const std::string& prompt) override {
#ifdef QDRHOST_HAVE_READLINE
    // A Ctrl-C while a command ran is no part of the next line.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    timespec none{};
    while (sigtimedwait(&interrupt, nullptr, &none) == SIGINT) {
    }
    interrupted = 0;
    char* typed = readline(prompt.c_str());
    if (!typed) return false;
    line = typed;
    free(typed);
    if (line.find_first_not_of(' ') != std::string::npos) add_history(line.c_str());
    return true;
#else
    interrupted = 0;
    std::cout << prompt << std::flush;
    return static_cast<bool>(std::getline(std::cin, line));
#endif
  }
  bool isInteractive() const override {
    return true;
  }

 private:
  struct sigaction previous_ {};
#ifdef QDRHOST_HAVE_READLINE
  sigset_t previousMask_{};
#endif
};
}  // namespace

std::unique_ptr<CommandInput> CommandInput::fromFile(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(path);
  if (!*file) throw std::runtime_error("cannot read the script " + path);
  return std::make_unique<ScriptInput>(std::move(file), path);
}

std::unique_ptr<CommandInput> CommandInput::fromStandardInput() {
  if (isatty(STDIN_FILENO)) return std::make_unique<TerminalInput>();
  return std::make_unique<StreamInput>(std::cin, false);
}
