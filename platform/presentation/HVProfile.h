#pragma once
// The user profile of the product: what the person chose last, kept from one designer to the next.
// The one profile in use is the current Halvern profile. Its physical-design name history remembers
// the full names of the physical designs the person chose, the last one being the current string.

#include <vector>

#include "qdrum/gavel/GvString.h"

class ComboBoxWithHistory {
 public:
  // The current string: the name remembered last, empty when none is.
  GvString getStr() const { return history_.empty() ? GvString() : history_.back(); }
  // Remembers a name as the current one.
  void remember(const GvString& text);
  const std::vector<GvString>& history() const { return history_; }

 private:
  std::vector<GvString> history_;
};

class HVProfile {
 public:
  static HVProfile* currentHalvernProfileHandle();
  ComboBoxWithHistory& physicalDesignHistory() { return physicalDesigns_; }
  // An empty profile again.
  static void reset();

 private:
  ComboBoxWithHistory physicalDesigns_;
};
