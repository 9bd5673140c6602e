/*
 * Builds the help texts from one constant table, which holds a command's name, forms, summary,
 * details and examples. The list walks the whole table and sets the summary beside a command's
 * first form; the help for one command looks its name up and joins forms, details and examples.
 * Both split multi-line fields through the same helper, so the line ends inside the table's
 * strings decide how the output breaks. Nothing here ties the table to the code that runs the
 * commands, so the two have to be kept in step by hand.
 */
#include "host/CommandHelp.h"

#include <algorithm>

#include "host/CommandLine.h"

namespace {
// `details` is printed exactly as it stands, so its strings carry their own indentation and must
// finish with a line end, or the first example would run on in the same line. `forms` and
// `examples` are split into lines before printing and may leave the last line end out.
struct Entry {
  const char* name;
  const char* forms;     // one form a line
  const char* summary;   // for the list
  const char* details;   // for help COMMAND, lines indented by two blanks
  const char* examples;  // one a line
};

// In the order a person meets them: the repository, the windows, the controls, the answers, the end.
const Entry entries[] = {
    {"tables", "tables", "the repository's tables: SYSTEM COLLECTION.NAME version=CODE",
     "  Lists the tables the repository file holds, one a line, with the system they are on and the\n"
     "  target version of its database release.\n",
     "tables\n"},
    {"open", "open table [SYSTEM] COLLECTION.NAME\nopen new table [SYSTEM [COLLECTION]]",
     "opens the table designer for a table, or for a new table",
     "  Opens the table designer for a stored table (the system only where the name is on more than one;\n"
     "  a designer already open for it is brought forward), or for a new table on a system and in a\n"
     "  collection (by default the first system, by name, that has a collection, and its first one).\n",
     "open table INVENT.PART\nopen new table STOCKSYS STOCK\n"},
    {"windows", "windows", "the open windows (* the active one)",
     "  Lists the open windows, one a line: HANDLE KIND \"TITLE\", the active one marked *.\n", "windows\n"},
    {"window", "window HANDLE", "makes a window the active one",
     "  Makes a window the active one: the commands act on it. While a modal window is open only it,\n"
     "  and the windows opened from it, may be made active.\n",
     "window 65537\n"},
    {"show", "show", "the active window as text",
     "  Prints the active window: its title, information line, menu, tabs, and each control of the top\n"
     "  page and of the window around the notebook as get prints it, a container with its rows.\n",
     "show\n"},
    {"get", "get ID\nget ID/ID...", "one control (a path through parents where ids repeat)",
     "  Prints one control: ID KIND enabled|disabled visible|hidden [focus] text=\"...\" and its items\n"
     "  and selection. An id is looked for on the top page first, then in the rest of the window; a\n"
     "  path names the ids from the window down, for an id a page holds twice.\n",
     "get 102\nget 4007/120\n"},
    {"page", "page N\npage \"TAB TEXT\"", "turns the notebook to a page",
     "  Turns the notebook of the active window to a page, as a click on its tab: by its position from\n"
     "  1 or by the text of its tab (show lists the tabs).\n",
     "page 3\npage \"Primary key\"\n"},
    {"type", "type ID TEXT", "replaces a field's text (\"...\" keeps blanks)",
     "  Replaces the text of an entry field, multi-line edit or combo box, one character at a time as\n"
     "  typed. A text with blanks goes in double quotes (\\\" a quote, \\\\ a backslash, \\n a line end).\n"
     "  What the field takes stays; an error names what it did not take (past its limit, or refused).\n",
     "type 102 MOVEMENT\ntype 111 \"QTY > 0\"\n"},
    {"select", "select ID TEXT\nselect ID \"TEXT\"\nselect ID #N\nselect ID N",
     "chooses an item or container row by its text, #N by position",
     "  Chooses the item with that text in a list, combo box or text spin button, or the row whose\n"
     "  first column shows it in a container; a text with blanks, or one that is a number, goes in\n"
     "  double quotes. #N chooses the Nth item or row (from 1), and so does a bare number, except where\n"
     "  the items are numbers themselves and the two would differ: there it is refused. A numeric spin\n"
     "  button is spun to the value N.\n",
     "select 104 INTEGER\nselect 308 \"7\"\nselect 42185 #2\nselect 113 9\n"},
    {"check", "check ID on|off", "sets a check box",
     "  Sets a check box on or off, as a click on it does when it is not so already.\n", "check 113 on\n"},
    {"press", "press ID\npress OK|Apply|Reset|Cancel|Help", "presses a button",
     "  Presses a push button, check box or radio button. OK, Apply, Reset, Cancel and Help press the\n"
     "  button showing that text in the active window: the designer's button pad, or the buttons of a\n"
     "  detail window, a search or the store options. A window the press opens is named.\n",
     "press 102\npress OK\n"},
    {"command", "command ID", "chooses a menu command (show lists the menu)",
     "  Chooses a command of the active window's menu by its id; show lists the menu.\n", "command 42537\n"},
    {"close", "close", "closes the active window from its system menu",
     "  Closes the active window as its system menu's Close does; a designer with edits asks first.\n",
     "close\n"},
    {"answer", "answer N", "answers the open message box (1, 2, or 5)",
     "  Answers the message box that is open: the box's line lists the answers it offers (1 and 2 for\n"
     "  its first and second kind of button, 5 for Delete), the default marked *; answer 0 closes it\n"
     "  without a button. While a box is open no other command is taken.\n",
     "answer 1\n"},
    {"dump", "dump", "the stored design as a design description",
     "  Writes what the repository file holds (not what open designers have not stored) as a design\n"
     "  description, which --import reads; warnings go to standard error, so standard output stays a\n"
     "  description.\n",
     "dump\necho dump | qdrhost --repository design.qdr > design.json\n"},
    {"help", "help\nhelp COMMAND", "the command list, or one command with an example",
     "  Lists the commands, or tells what one does with an example.\n", "help select\n"},
    {"quit", "quit", "the end",
     "  Ends the host; the designers close without storing. With unsaved edits quit names them once\n"
     "  first, and a quit after that leaves them.\n",
     "quit\n"},
};

// Puts `lead` before each line of `lines` and closes each with a line end, whether or not the last
// one had it. For "tables\n" the line end is found at 6, one line is written, and `start` becomes
// 7, the size, so no blank line follows. An empty string gives an empty result.
std::string indented(const char* lines, const std::string& lead) {
  std::string text;
  std::string all = lines;
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = all.find('\n', start);
    // The last line may have no line end; it then reaches to the end of the string.
    if (end == std::string::npos) end = all.size();
    text += lead + all.substr(start, end - start) + "\n";
    // After an unterminated last line this is one past the size, which is why the loop tests with
    // less-than and not for equality.
    start = end + 1;
  }
  return text;
}
}  // namespace

std::string CommandHelp::list() {
  // The summaries start after this many characters. A longer first form pushes its own summary to
  // the right and leaves the other lines as they are.
  constexpr std::size_t column = 38;
  std::string text;
  for (const Entry& entry : entries) {
    // Each form on a line of its own, what the command does beside the first.
    std::string forms = entry.forms;
    // For "get ID\nget ID/ID..." this is 6 and the first form is "get ID". With a single form it
    // is npos, and the substr below then takes the whole string.
    std::size_t end = forms.find('\n');
    std::string first = forms.substr(0, end);
    // The min keeps at least two blanks before the summary and keeps the unsigned subtraction from
    // wrapping round on a long form. "get ID" has 6 characters and gets 32 blanks; the first form
    // of open has 35 and gets 3; a form of 50 would still get 2.
    text += first + std::string(column - std::min(first.size(), column - 2), ' ') + entry.summary + "\n";
    // The other forms follow at the left margin without a summary. The test must come first: npos
    // + 1 is 0, so a command with one form would have it printed twice.
    if (end != std::string::npos) text += indented(forms.substr(end + 1).c_str(), "");
  }
  return text + "help COMMAND tells what one command does, with an example.\n";
}

// The name must match exactly, in the same case and without blanks around it; the first entry that
// fits is used, so a second entry with the same name would never be shown.
std::string CommandHelp::of(const std::string& command) {
  for (const Entry& entry : entries) {
    if (command != entry.name) continue;
    // Each example gets its own lead: for get the text ends in the two lines "  example: get 102"
    // and "  example: get 4007/120".
    return indented(entry.forms, "") + entry.details + indented(entry.examples, "  example: ");
  }
  // Reached when no entry has the name, an empty one included.
  throw CommandError("no command \"" + command + "\" (help lists the commands)");
}
