#pragma once
// Which child columns the foreign-keys page offers for a column of the parent's primary key: those of
// the same type and, where the type has one, the same size. The child columns are the table's columns
// as the key pages see them (KeyPageColumns), in column order; the page keeps the view and tells it of
// the columns page's events.
//
// Matching depends only on a column's kind (its type with the sizes that type compares), so the
// candidates are kept as one list per kind of the table's columns, made from the view and made again
// when the view's revision moves: every key of a parent kind reads the same list, and opening a table
// of many keys reads its columns once. The pairs share the lists they are given (a pair copies its list
// only to change it).

#include <compare>
#include <map>
#include <memory>
#include <optional>

#include "qdrum/key_pages/KeyPageColumns.h"
#include "qdrum/key_pages/ZEMGConstraint.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/table_designer/shared/Qdrumtdc.h"

namespace qdr {
class ForeignKeyMatching {
 public:
  explicit ForeignKeyMatching(const KeyPageColumns& columns) : columns_(columns) {}

  // Whether the child column may match the parent-key column: same type, and for DECIMAL the same
  // precision and scale, for FLOAT the same precision, for the string types the same length.
  static bool matchColumns(const ZEMColumn* parentColumn, const Qdrumtdc* childColumn);

  // The names of the table's columns that may match the parent-key column, in column order.
  std::shared_ptr<const ZEMGColumnList> candidatesFor(const ZEMColumn& parentColumn) const {
    return listFor(parentColumn);
  }
  // A definition's pairs for a model key or a proposal: the parent's primary-key columns matched, in
  // key order, with the child columns in theirs (a pair past the last child column chooses none).
  ZEMGForeignKeyList pairsFor(const ZEMTable& parent, ZEMPDOList<ZEMColumn> children) const;
  // A column added to the table is offered in every pair whose parent-key column it matches.
  static void offerAdded(const GvString& name, const Qdrumtdc* record, ZEMGForeignKeyList& pairs);

 private:
  // A type and the sizes it compares; the sizes it does not compare are 0.
  struct Kind {
    ZEMColumnEnum::DataType type;
    int length = 0;
    int precision = 0;
    int scale = 0;
    auto operator<=>(const Kind&) const = default;
  };
  static Kind kindOf(ZEMColumnEnum::DataType type, int length, int precision, int scale);
  static Kind kindOf(const ZEMColumn& column);
  static Kind kindOf(const Qdrumtdc& record);
  // The table's column names of each kind, in column order, as the view shows them now.
  const std::map<Kind, std::shared_ptr<ZEMGColumnList>>& byKind() const;
  // The list of the parent-key column's kind, shared with the map; an empty one for none.
  std::shared_ptr<ZEMGColumnList> listFor(const ZEMColumn& parentColumn) const;

  const KeyPageColumns& columns_;  // the page's
  mutable std::map<Kind, std::shared_ptr<ZEMGColumnList>> byKind_;
  mutable std::optional<KeyPageColumns::Revision> madeAt_;
};
}  // namespace qdr
