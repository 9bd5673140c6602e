#pragma once

// Design descriptions an import refuses, as cases of a table: what each describes, its text and the
// line the refusal is told with.

#include <ostream>
#include <string>

// A description of system S (version 259) with collection C, whose tables begin on line 2.
inline std::string design(const std::string& tables) {
  return "{\"systems\": [{\"name\": \"S\", \"version\": 259, \"collections\": [{\"name\": \"C\", \"tables\": "
         "[\n" +
         tables + "\n]}]}]}\n";
}

struct Refusal {
  const char* what;
  std::string description;
  const char* line;  // LINE: REASON
};

// In test lists a case shows as what it describes.
inline void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.what;
}
