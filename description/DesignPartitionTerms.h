#pragma once
// The words of a design description for the codes of a partition's expected data load and workload:
// confidence factors, periods and concurrency. The codes that stand for "none given" have no word; a
// description leaves such a property out.

#include <optional>
#include <string>
#include <string_view>

#include "qdrum/model/ZEMTableEnum.h"

class DesignPartitionTerms {
 public:
  static std::optional<ZEMTableEnum::ConfidenceFactor> confidence(std::string_view word);
  // Empty for none and for a code that has no word.
  static std::string confidenceWord(ZEMTableEnum::ConfidenceFactor factor);
  static std::optional<ZEMTableEnum::Period> period(std::string_view word);
  static std::string periodWord(ZEMTableEnum::Period period);
  static std::optional<ZEMTableEnum::Concurrency> concurrency(std::string_view word);
  static std::string concurrencyWord(ZEMTableEnum::Concurrency concurrency);
  // The words a message lists as the choices.
  static std::string confidenceWords();
  static std::string periodWords();
  static std::string concurrencyWords();
};
