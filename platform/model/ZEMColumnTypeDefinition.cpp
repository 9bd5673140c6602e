/*
 * Makes a column's type its own through a temporary ZEMColumn handle: the effective type is read,
 * the data element is unlinked, and the values read are written back to the column.
 */
#include "qdrum/model/ZEMColumnTypeDefinition.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRColumnDefinition.h"

// An object of another class, like a null one, becomes null here; the error waits for
// switchTypeOriginLocal.
ZEMColumnTypeDefinition::ZEMColumnTypeDefinition(YvHalvernObject* columnDefinition)
    : column_(dynamic_cast<YvRColumnDefinition*>(columnDefinition)) {}

void ZEMColumnTypeDefinition::switchTypeOriginLocal() {
  ZEMColumn column(column_);
  if (column.isNull()) throw GvInvalidRequest("No column definition to switch to a local type");
  // A column that is already local is left as it is, so a second call changes nothing.
  if (column.get_TypeOrigin() == ZEMColumnEnum::LOCAL) return;
  // Read the effective type before the element goes.
  ZEMColumnEnum::DataType type = column.get_Type();
  int length = column.get_Length();
  short precision = column.get_Precision();
  short scale = column.get_Scale();
  ZEMColumnEnum::KindOfData kind = column.get_Subtype();
  column.set_SharedDataElement(nullptr);
  column.set_Type(type, kind);
  column.set_StrLength(length);
  column.set_Precision(precision);
  column.set_Scale(scale);
}
