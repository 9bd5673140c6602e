#pragma once
// A column edit of the columns page, performed on save: create or modify (the row writes itself into
// the model), move up or down (next to the second column), remove. The action keeps the column data set
// current as it goes: positions, names and model columns of the records. It finds its columns by
// their records, never by the names it was queued with: a column may be renamed, or its name taken by
// another, before the save.

#include "qdrum/framework/ZEMGAction.h"
#include "qdrum/gavel/GvString.h"

class QdrumtccObject;
class Qdrumtdc;
class ZEMTable;

class ZEMGColumnAction : public ZEMGAction {
 public:
  // `second`: the column above (move up) or below (move down); empty for create and modify; the page
  // passes "0" for remove, which is not read.
  ZEMGColumnAction(ZEMGAction::ZEMGActionType type, ZEMTable* table, GvString column, GvString second);
  ~ZEMGColumnAction() override = default;

  void* createAction() override;
  void* modifyAction() override;
  void* moveUpAction() override;
  void* moveDownAction() override;
  void* removeAction() override;

  const GvString& get_ColumnName() const { return columnName; }
  const GvString& get_SecondColumnName() const { return secondColumnName; }
  QdrumtccObject* get_Row() const { return row; }
  // The row of a create or modify action; not owned.
  void set_Row(QdrumtccObject* theRow) { row = theRow; }
  // The records of the column and of the second column. Not owned.
  void set_Records(Qdrumtdc* column, Qdrumtdc* second) {
    columnRecord = column;
    secondRecord = second;
  }

 private:
  ZEMTable* table() const;
  void move(bool up);

  GvString columnName;
  GvString secondColumnName;
  QdrumtccObject* row = nullptr;
  Qdrumtdc* columnRecord = nullptr;
  Qdrumtdc* secondRecord = nullptr;
};
