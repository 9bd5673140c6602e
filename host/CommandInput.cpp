#include "host/CommandInput.h"

#include <signal.h>
#include <unistd.h>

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
  explicit ScriptInput(std::unique_ptr<std::ifstream> file)
      : StreamInput(*file, true), file_(std::move(file)) {}

 private:
  std::unique_ptr<std::ifstream> file_;
};

// Ctrl-C at the terminal drops the line being typed, as a shell does, and never ends the host: a
// command that runs meanwhile goes on.
volatile sig_atomic_t interrupted = 0;

void onInterrupt(int) {
  interrupted = 1;
}

#ifdef QDRHOST_HAVE_READLINE
// Readline's wait for a key was interrupted: after Ctrl-C the line starts again, empty, on a new line.
int dropInterruptedLine() {
  if (!interrupted) return 0;
  interrupted = 0;
  rl_crlf();
  rl_replace_line("", 0);
  rl_on_new_line();
  rl_redisplay();
  return 0;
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
    // Tab types a tab: commands name controls and tables, not files.
    rl_bind_key('\t', rl_insert);
    rl_catch_signals = 0;
    rl_signal_event_hook = dropInterruptedLine;
#endif
  }
  ~TerminalInput() override {
#ifdef QDRHOST_HAVE_READLINE
    rl_signal_event_hook = nullptr;
#endif
    sigaction(SIGINT, &previous_, nullptr);
  }
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  bool next(std::string& line, const std::string& prompt) override {
    // A Ctrl-C while a command ran is no part of the next line.
    interrupted = 0;
#ifdef QDRHOST_HAVE_READLINE
    char* typed = readline(prompt.c_str());
    if (!typed) return false;
    line = typed;
    free(typed);
    if (line.find_first_not_of(' ') != std::string::npos) add_history(line.c_str());
    return true;
#else
    std::cout << prompt << std::flush;
    return static_cast<bool>(std::getline(std::cin, line));
#endif
  }
  bool isInteractive() const override {
    return true;
  }

 private:
  struct sigaction previous_ {};
};
}  // namespace

std::unique_ptr<CommandInput> CommandInput::fromFile(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(path);
  if (!*file) throw std::runtime_error("cannot read the script " + path);
  return std::make_unique<ScriptInput>(std::move(file));
}

std::unique_ptr<CommandInput> CommandInput::fromStandardInput() {
  if (isatty(STDIN_FILENO)) return std::make_unique<TerminalInput>();
  return std::make_unique<StreamInput>(std::cin, false);
}
