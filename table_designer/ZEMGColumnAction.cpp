#include "qdrum/table_designer/ZEMGColumnAction.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"
#include "qdrum/table_designer/shared/ZEMGColumnData.h"

namespace {
// A record's model column while it still stands in the model.
ZEMColumn* liveColumn(Qdrumtdc* record) {
  if (!record) return nullptr;
  ZEMColumn* column = record->get_Column();
  return column && !column->isNull() ? column : nullptr;
}
}  // namespace

ZEMGColumnAction::ZEMGColumnAction(ZEMGAction::ZEMGActionType type, ZEMTable* table, GvString column,
                                   GvString second)
    : ZEMGAction(type, static_cast<void*>(table)),
      columnName(std::move(column)),
      secondColumnName(std::move(second)) {}

ZEMTable* ZEMGColumnAction::table() const {
  return static_cast<ZEMTable*>(get_Target());
}

void* ZEMGColumnAction::createAction() {
  QDR_TRACE("ZEMGColumnAction::createAction()");
  if (!row) return get_Target();
  row->save(table());
  GvString name;
  row->get_ColumnName(name);
  if (Qdrumtdc* created = columnRecord) {
    created->set_Name(name);
    created->set_DataType(row->get_DataType());
    created->set_Nullable(row->get_Nulls());
    created->set_Default(row->get_Default());
    created->set_Column(row->get_Column());
  }
  return get_Target();
}

void* ZEMGColumnAction::modifyAction() {
  QDR_TRACE("ZEMGColumnAction::modifyAction()");
  if (row) row->save(table());
  return get_Target();
}

void* ZEMGColumnAction::moveUpAction() {
  QDR_TRACE("ZEMGColumnAction::moveUpAction()");
  move(true);
  return get_Target();
}

void* ZEMGColumnAction::moveDownAction() {
  QDR_TRACE("ZEMGColumnAction::moveDownAction()");
  move(false);
  return get_Target();
}

// The column is found through its record's model column: a column renamed in the designer after the
// move was queued still carries its old name in the model until its modify action runs.
void ZEMGColumnAction::move(bool up) {
  ZEMColumn* movedColumn = liveColumn(columnRecord);
  ZEMColumn* neighbourColumn = liveColumn(secondRecord);
  if (!movedColumn || !neighbourColumn || !table()) return;
  int position = columnRecord->get_PositionInList();
  columnRecord->set_PositionInList(secondRecord->get_PositionInList());
  secondRecord->set_PositionInList(position);
  if (up)
    table()->moveColumnBefore(*movedColumn, *neighbourColumn);
  else
    table()->moveColumnAfter(*movedColumn, *neighbourColumn);
}

void* ZEMGColumnAction::removeAction() {
  QDR_TRACE("ZEMGColumnAction::removeAction()");
  ZEMColumn* column = liveColumn(columnRecord);
  if (column && table()) {
    int position = columnRecord->get_PositionInList();
    table()->removeColumn(*column);
    // One walk renumbers every later column, where a look-up per position would walk once each.
    ZEMGColumnData::of(*this)->forEach([position](Qdrumtdc* other) {
      if (other->get_PositionInList() > position) other->set_PositionInList(other->get_PositionInList() - 1);
    });
  }
  if (ZEMGColumnData* data = ZEMGColumnData::of(*this)) data->removeElement(columnRecord);
  return get_Target();
}
