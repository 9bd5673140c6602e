#pragma once
// The host program from start to end: takes the arguments, opens the repository (the sample one in
// the user's data directory when none is named, made from the shipped sample design on first use),
// imports a design, loads the designer library, runs the commands, and takes everything down again:
// the designers and the library before the platform.
//
// Exit status 0 when the commands ran to their end (or quit), 1 when a command of a script failed or
// the input ended inside a message box or modal window, 2 for bad arguments, a design that is refused,
// or a repository file that cannot be opened.

#include <iosfwd>
#include <string>

class HostProgram {
 public:
  static constexpr int badStart = 2;

  static int main(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

  // The sample repository file: `$XDG_DATA_HOME/qdrhost/sample-repository.qdr`, else under
  // `~/.local/share`. Empty when neither is known.
  static std::string sampleRepositoryPath();
};
