#pragma once
// A design description read in parts: its tables, most of its text, are set aside and each is parsed
// when it is wanted, the rest at once. The tables are found by reading the text's structure down to
// them, not inside them. A refusal of the parse is the one a parse of the whole text gives.

#include <optional>
#include <string>

#include "qdrum/description/LinedJson.h"

class DesignError;

class DesignOutline {
 public:
  // Parses the description but its tables; DesignError when the parse refuses it.
  explicit DesignOutline(std::string text);

  // The description with each table set aside left an empty object.
  const LinedJson& json() const { return outline_; }
  // The table at `pointer` parsed on its own, with the lines of the whole text (DesignError when the
  // parse refuses it); none when it was not set aside, and so is part of json().
  std::optional<LinedJson> table(const std::string& pointer) const;

 private:
  // The whole text's refusal, which may come before `found`.
  [[noreturn]] void refuse(const DesignError& found) const;

  std::string text_;
  LinedJson outline_;
};
