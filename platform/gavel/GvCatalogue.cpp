#include "gavel/GvCatalogue.h"

#include <sstream>

namespace {
std::string trim(const std::string& s) {
  std::size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return std::string();
  std::size_t end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}
}  // namespace

std::vector<std::pair<std::string, GvString>> GvCatalogue::parse(const char* text) {
  std::vector<std::pair<std::string, GvString>> entries;
  std::istringstream lines(text ? text : "");
  std::string line;
  while (std::getline(lines, line)) {
    std::string trimmed = trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    std::size_t equals = trimmed.find('=');
    if (equals == std::string::npos) continue;
    entries.emplace_back(trim(trimmed.substr(0, equals)), GvString(unescape(trim(trimmed.substr(equals + 1)))));
  }
  return entries;
}
