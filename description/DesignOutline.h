#pragma once
// A design description read in parts: its tables, most of its text, are set aside and each is parsed
// when it is wanted, the rest at once. The tables are found by reading the text's structure down to
// them, not inside them. A refusal of the parse is the one a parse of the whole text gives.

#include <memory>
#include <optional>
#include <string>

#include "qdrum/description/FlatJson.h"

class DesignError;

class DesignOutline {
 public:
  // Parses the description but its tables; DesignError when the parse refuses it.
  explicit DesignOutline(std::string text);

  // The description with each table set aside left an empty object.
  const FlatJson& json() const { return outline_; }
  // The table `value` of json() parsed on its own, with the lines of the whole text (DesignError when
  // the parse refuses it); none when it was not set aside, and so is read in json().
  std::optional<FlatJson> table(const FlatJson::Value& value) const;

 private:
  // The whole text's refusal, which may come before `found`.
  [[noreturn]] void refuse(const DesignError& found) const;

  // Where the values' views point: it stays in place when the outline is moved.
  std::unique_ptr<const std::string> text_;
  FlatJson outline_;
};
