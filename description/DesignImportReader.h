#pragma once
// Reads the parts of a design description into what DesignImport makes, refusing what does not fit
// (DesignError) with the line it stands on: keys this format does not know, values of the wrong kind
// or out of range, names no window lets a person type, and tables whose keys and partitions the
// designer's pages would not let a person make.

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qdrum/description/DesignImport.h"
#include "qdrum/description/FlatJson.h"

class DesignImport::Reader {
 public:
  using Value = FlatJson::Value;

  // What a refusal names ("column A of table C.T"), put together only when one is made: the values
  // of a table are read by the thousand without one. It refers to its parts, which must outlive it.
  class What {
   public:
    What(const char* words) : first_(words) {}
    What(const std::string& words) : first_(words) {}
    What(std::string_view first, std::string_view second, const What* rest = nullptr)
        : first_(first), second_(second), rest_(rest) {}
    std::string str() const;

   private:
    std::string_view first_;
    std::string_view second_;
    const What* rest_ = nullptr;
  };
  // The names a table gives its columns, sorted, to look names up in.
  class ColumnNames {
   public:
    explicit ColumnNames(std::size_t count) { names_.reserve(count); }
    // False when `name` was added before.
    bool add(std::string_view name);
    bool contains(std::string_view name) const;

   private:
    std::vector<std::string_view> names_;
  };

  // The keys an object may have, by their first letters: a member's key is compared only with the
  // known keys that begin as it does. It refers to the keys, which must outlive it.
  class KeySet {
   public:
    template <std::size_t count>
    constexpr explicit KeySet(const std::string_view (&keys)[count]) : KeySet(keys, count) {}
    constexpr KeySet(std::initializer_list<std::string_view> keys) : KeySet(keys.begin(), keys.size()) {}

    // The number of `key` among the keys, or size() when it is none of them.
    constexpr std::size_t find(std::string_view key) const {
      if (key.empty()) return count_;
      for (std::uint64_t candidates = byLetter_[static_cast<unsigned char>(key[0])]; candidates;
           candidates &= candidates - 1) {
        auto at = static_cast<std::size_t>(std::countr_zero(candidates));
        if (keys_[at] == key) return at;
      }
      return count_;
    }
    constexpr std::size_t size() const { return count_; }
    // As a refusal lists them: "name", "type".
    std::string words() const;

   private:
    // A key's number is its bit in the answers of knownKeys.
    static constexpr std::size_t mostKeys = 64;

    constexpr KeySet(const std::string_view* keys, std::size_t count) : keys_(keys), count_(count) {
      for (std::size_t i = 0; i < count && i < mostKeys; ++i)
        byLetter_[static_cast<unsigned char>(keys[i][0])] |= std::uint64_t{1} << i;
    }

    const std::string_view* keys_;
    std::size_t count_;
    std::array<std::uint64_t, 256> byLetter_{};
  };

  [[noreturn]] static void refuse(const Value& at, const std::string& reason);

  // The object `value`, with only the keys given.
  const Value& object(const Value& value, const What& what,
                      std::initializer_list<std::string_view> keys) const;
  // The same; answers which of the keys it has, bit i for keys[i].
  std::uint64_t knownKeys(const Value& value, const What& what, const KeySet& keys) const;
  // A text of the value being read: a view of it, empty when it is missing.
  std::string_view text(const Value& object, std::string_view key, bool required, const What& what) const;
  // A name as the windows let a person type it: in one line, without control characters; not only
  // blanks, which is no name; and, for the names of the table window's general page (system,
  // collection, table, variation, revision), without a blank at either end, which that page drops
  // when it stores the table. A check constraint's name may be blanks, as its page takes them.
  enum class NameRule { constraint, plain, general };
  std::string_view name(const Value& object, std::string_view key, bool required, const What& what,
                        NameRule rule) const;
  long long number(const Value& object, std::string_view key, bool required, const What& what,
                   long long highest) const;
  // The list under `key` (an empty one when it is missing and not required).
  const Value& array(const Value& object, std::string_view key, bool required, const What& what) const;

  System system(const Value& value) const;
  Collection collection(const Value& value) const;
  Table table(const Value& value, const std::string& collection) const;
  // Reads the column into `column`, made in its place in the table.
  void column(const Value& value, const What& table, Column& column) const;
  ColumnDetails columnDetails(const Value& object, const What& what) const;
  DataElement dataElement(const Value& value) const;
  ZEMColumnEnum::DataType typeOf(const Value& object, const What& what) const;
  ZEMColumnEnum::KindOfData kindOf(const Value& object, const What& what) const;
  ForeignKey foreignKey(const Value& value, const std::string& table, const ColumnNames& columns) const;
  Index index(const Value& value, const std::string& table, const ColumnNames& columns) const;
  CheckConstraint checkConstraint(const Value& value, const std::string& table) const;
  std::vector<Partition> partitions(const Value& object, const std::string& table,
                                    const ColumnNames& columns) const;
  Partition partition(const Value& value, const std::string& what, const ColumnNames& columns) const;
  void dataLoad(const Value& value, const std::string& what, Partition& partition) const;
  void workload(const Value& value, const std::string& what, Partition& partition) const;
  std::vector<std::string> limitKeys(const Value& object, const std::string& what) const;
  // What the key pages let a person make: keys of columns that are not null, no two unique keys of
  // the same columns, no two foreign keys of the same columns and parent.
  void checkKeys(const Table& table, const Value& object) const;
  // What the partitions page keeps of a table's partitions when the table is stored: the range
  // columns of the first partition's limit key for all of them, or, without limit keys, as many
  // partitions as its partitioned index has.
  void checkPartitions(const Table& table, const Value& object) const;
  bool flag(const Value& object, std::string_view key, const What& what) const;
  // A word of the description for a code, refused with the words it knows.
  template <class Code>
  std::optional<Code> code(const Value& object, std::string_view key, const What& what,
                           std::optional<Code> (*codeOf)(std::string_view), const std::string& words) const;
  // A list of names, none given twice and each one of `allowed`.
  std::vector<std::string> names(const Value& list, const What& what, const ColumnNames& allowed,
                                 const std::string& table) const;

 private:
  // The member's text, or null when it is missing (refused when it is required) or not a text.
  const Value* textMember(const Value& object, std::string_view key, bool required, const What& what) const;
};
