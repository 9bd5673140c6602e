/*
 * Cuts the limit-key text into the row's value slots. init() hands one running position to
 * repeated getNextValue() calls until the text ends or slot 19 is filled, and reads neither a
 * partition nor the infos.
 */
#include "qdrum/storage_pages/QdrumicrObject.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMTablePartition.h"

QdrumicrObject::QdrumicrObject(GvString limitKey, int number)
    : QdrumtcrObject(nullptr, number), limitKey_(std::move(limitKey)) {}

void QdrumicrObject::init(ZEMGPartitionInfoBag*) {
  QDR_TRACE("QdrumicrObject::init(ZEMGPartitionInfoBag*)");
  clearSlots();
  int position = 1;
  GvString value;
  // Slot 0 is never used; values past the last slot have no place.
  for (int slot = 1; slot < slotCount && getNextValue(value, position); ++slot) get_Value(slot) = value;
}

bool QdrumicrObject::getNextValue(GvString& value, int& position) const {
  const std::string& text = limitKey_.str();
  if (position < 1 || static_cast<std::size_t>(position) > text.size()) return false;
  std::size_t start = static_cast<std::size_t>(position) - 1;
  std::size_t end = start;
  bool quoted = false;
  // For 10,'A,B' the first call gives 10 and position 4; the second passes the quoted comma and
  // gives 'A,B' and position 9, one past the 8 characters, so a third call answers false.
  for (; end < text.size(); ++end) {
    char c = text[end];
    if (c == '\'' || c == '"') quoted = !quoted;
    if (c == ',' && !quoted) break;
  }
  value = GvString(text.substr(start, end - start));
  position = static_cast<int>(end) + 2;  // past the comma, or the length plus 1 at the end
  if (end == text.size()) position = static_cast<int>(text.size()) + 1;
  return true;
}
