#pragma once
// The message catalogues: the text of a message id with %1..%9 replaced by its inserts.

#include <vector>

#include "qdrum/gavel/GvString.h"

class HVMessageCatalogue {
 public:
  static bool hasMessage(const GvString& id);
  // The text with its inserts; an id without a text answers the id and the inserts, so nothing is lost.
  static GvString text(const GvString& id, const std::vector<GvString>& inserts);
};
