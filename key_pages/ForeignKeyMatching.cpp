#include "qdrum/key_pages/ForeignKeyMatching.h"

#include "qdrum/model/ZEMPrimaryKey.h"

bool ForeignKeyMatching::matchColumns(const ZEMColumn* parentColumn, const Qdrumtdc* childColumn) {
  if (!parentColumn || parentColumn->isNull() || !childColumn) return false;
  ZEMColumnEnum::DataType type = parentColumn->get_Type();
  if (type != childColumn->get_DataType()) return false;
  switch (type) {
    case ZEMColumnEnum::DECIMAL:
      return parentColumn->get_Scale() == childColumn->get_Scale() &&
             parentColumn->get_Precision() == childColumn->get_Precision();
    case ZEMColumnEnum::FLOAT:
      return parentColumn->get_Precision() == childColumn->get_Precision();
    case ZEMColumnEnum::CHAR:
    case ZEMColumnEnum::VARCHAR:
    case ZEMColumnEnum::GRAPHIC:
    case ZEMColumnEnum::VARGRAPHIC:
      return parentColumn->get_Length() == childColumn->get_Length();
    default:
      return true;
  }
}

ZEMGColumnList ForeignKeyMatching::candidatesFor(const ZEMColumn& parentColumn) const {
  ZEMGColumnList candidates;
  for (Qdrumtdc* record : columns_.byPosition())
    if (matchColumns(&parentColumn, record)) candidates.addAsLast(record->get_Name());
  return candidates;
}

ZEMGForeignKeyList ForeignKeyMatching::pairsFor(const ZEMTable& parent,
                                                ZEMPDOList<ZEMColumn> children) const {
  ZEMGForeignKeyList pairs;
  ZEMPrimaryKey parentKey;
  if (!parent.get_PrimaryKey(parentKey)) return pairs;
  ZEMPDOList<ZEMColumn> parentColumns = parentKey.get_ListOfColumns();
  ZEMColumn* child = children.first();
  for (ZEMColumn* parentColumn = parentColumns.first(); parentColumn; parentColumn = parentColumns.next()) {
    ZEMGRefKeys_MatchCols pair;
    pair.parentKeyColumn = *parentColumn;
    pair.candidates = candidatesFor(*parentColumn);
    if (child) pair.childColumnName = child->get_SQLIdentifier();
    pairs.addAsLast(pair);
    child = children.next();
  }
  return pairs;
}

void ForeignKeyMatching::offerAdded(const GvString& name, const Qdrumtdc* record, ZEMGForeignKeyList& pairs) {
  for (ZEMGRefKeys_MatchCols& pair : pairs)
    if (matchColumns(&pair.parentKeyColumn, record) && !pair.candidates.contains(name))
      pair.candidates.addAsLast(name);
}
