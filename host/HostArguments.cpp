#include "host/HostArguments.h"

#include <string_view>

HostArguments HostArguments::parse(int argc, const char* const* argv) {
  HostArguments arguments;
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      arguments.help = true;
      continue;
    }
    std::string* value = option == "--repository"      ? &arguments.repository
                         : option == "--import"        ? &arguments.design
                         : option == "--script"        ? &arguments.script
                         : option == "--live-database" ? &arguments.liveDatabases
                                                       : nullptr;
    if (!value) throw Refused("unknown argument " + std::string(option));
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty())
      throw Refused(std::string(option) + " needs a file name");
    if (!value->empty()) throw Refused(std::string(option) + " is given twice");
    *value = argv[++i];
  }
  return arguments;
}

const char* HostArguments::usage() {
  return "usage: qdrhost [--repository FILE] [--import DESIGN.json] [--live-database FILE.json] [--script "
         "FILE]\n"
         "  --repository FILE    the repository file (created when it does not exist); without it, the\n"
         "                       sample repository in the user's data directory\n"
         "  --import DESIGN.json loads a design description into the repository first\n"
         "  --live-database FILE.json\n"
         "                       the database aliases the statistics page may extract from\n"
         "  --script FILE        runs the commands of a file; without it, commands come from standard "
         "input\n";
}
