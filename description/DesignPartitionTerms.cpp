/*
 * Translates both ways between a description's words and the model's codes for confidence factor,
 * period and concurrency. Each kind has one table, which its look-up by word, its look-up by code
 * and its list of choices all read, so a row added there reaches all three. Nothing but the
 * constant tables is kept, so calls may come in any order.
 */
#include "qdrum/description/DesignPartitionTerms.h"

#include "qdrum/description/DesignTerm.h"

namespace {
const DesignTerm<ZEMTableEnum::ConfidenceFactor> confidences[] = {
    {"low", ZEMTableEnum::ConfidenceLow},
    {"medium", ZEMTableEnum::ConfidenceMedium},
    {"high", ZEMTableEnum::ConfidenceHigh},
};

// The words name the unit and the codes the rhythm: "day" gives Daily, while "daily" gives no
// code.
const DesignTerm<ZEMTableEnum::Period> periods[] = {
    {"day", ZEMTableEnum::Daily},
    {"week", ZEMTableEnum::Weekly},
    {"month", ZEMTableEnum::Monthly},
    {"quarter", ZEMTableEnum::Quarterly},
};

const DesignTerm<ZEMTableEnum::Concurrency> concurrencies[] = {
    {"low", ZEMTableEnum::ConcurrencyLow},
    {"medium", ZEMTableEnum::ConcurrencyMedium},
    {"high", ZEMTableEnum::ConcurrencyHigh},
};
}  // namespace

std::optional<ZEMTableEnum::ConfidenceFactor> DesignPartitionTerms::confidence(std::string_view word) {
  // The match is exact, case included: "low" gives ConfidenceLow, "Low" gives none.
  return codeOf(confidences, word);
}

std::string DesignPartitionTerms::confidenceWord(ZEMTableEnum::ConfidenceFactor factor) {
  return wordOf(confidences, factor);
}

std::optional<ZEMTableEnum::Period> DesignPartitionTerms::period(std::string_view word) {
  return codeOf(periods, word);
}

std::string DesignPartitionTerms::periodWord(ZEMTableEnum::Period period) {
  return wordOf(periods, period);
}

std::optional<ZEMTableEnum::Concurrency> DesignPartitionTerms::concurrency(std::string_view word) {
  return codeOf(concurrencies, word);
}

std::string DesignPartitionTerms::concurrencyWord(ZEMTableEnum::Concurrency concurrency) {
  return wordOf(concurrencies, concurrency);
}

std::string DesignPartitionTerms::confidenceWords() {
  return wordsOf(confidences);
}

std::string DesignPartitionTerms::periodWords() {
  return wordsOf(periods);
}

std::string DesignPartitionTerms::concurrencyWords() {
  return wordsOf(concurrencies);
}
