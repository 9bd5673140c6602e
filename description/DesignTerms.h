#pragma once
// The words of a design description for the model's codes: data types, nullability, default options
// and foreign-key delete rules.

#include <optional>
#include <string>
#include <string_view>

#include "qdrum/model/ZEMColumnEnum.h"

class DesignTerms {
 public:
  static std::optional<ZEMColumnEnum::DataType> dataType(std::string_view word);
  static std::string dataTypeWord(ZEMColumnEnum::DataType type);
  static std::optional<ZEMColumnEnum::Nullable> nullable(std::string_view word);
  static std::string nullableWord(ZEMColumnEnum::Nullable nullable);
  // "none" is the absence of a default.
  static std::optional<ZEMColumnEnum::DefaultValue> defaultOption(std::string_view word);
  static std::string defaultOptionWord(ZEMColumnEnum::DefaultValue option);
  static std::optional<ZEMColumnEnum::KindOfData> kindOfData(std::string_view word);
  static std::string kindOfDataWord(ZEMColumnEnum::KindOfData kind);
  static bool isDeleteRule(std::string_view word);
  // The words a message lists as the choices, such as `"null", "not null"`.
  static std::string dataTypeWords();
  static std::string nullableWords();
  static std::string defaultOptionWords();
  static std::string deleteRuleWords();
  static std::string kindOfDataWords();
};
