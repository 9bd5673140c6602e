#pragma once
// The host's command line:
// `qdrhost [--repository FILE] [--import DESIGN.json] [--live-database FILE.json] [--script FILE]`,
// each option also as `--option=FILE`; `qdrhost --help` and `qdrhost --version`.

#include <stdexcept>
#include <string>

class HostArguments {
 public:
  // Bad arguments: the reason, for the usage message.
  class Refused : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Refused when an option is unknown, given twice or lacks its value.
  static HostArguments parse(int argc, const char* const* argv);
  static const char* usage();

  std::string repository;     // empty: the sample repository in the user's data directory
  std::string design;         // empty: nothing to import
  std::string script;         // empty: commands from standard input
  std::string liveDatabases;  // empty: no live database answers
  bool help = false;
  bool version = false;
};
