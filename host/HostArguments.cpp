/*
 * Turns the command line into a HostArguments in one pass from left to right. An argument is split
 * at its "=" if it has one, then matched as a flag or as an option that takes a file name, and
 * anything else throws Refused. An empty string stands for an option not given, and the checks on
 * values rely on that.
 */
#include "host/HostArguments.h"

#include <optional>
#include <string_view>

HostArguments HostArguments::parse(int argc, const char* const* argv) {
  HostArguments arguments;
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    // --repository=FILE is --repository FILE.
    std::optional<std::string_view> joined;
    // The split is at the first "=", so --script=a=b names the file a=b.
    if (std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
      joined = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    bool* flag = option == "--help" || option == "-h" ? &arguments.help
                 : option == "--version"              ? &arguments.version
                                                      : nullptr;
    // A flag may be repeated and does not end the parsing: a bad argument after --help is still
    // refused.
    if (flag) {
      if (joined) throw Refused(std::string(option) + " takes no value");
      *flag = true;
      continue;
    }
    std::string* value = option == "--repository"      ? &arguments.repository
                         : option == "--import"        ? &arguments.design
                         : option == "--script"        ? &arguments.script
                         : option == "--live-database" ? &arguments.liveDatabases
                                                       : nullptr;
    // The message quotes argv[i], since option may have lost its "=" part by now.
    if (!value) throw Refused("unknown argument " + std::string(argv[i]));
    // The next argument is taken whatever it looks like, so --script --help names a file called
    // --help. With --script= the joined value is empty and is refused; the next argument is not
    // tried instead.
    std::string_view given = joined         ? *joined
                             : i + 1 < argc ? std::string_view(argv[i + 1])
                                            : std::string_view();
    if (given.empty()) throw Refused(std::string(option) + " needs a file name");
    // A filled value can only come from an earlier use of the option, because empty ones were
    // refused above.
    if (!value->empty()) throw Refused(std::string(option) + " is given twice");
    *value = given;
    // Steps over the value when it was an argument of its own, so that it is not read as an
    // option.
    if (!joined) ++i;
  }
  return arguments;
}

const char* HostArguments::usage() {
  return "usage: qdrhost [--repository FILE] [--import DESIGN.json] [--live-database FILE.json] [--script "
         "FILE]\n"
         "       qdrhost --help | --version\n"
         "  --repository FILE    the repository file (created when it does not exist); without it, the\n"
         "                       sample repository in the user's data directory\n"
         "  --import DESIGN.json loads a design description into the repository first\n"
         "  --live-database FILE.json\n"
         "                       the database aliases the statistics page may extract from\n"
         "  --script FILE        runs the commands of a file; without it, commands come from standard "
         "input\n"
         "  --OPTION=FILE is --OPTION FILE. help, given as a command, lists the commands.\n";
}
