#pragma once
// Reads the parts of a design description into what DesignImport makes, refusing what does not fit
// (DesignError) with the line it stands on: keys this format does not know, values of the wrong kind
// or out of range, names no window lets a person type, and tables whose keys and partitions the
// designer's pages would not let a person make.

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qdrum/description/DesignImport.h"
#include "qdrum/description/LinedJson.h"

class DesignImport::Reader {
 public:
  using json = nlohmann::json;

  explicit Reader(const LinedJson& json) : json_(json) {}

  [[noreturn]] void refuse(const std::string& pointer, const std::string& reason) const;
  int lineOf(const std::string& pointer) const { return json_.lineOf(pointer); }

  // The object at `pointer`, with only the keys given.
  const json& object(const json& value, const std::string& pointer, const std::string& what,
                     std::initializer_list<const char*> keys) const;
  static const json* member(const json& object, const char* key);
  std::string text(const json& object, const std::string& pointer, const char* key, bool required,
                   const std::string& what) const;
  // A name as the windows let a person type it: in one line, without control characters; not only
  // blanks, which is no name; and, for the names of the table window's general page (system,
  // collection, table, variation, revision), without a blank at either end, which that page drops
  // when it stores the table. A check constraint's name may be blanks, as its page takes them.
  enum class NameRule { constraint, plain, general };
  std::string name(const json& object, const std::string& pointer, const char* key, bool required,
                   const std::string& what, NameRule rule) const;
  long long number(const json& object, const std::string& pointer, const char* key, bool required,
                   const std::string& what, long long highest) const;
  // The array under `key` (an empty one when it is missing and not required).
  const json& array(const json& object, const std::string& pointer, const char* key, bool required,
                    const std::string& what) const;

  System system(const json& value, const std::string& at) const;
  Collection collection(const json& value, const std::string& at) const;
  Table table(const json& value, const std::string& at, const std::string& collection) const;
  Column column(const json& value, const std::string& at, const std::string& table) const;
  ColumnDetails columnDetails(const json& object, const std::string& at, const std::string& what) const;
  DataElement dataElement(const json& value, const std::string& at) const;
  ZEMColumnEnum::DataType typeOf(const json& object, const std::string& at, const std::string& what) const;
  ZEMColumnEnum::KindOfData kindOf(const json& object, const std::string& at, const std::string& what) const;
  ForeignKey foreignKey(const json& value, const std::string& at, const std::string& table,
                        const std::set<std::string>& columns) const;
  Index index(const json& value, const std::string& at, const std::string& table,
              const std::set<std::string>& columns) const;
  CheckConstraint checkConstraint(const json& value, const std::string& at, const std::string& table) const;
  std::vector<Partition> partitions(const json& object, const std::string& at, const std::string& table,
                                    const std::set<std::string>& columns) const;
  Partition partition(const json& value, const std::string& at, const std::string& what,
                      const std::set<std::string>& columns) const;
  void dataLoad(const json& value, const std::string& at, const std::string& what,
                Partition& partition) const;
  void workload(const json& value, const std::string& at, const std::string& what,
                Partition& partition) const;
  std::vector<std::string> limitKeys(const json& object, const std::string& at,
                                     const std::string& what) const;
  // What the key pages let a person make: keys of columns that are not null, no two unique keys of
  // the same columns, no two foreign keys of the same columns and parent.
  void checkKeys(const Table& table, const std::string& at) const;
  // What the partitions page keeps of a table's partitions when the table is stored: the range
  // columns of the first partition's limit key for all of them, or, without limit keys, as many
  // partitions as its partitioned index has.
  void checkPartitions(const Table& table, const std::string& at) const;
  bool flag(const json& object, const std::string& pointer, const char* key, const std::string& what) const;
  // A word of the description for a code, refused with the words it knows.
  template <class Code>
  std::optional<Code> code(const json& object, const std::string& pointer, const char* key,
                           const std::string& what, std::optional<Code> (*codeOf)(const std::string&),
                           const std::string& words) const;
  // A list of names, none given twice and each one of `allowed`.
  std::vector<std::string> names(const json& list, const std::string& pointer, const std::string& what,
                                 const std::set<std::string>& allowed, const std::string& table) const;

 private:
  const LinedJson& json_;
};
