#pragma once
// The store options the save-options dialog hands back: three texts and two numbers, in this order.
// The first number is not 0 when the person cancelled the dialog.

#include "qdrum/gavel/GvString.h"

struct StoreDataObject {
  GvString release;
  GvString workarea;
  GvString comment;
  int cancelled = 0;
  int storeDependents = 0;
};
