#pragma once
// A description of the live databases the host stands in for (host/README.md tells the format): the
// database aliases, whether each accepts a connection, and the catalog statistics of the tables each
// holds. Loaded into the live-database services, from which the statistics page extracts.

#include <string>

class LiveDatabaseFile {
 public:
  // Checks the whole text first and catalogues the aliases only when it is sound; DesignError (with
  // the line) when it is refused.
  static void load(const std::string& text);
};
