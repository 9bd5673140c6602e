#pragma once
// One word of a design description for one code of the model, and the look-ups in a table of them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

template <class Code>
struct DesignTerm {
  std::string_view word;
  Code code;
};

template <class Code, std::size_t N>
std::optional<Code> codeOf(const DesignTerm<Code> (&terms)[N], std::string_view word) {
  for (const auto& term : terms) {
    // The first letter tells most words of one length apart before a whole comparison.
    if (word.size() == term.word.size() && !word.empty() && word[0] == term.word[0] && word == term.word)
      return term.code;
  }
  return std::nullopt;
}

// The code's word; `otherwise` for a code the table does not know.
template <class Code, std::size_t N>
std::string wordOf(const DesignTerm<Code> (&terms)[N], Code code,
                   const std::string& otherwise = std::string()) {
  for (const auto& term : terms) {
    if (code == term.code) return std::string(term.word);
  }
  return otherwise;
}

// The words as a message lists the choices: `"low", "medium", "high"`.
template <class Code, std::size_t N>
std::string wordsOf(const DesignTerm<Code> (&terms)[N]) {
  std::string words;
  for (const auto& term : terms) words += (words.empty() ? "\"" : ", \"") + std::string(term.word) + "\"";
  return words;
}
