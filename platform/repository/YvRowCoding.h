#pragma once
// The coding of an object's row in a repository file: its attributes and relations packed into one
// field, the body, by the ids of their names, and a check sum over the whole row (the fields stored
// beside the body and the body itself), so that a changed byte anywhere in the row is noticed when it
// is read.
//
// A number is written in groups of seven bits, the lowest first, each but the last with its high bit
// set; a text is its length and its bytes. The body holds the count of attributes and each one's name
// id and value, the count of relations and each one's name id, its count of members and each member's
// id and class name id, then the check sum in four bytes, the lowest first.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "qdrum/repository/YvObjectImage.h"

class YvRowCoding {
 public:
  // What of a row is stored beside its body, names by their ids; the check sum covers it.
  struct Fields {
    long long id = 0;
    long long classId = 0;
    std::string_view fullName;
    long long versionId = 0;
    std::string_view lastUpdate;
    long long revision = 0;
  };

  // Packs the row's attributes and relations into `body` (keeping its room), each name by the id
  // `nameId(text)` answers, then the check sum of the row.
  template <class NameId>
  static void pack(const YvObjectRow& row, const Fields& fields, NameId&& nameId, std::string& body);
  // Reads `body` into the row's attributes and members, each name as the text `nameText(id)` answers
  // (which must live as long as the row). False when the body is cut short, runs on past its end or
  // does not match its check sum.
  template <class NameText>
  static bool unpack(std::string_view body, const Fields& fields, NameText&& nameText, YvObjectRow& row);

  // FNV-1a over the fields and the first `bodyLength` bytes of `body`.
  static std::uint32_t checkSum(const Fields& fields, std::string_view body, std::size_t bodyLength);

 private:
  class Reader;

  // The most bytes a number takes.
  static constexpr std::size_t kNumberBytes = 10;

  // Each writes at `out` and answers where it ended: the body is written into room made for it
  // once, not a byte at a time through the string, which would check its room for every byte.
  static char* putNumber(char* out, unsigned long long value) {
    do {
      auto byte = static_cast<unsigned char>(value & 0x7f);
      value >>= 7;
      if (value != 0) byte |= 0x80;
      *out++ = static_cast<char>(byte);
    } while (value != 0);
    return out;
  }
  static char* putText(char* out, std::string_view text) {
    out = putNumber(out, text.size());
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
  static char* putSum(char* out, std::uint32_t sum);
  static std::uint32_t sumAt(std::string_view body, std::size_t at);
};

// Reads what putNumber and putText wrote; a read past the end marks the body as damaged.
class YvRowCoding::Reader {
 public:
  explicit Reader(std::string_view body) : body_(body) {}
  unsigned long long number() {
    unsigned long long value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ >= body_.size()) return broken();
      auto byte = static_cast<unsigned char>(body_[at_++]);
      value |= static_cast<unsigned long long>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    return broken();
  }
  std::string_view text() {
    unsigned long long length = number();
    if (length > body_.size() - at_) {
      broken();
      return std::string_view();
    }
    std::string_view value = body_.substr(at_, length);
    at_ += length;
    return value;
  }
  bool intact() const { return intact_; }
  std::size_t position() const { return at_; }

 private:
  unsigned long long broken() {
    intact_ = false;
    at_ = body_.size();
    return 0;
  }
  std::string_view body_;
  std::size_t at_ = 0;
  bool intact_ = true;
};

template <class NameId>
void YvRowCoding::pack(const YvObjectRow& row, const Fields& fields, NameId&& nameId, std::string& body) {
  // Room for the longest body the row can have: two numbers for each attribute, relation and
  // member at most, the values' bytes and the sum.
  std::size_t most = kNumberBytes * (2 + 2 * row.attributes.size() + 4 * row.members.size()) + 4;
  for (const auto& attribute : row.attributes) most += attribute.second.size();
  body.resize(most);
  char* const start = body.data();
  char* out = putNumber(start, row.attributes.size());
  for (const auto& [name, value] : row.attributes) {
    out = putNumber(out, static_cast<unsigned long long>(nameId(name)));
    out = putText(out, value);
  }
  // Members come grouped by relation: each group is written as its relation's name and count.
  std::size_t relations = 0;
  for (std::size_t i = 0; i < row.members.size(); ++i)
    if (i == 0 || row.members[i].relation != row.members[i - 1].relation) ++relations;
  out = putNumber(out, relations);
  for (std::size_t first = 0; first < row.members.size();) {
    std::size_t end = first + 1;
    while (end < row.members.size() && row.members[end].relation == row.members[first].relation) ++end;
    out = putNumber(out, static_cast<unsigned long long>(nameId(row.members[first].relation)));
    out = putNumber(out, end - first);
    for (std::size_t i = first; i < end; ++i) {
      out = putNumber(out, static_cast<unsigned long long>(row.members[i].id));
      out = putNumber(out, static_cast<unsigned long long>(nameId(row.members[i].className)));
    }
    first = end;
  }
  auto length = static_cast<std::size_t>(out - start);
  out = putSum(out, checkSum(fields, std::string_view(start, length), length));
  body.resize(static_cast<std::size_t>(out - start));
}

template <class NameText>
bool YvRowCoding::unpack(std::string_view body, const Fields& fields, NameText&& nameText, YvObjectRow& row) {
  Reader reader(body);
  for (unsigned long long count = reader.number(); reader.intact() && count > 0; --count) {
    const std::string& name = nameText(static_cast<long long>(reader.number()));
    row.attributes.emplace_back(name, reader.text());
  }
  for (unsigned long long count = reader.number(); reader.intact() && count > 0; --count) {
    const std::string& relation = nameText(static_cast<long long>(reader.number()));
    for (unsigned long long members = reader.number(); reader.intact() && members > 0; --members) {
      auto id = static_cast<long long>(reader.number());
      row.members.push_back({relation, id, nameText(static_cast<long long>(reader.number()))});
    }
  }
  std::size_t end = reader.position();
  return reader.intact() && body.size() == end + 4 && sumAt(body, end) == checkSum(fields, body, end);
}
