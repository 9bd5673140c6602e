#pragma once
// Writes what a repository holds as a design description, in the form DesignImport reads, canonical:
// keys sorted, systems, collections, tables, indexes and foreign keys in name order, columns and key
// columns in their order, and only the column properties that differ from a fresh column's.

#include <string>

#include "qdrum/description/DesignJson.h"

class YvHalvernObject;
class YvRepository;
class ZEMTable;

class DesignDump {
 public:
  // The description as text: two-space indents, a newline at the end. Each text that was written
  // with bytes replaced adds a line to `warnings`: where it is and the bytes.
  static std::string text(const YvRepository& repository, std::vector<std::string>* warnings = nullptr);

 private:
  // `place` names the table, and the column, being written, for the warnings.
  static void table(DesignJson::Array& tables, YvHalvernObject* table, std::string& place);
  // The table's primary and unique keys, its foreign keys and its check constraints, as the model
  // holds them.
  static void keys(const ZEMTable& table, DesignJson::Object& description);
  static void foreignKeys(const ZEMTable& table, DesignJson::Object& description);
  static void checkConstraints(const ZEMTable& table, DesignJson::Object& description);
};
