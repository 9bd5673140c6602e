#pragma once
// Where the host's command lines come from: a script file, standard input, or a person at a terminal
// (with a prompt, line editing and history). Only a terminal counts as a person: a script or piped
// input stops at the first command that fails.

#include <memory>
#include <string>

class CommandInput {
 public:
  virtual ~CommandInput() = default;

  // The lines of a file; std::runtime_error when it cannot be read.
  static std::unique_ptr<CommandInput> fromFile(const std::string& path);
  // Standard input: a terminal when it is one, else a stream of lines.
  static std::unique_ptr<CommandInput> fromStandardInput();

  // The next line, without its end; false at the end of the input. `prompt` shows on a terminal only.
  virtual bool next(std::string& line, const std::string& prompt) = 0;
  // A person types the commands (and sees them as typed).
  virtual bool isInteractive() const { return false; }
  // The commands are shown with their output, as a transcript.
  virtual bool echoes() const { return false; }
  // Where the last line came from, for error lines: "look.script:3" in a script, else empty.
  virtual std::string where() const { return std::string(); }
  // The script's name, else empty.
  virtual std::string source() const { return std::string(); }
};
