/*
 * Computes the check sum of a row and moves it in and out of the four bytes that end the body.
 * pack sums the body before putSum appends to it; unpack sums the same bytes again and compares
 * the result with what sumAt reads.
 */
#include "qdrum/repository/YvRowCoding.h"

std::uint32_t YvRowCoding::checkSum(const Fields& fields, std::string_view body, std::size_t bodyLength) {
  std::uint32_t hash = 2166136261u;
  auto mix = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    // Four bytes a turn: every row written and read is summed whole.
    for (; i + 4 <= size; i += 4) {
      hash = (hash ^ bytes[i]) * 16777619u;
      hash = (hash ^ bytes[i + 1]) * 16777619u;
      hash = (hash ^ bytes[i + 2]) * 16777619u;
      hash = (hash ^ bytes[i + 3]) * 16777619u;
    }
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
  };
  // The order of these numbers and the texts after them is part of the stored form: with another
  // order, unpack would refuse rows already written.
  for (long long value : {fields.id, fields.classId, fields.versionId, fields.revision})
    mix(&value, sizeof value);
  mix(fields.fullName.data(), fields.fullName.size());
  mix(fields.lastUpdate.data(), fields.lastUpdate.size());
  mix(body.data(), bodyLength);
  return hash;
}

char* YvRowCoding::putSum(char* out, std::uint32_t sum) {
  for (int i = 0; i < 4; ++i) *out++ = static_cast<char>((sum >> (8 * i)) & 0xff);
  return out;
}

// Needs four bytes from `at` on, which unpack makes sure of by the body's size before calling.
std::uint32_t YvRowCoding::sumAt(std::string_view body, std::size_t at) {
  std::uint32_t sum = 0;
  for (int i = 0; i < 4; ++i)
    sum |= static_cast<std::uint32_t>(static_cast<unsigned char>(body[at + i])) << (8 * i);
  return sum;
}
