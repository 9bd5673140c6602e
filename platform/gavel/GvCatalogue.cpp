#include "qdrum/gavel/GvCatalogue.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

// The platform's own catalogues, generated from platform/resources.
extern const GvCatalogue::Source qdrPlatformCatalogues[];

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

std::vector<std::pair<std::string, GvString>> parse(const char* text) {
  std::vector<std::pair<std::string, GvString>> entries;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::string trimmed = trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    std::size_t equals = trimmed.find('=');
    if (equals == std::string::npos) continue;
    // "ID NAME = TEXT": the name is the code's, the look-up goes by the id alone.
    std::string head = trim(trimmed.substr(0, equals));
    entries.emplace_back(head.substr(0, head.find_first_of(" \t")),
                         GvString(unescape(trim(trimmed.substr(equals + 1)))));
  }
  return entries;
}

struct Known {
  const GvCatalogue::Source* library;  // the array it came from
  GvCatalogue::Kind kind;
  std::unordered_map<std::string, GvString> entries;
};

void add(std::vector<Known>& known, const GvCatalogue::Source* sources) {
  for (const GvCatalogue::Source* source = sources; source->content; ++source) {
    Known& catalogue = known.emplace_back(Known{sources, source->kind, {}});
    // The first of two entries with one key holds, as in a look-up across catalogues.
    for (auto& [key, text] : parse(source->content)) catalogue.entries.emplace(key, text);
  }
}

// Every key of a kind with the entry a look-up finds, made again when a library comes or goes: a
// window asks for hundreds of texts.
struct Index {
  bool current = false;
  std::unordered_map<std::string, const GvString*> texts;
  std::unordered_map<std::string, const GvString*> messages;
};

Index& index() {
  static auto* made = new Index;
  return *made;
}

// Lives as long as the process: libraries take their catalogues off while their statics go.
std::vector<Known>& known() {
  static auto* catalogues = [] {
    auto* list = new std::vector<Known>;
    add(*list, qdrPlatformCatalogues);
    return list;
  }();
  return *catalogues;
}
}  // namespace

GvCatalogue::Registration::Registration(const Source* sources) : sources_(sources) {
  add(known(), sources);
  index().current = false;
}

GvCatalogue::Registration::~Registration() {
  std::erase_if(known(), [this](const Known& catalogue) { return catalogue.library == sources_; });
  index().current = false;
}

const GvString* GvCatalogue::find(Kind kind, const std::string& key) {
  Index& keys = index();
  if (!keys.current) {
    keys.texts.clear();
    keys.messages.clear();
    // The first catalogue that has a key holds it.
    for (const Known& catalogue : known()) {
      auto& entries = catalogue.kind == Kind::texts ? keys.texts : keys.messages;
      for (const auto& [name, text] : catalogue.entries) entries.emplace(name, &text);
    }
    keys.current = true;
  }
  const auto& entries = kind == Kind::texts ? keys.texts : keys.messages;
  auto found = entries.find(key);
  return found == entries.end() ? nullptr : found->second;
}
