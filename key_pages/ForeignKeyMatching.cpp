/*
 * Reduces a column to its type and the sizes that type compares, and matches parent-key columns
 * with child columns by equality of that kind. The table's column names are grouped by kind once
 * per view revision. pairsFor walks the parent's primary key and gives each pair the shared list
 * of its kind, while offerAdded extends the lists of existing pairs when a column joins the table.
 */
#include "qdrum/key_pages/ForeignKeyMatching.h"

#include "qdrum/model/ZEMPrimaryKey.h"

namespace qdr {
// Sizes the type does not compare become 0, since Kind compares all its fields. DECIMAL with
// precision 9 and scale 2 gives {DECIMAL, 0, 9, 2} whatever its length; a type in the default
// branch matches on type alone.
ForeignKeyMatching::Kind ForeignKeyMatching::kindOf(ZEMColumnEnum::DataType type, int length, int precision,
                                                    int scale) {
  switch (type) {
    case ZEMColumnEnum::DECIMAL:
      return {type, 0, precision, scale};
    case ZEMColumnEnum::FLOAT:
      return {type, 0, precision, 0};
    case ZEMColumnEnum::CHAR:
    case ZEMColumnEnum::VARCHAR:
    case ZEMColumnEnum::GRAPHIC:
    case ZEMColumnEnum::VARGRAPHIC:
      return {type, length, 0, 0};
    default:
      return {type};
  }
}

ForeignKeyMatching::Kind ForeignKeyMatching::kindOf(const ZEMColumn& column) {
  return kindOf(column.get_Type(), column.get_Length(), column.get_Precision(), column.get_Scale());
}

ForeignKeyMatching::Kind ForeignKeyMatching::kindOf(const Qdrumtdc& record) {
  return kindOf(record.get_DataType(), record.get_Length(), record.get_Precision(), record.get_Scale());
}

bool ForeignKeyMatching::matchColumns(const ZEMColumn* parentColumn, const Qdrumtdc* childColumn) {
  if (!parentColumn || parentColumn->isNull() || !childColumn) return false;
  return kindOf(*parentColumn) == kindOf(*childColumn);
}

const std::map<ForeignKeyMatching::Kind, std::shared_ptr<ZEMGColumnList>>& ForeignKeyMatching::byKind()
    const {
  // madeAt_ is empty until the first build, so the first call gets past this test.
  if (madeAt_ == columns_.revision()) return byKind_;
  // New lists: the pairs given the old ones keep them as they were.
  byKind_.clear();
  for (Qdrumtdc* record : columns_.byPosition()) {
    std::shared_ptr<ZEMGColumnList>& list = byKind_[kindOf(*record)];
    if (!list) list = std::make_shared<ZEMGColumnList>();
    list->addAsLast(record->get_Name());
  }
  madeAt_ = columns_.revision();
  return byKind_;
}

std::shared_ptr<ZEMGColumnList> ForeignKeyMatching::listFor(const ZEMColumn& parentColumn) const {
  if (parentColumn.isNull()) return std::make_shared<ZEMGColumnList>(0);
  const std::map<Kind, std::shared_ptr<ZEMGColumnList>>& lists = byKind();
  auto found = lists.find(kindOf(parentColumn));
  // A kind without columns gives a new empty list, not null, and adds no entry to the map.
  return found == lists.end() ? std::make_shared<ZEMGColumnList>(0) : found->second;
}

ZEMGForeignKeyList ForeignKeyMatching::pairsFor(const ZEMTable& parent,
                                                ZEMPDOList<ZEMColumn> children) const {
  ZEMPrimaryKey parentKey;
  if (!parent.get_PrimaryKey(parentKey)) return ZEMGForeignKeyList(0);
  ZEMPDOList<ZEMColumn> parentColumns = parentKey.get_ListOfColumns();
  ZEMGForeignKeyList pairs(parentColumns.noOfElements());
  ZEMColumn* child = children.first();
  for (ZEMColumn* parentColumn = parentColumns.first(); parentColumn; parentColumn = parentColumns.next()) {
    // Filled in place: a pair's copy copies its candidates.
    pairs.addAsLast(ZEMGRefKeys_MatchCols());
    ZEMGRefKeys_MatchCols& pair = pairs.lastElement();
    pair.parentKeyColumn = *parentColumn;
    pair.setCandidates(listFor(*parentColumn));
    if (child) pair.childColumnName = child->get_SQLIdentifier();
    // Both lists advance together, so pairing is by position: the second key column gets the
    // second child column.
    child = children.next();
  }
  return pairs;
}

void ForeignKeyMatching::offerAdded(const GvString& name, const Qdrumtdc* record, ZEMGForeignKeyList& pairs) {
  // The name check keeps a column from being offered twice when the pair's list was built after
  // the column joined the set.
  for (ZEMGRefKeys_MatchCols& pair : pairs)
    if (matchColumns(&pair.parentKeyColumn, record) && !pair.candidates().contains(name))
      pair.changeCandidates().addAsLast(name);
}
}  // namespace qdr
