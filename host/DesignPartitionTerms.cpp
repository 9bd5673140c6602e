/*
 * Maps three sets of words to ZEMTableEnum codes and back. Each set is one table, and three
 * templates read it: codeOf looks up a word, wordOf looks up a code and wordsOf lists the words.
 * The public functions only tie a table to a template, so a row added to a table takes effect in
 * both lookups and in the list.
 */
#include "host/DesignPartitionTerms.h"

namespace {
template <class Code>
struct Term {
  const char* word;
  Code code;
};

const Term<ZEMTableEnum::ConfidenceFactor> confidences[] = {
    {"low", ZEMTableEnum::ConfidenceLow},
    {"medium", ZEMTableEnum::ConfidenceMedium},
    {"high", ZEMTableEnum::ConfidenceHigh},
};

const Term<ZEMTableEnum::Period> periods[] = {
    {"day", ZEMTableEnum::Daily},
    {"week", ZEMTableEnum::Weekly},
    {"month", ZEMTableEnum::Monthly},
    {"quarter", ZEMTableEnum::Quarterly},
};

const Term<ZEMTableEnum::Concurrency> concurrencies[] = {
    {"low", ZEMTableEnum::ConcurrencyLow},
    {"medium", ZEMTableEnum::ConcurrencyMedium},
    {"high", ZEMTableEnum::ConcurrencyHigh},
};

// The match is exact, case included: "day" gives Daily, while "Day" and an empty word give
// nullopt. As word is a std::string, == compares the characters and not the pointers.
template <class Code, std::size_t N>
std::optional<Code> codeOf(const Term<Code> (&terms)[N], const std::string& word) {
  for (const auto& term : terms) {
    if (word == term.word) return term.code;
  }
  return std::nullopt;
}

// A code that has no row gives an empty string rather than an error, so a caller has to allow for
// one.
template <class Code, std::size_t N>
std::string wordOf(const Term<Code> (&terms)[N], Code code) {
  for (const auto& term : terms) {
    if (code == term.code) return term.word;
  }
  return std::string();
}

template <class Code, std::size_t N>
std::string wordsOf(const Term<Code> (&terms)[N]) {
  std::string words;
  // The separator carries the opening quote, and words is empty only before the first term. The
  // confidences come out as "low", "medium", "high", in the order of their rows.
  for (const auto& term : terms) words += (words.empty() ? "\"" : ", \"") + std::string(term.word) + "\"";
  return words;
}
}  // namespace

std::optional<ZEMTableEnum::ConfidenceFactor> DesignPartitionTerms::confidence(const std::string& word) {
  return codeOf(confidences, word);
}

std::string DesignPartitionTerms::confidenceWord(ZEMTableEnum::ConfidenceFactor factor) {
  return wordOf(confidences, factor);
}

std::optional<ZEMTableEnum::Period> DesignPartitionTerms::period(const std::string& word) {
  return codeOf(periods, word);
}

std::string DesignPartitionTerms::periodWord(ZEMTableEnum::Period period) {
  return wordOf(periods, period);
}

std::optional<ZEMTableEnum::Concurrency> DesignPartitionTerms::concurrency(const std::string& word) {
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
