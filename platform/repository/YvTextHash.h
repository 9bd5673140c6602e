#pragma once
// Hashing the repository's short texts (class, attribute and relation names): a hash that looks
// texts up by view, and a quick number from a text's length and three of its letters, for tables
// of a few dozen names that need no more.

#include <cstddef>
#include <functional>
#include <string_view>

struct YvTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }

  static std::size_t letters(std::string_view text) noexcept {
    if (text.empty()) return 0;
    auto byte = [text](std::size_t at) {
      return static_cast<std::size_t>(static_cast<unsigned char>(text[at]));
    };
    return text.size() * 31 + byte(0) * 7 + byte(text.size() / 2) + byte(text.size() - 1) * 13;
  }
};
