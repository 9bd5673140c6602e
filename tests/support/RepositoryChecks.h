#pragma once
// Checks of what the repository answers: a failure it throws, and the columns of a table.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/RKException.h"

// Runs `call`, expects it to throw RKException*, and answers its text.
template <class Call>
GvString repositoryFailure(Call call) {
  try {
    call();
  } catch (RKException* failure) {
    std::unique_ptr<RKException> owned(failure);
    return owned->getText();
  }
  ADD_FAILURE() << "no RKException was thrown";
  return GvString();
}

// The names of the columns of a list (a table's, a key's), in list order.
inline std::vector<GvString> columnNames(ZEMPDOList<ZEMColumn> columns) {
  std::vector<GvString> names;
  for (ZEMColumn* column = columns.first(); column; column = columns.next())
    names.push_back(column->get_SQLIdentifier());
  return names;
}

// The table's column names, in column order.
inline std::vector<GvString> columnNames(const ZEMTable& table) {
  return columnNames(table.get_Columns());
}
