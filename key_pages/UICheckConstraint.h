#pragma once
// The check-constraints page's record of one constraint, with a state letter that says what the save
// has to do with it: 'N' as in the model, 'A' new, 'U' changed, 'D' to be removed.

#include <optional>

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMCheckConstraint.h"

class UICheckConstraint {
 public:
  static constexpr char Unchanged = 'N';
  static constexpr char Added = 'A';
  static constexpr char Updated = 'U';
  static constexpr char Delete = 'D';

  char state = Unchanged;
  // The model constraint; none until a record made on the page is saved.
  std::optional<ZEMCheckConstraint> checkConstraint;
  GvString name;
  GvString condition;
  GvString comment;
  // Set by Modify; cleared only when a record is made.
  bool nameChanged = false;
  bool conditionChanged = false;
};
