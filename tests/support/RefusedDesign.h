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

// A refusal both the library and the host are tried on: one found only once the parent was read.
inline const Refusal foreignKeyOfAnotherType = {
    "a foreign key whose child column has another type than the parent key's",
    design(R"({"name": "P", "columns": [{"name": "K", "type": "DECIMAL", "precision": 7, "scale": 2,
                                      "nulls": "not null"}], "primaryKey": ["K"]},
{"name": "Q", "columns": [{"name": "F", "type": "DECIMAL", "precision": 7, "scale": 3}],
 "foreignKeys": [{"name": "FK", "columns": ["F"], "references": "C.P"}]})"),
    "5: column F of foreign key FK of C.Q is DECIMAL(7,3), but column K of the primary key of C.P, for "
    "which "
    "it stands, is DECIMAL(7,2): a child column has the type of its parent-key column"};

// A parent table C.P (key K, INTEGER) and a data element PN (CHAR(12)), stored by an import before the
// descriptions below are imported next to them.
inline const char* const storedParentAndElement =
    R"({"dataElements": [{"name": "PN", "type": "CHAR", "length": 12}],
 "systems": [{"name": "S", "version": 259, "collections": [{"name": "C", "tables": [
  {"name": "P", "columns": [{"name": "K", "type": "INTEGER", "nulls": "not null"}], "primaryKey": ["K"]}]}]}]})";

// Refusals that need what storedParentAndElement stored.
inline const Refusal storedRefusals[] = {
    {"a foreign key whose type differs from the stored parent key",
     design(R"({"name": "Q", "columns": [{"name": "F", "type": "SMALLINT"}],
 "foreignKeys": [{"name": "FK", "columns": ["F"], "references": "C.P"}]})"),
     "3: column F of foreign key FK of C.Q is SMALLINT, but column K of the primary key of C.P, for which "
     "it stands, is INTEGER: a child column has the type of its parent-key column"},
    {"a column of another type than the stored element",
     design(R"({"name": "Q", "columns": [{"name": "F", "type": "INTEGER", "dataElement": "PN"}]})"),
     "2: column F of table C.Q is INTEGER, but takes its type from data element PN, which is CHAR(12): a "
     "column linked to a data element has the element's type"},
};

// A table that matches them: a foreign key to C.P and a column of element PN.
inline const std::string matchingStored =
    design(R"({"name": "Q", "columns": [{"name": "F", "type": "INTEGER"},
  {"name": "G", "type": "CHAR", "length": 12, "dataElement": "PN"}],
 "foreignKeys": [{"name": "FK", "columns": ["F"], "references": "C.P"}]})");
