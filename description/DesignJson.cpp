/*
 * Writes JSON into one growing string and sorts within it. The open objects and arrays share one
 * stack of entries, on which each owns the part from its base upwards. A value is written between
 * beginEntry and endEntry, which note where it stands; close() then orders the entries of the
 * innermost container by those positions, removes them from the stack and writes the closing
 * bracket.
 */
#include "qdrum/description/DesignJson.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "qdrum/description/DesignText.h"

void DesignJson::beginEntry(std::size_t base, std::size_t depth, std::string_view key) {
  bool first = entries_.size() == base;
  Entry& entry = entries_.emplace_back();
  entry.key = key;
  entry.nameAt = names_.size();
  entry.start = out_.size();
  // The separator, the indent and the key grow the text at once, filled with the indent's blanks.
  std::size_t separator = first ? 1 : 2;
  std::size_t indent = 2 * (depth + 1);
  std::size_t quoted = key.empty() ? 0 : key.size() + 4;
  out_.resize(entry.start + separator + indent + quoted, ' ');
  char* at = out_.data() + entry.start;
  if (!first) *at++ = ',';
  *at++ = '\n';
  // Begins after the separator, so an entry can be moved without carrying a comma along.
  entry.begin = entry.start + separator;
  if (key.empty()) return;
  at += indent;
  *at++ = '"';
  std::memcpy(at, key.data(), key.size());
  at += key.size();
  *at++ = '"';
  *at = ':';
}

void DesignJson::dropEntry() {
  // Cutting the text back works only because the entry is the last one written; its separator goes
  // with it.
  out_.resize(entries_.back().start);
  names_.resize(entries_.back().nameAt);
  entries_.pop_back();
}

bool DesignJson::close(std::size_t base, std::size_t depth, char closing, bool byKey) {
  // Without entries the brackets stay together, as {} or [].
  if (entries_.size() == base) {
    out_ += closing;
    return false;
  }
  putInOrder(base, byKey);
  names_.resize(entries_[base].nameAt);
  entries_.resize(base);
  out_ += '\n';
  out_.append(2 * depth, ' ');
  out_ += closing;
  return true;
}

void DesignJson::putInOrder(std::size_t base, bool byKey) {
  auto first = entries_.begin() + static_cast<std::ptrdiff_t>(base);
  // Items without a name compare as equal, so a plain list of texts keeps its order.
  auto before = [&](const Entry& a, const Entry& b) { return byKey ? a.key < b.key : nameOf(a) < nameOf(b); };
  if (std::is_sorted(first, entries_.end(), before)) return;
  // The entries and the separators between them fill the same room in their new order.
  std::size_t room = first->begin;
  // An object's keys are its own, once each; items of one name keep the order they were put in.
  if (byKey)
    std::sort(first, entries_.end(), before);
  else
    std::stable_sort(first, entries_.end(), before);
  // The positions in the entries no longer fit the text after this, which is why close() discards
  // them straight away.
  moved_.clear();
  for (auto entry = first; entry != entries_.end(); ++entry) {
    if (entry != first) moved_ += ",\n";
    moved_.append(out_, entry->begin, entry->end - entry->begin);
  }
  out_.replace(room, moved_.size(), moved_);
}

void DesignJson::writeNumber(long long number) {
  // Room enough for any long long, whose longest form has 20 characters with the sign.
  char digits[24];
  out_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

std::string_view DesignJson::currentKey() const {
  // Array items have no key, so the search goes outwards to the member that holds the array.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
    if (!entry->key.empty()) return entry->key;
  return {};
}

void DesignJson::writeText(std::string_view text) {
  // Most texts are written as they stand.
  auto plain = [](char c) {
    auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code < 0x80 && c != '"' && c != '\\';
  };
  if (std::all_of(text.begin(), text.end(), plain)) {
    std::size_t at = out_.size();
    out_.resize(at + text.size() + 2);
    out_[at] = '"';
    // An empty view may have no data to point to, so nothing is copied then.
    if (!text.empty()) std::memcpy(out_.data() + at + 1, text.data(), text.size());
    out_.back() = '"';
    return;
  }
  out_ += '"';
  std::string badBytes;
  for (std::size_t at = 0; at < text.size();) {
    char c = text[at];
    if (static_cast<unsigned char>(c) >= 0x80) {
      // Letters beyond ASCII as they stand; a byte that is no part of one cannot be written as it is.
      std::size_t length = DesignText::characterAt(text, at);
      if (length == 0) {
        badBytes += c;
        out_ += DesignText::replacement;
        ++at;
      } else {
        out_.append(text, at, length);
        at += length;
      }
      continue;
    }
    ++at;
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out_ += escaped;
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
  // Reported once a text, with all its bad bytes together, while its entry is still the last, so
  // currentKey() names the right member.
  if (!badBytes.empty() && badText_) badText_(currentKey(), badBytes);
}
