#pragma once
// What `help` prints: the list of the host's commands, one a line, and for `help COMMAND` what one
// command does, with an example.

#include <string>

class CommandHelp {
 public:
  // Every command with what it does in a few words.
  static std::string list();
  // One command: its forms, what it does and an example; CommandError for a command the host does
  // not have.
  static std::string of(const std::string& command);
};
