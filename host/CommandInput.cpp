#include "host/CommandInput.h"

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

class TerminalInput : public CommandInput {
 public:
#ifdef QDRHOST_HAVE_READLINE
  // Tab types a tab: commands name controls and tables, not files.
  TerminalInput() {
    rl_bind_key('\t', rl_insert);
  }
#endif
  bool next(std::string& line, const std::string& prompt) override {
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
