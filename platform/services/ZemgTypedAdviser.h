#pragma once
// The design adviser for a table or a column: started with a rule type. Here it records each start
// and can be made to fail; the adviser's answers (its proposal events) are sent by whoever plays it.

#include <functional>
#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/gavel/GvWindow.h"

enum ZEMRuleTypeEnum { ZEMRulePropose = 0, ZEMRuleValidate = 1, ZEMRuleInform = 2 };

class ZemgAdviserJournal {
 public:
  struct Start {
    GvWindowHandle owner;
    const void* object;
    ZEMRuleTypeEnum rule;
  };
  static void record(GvWindow* owner, const void* object, ZEMRuleTypeEnum rule);
  static const std::vector<Start>& starts();
  // Test hook: the next start throws what `failure` throws instead of starting.
  static void failNextStart(std::function<void()> failure);
  static void reset();
};

template <class T>
class ZemgTypedAdviser {
 public:
  static void start(GvWindow* owner, T* object, ZEMRuleTypeEnum rule) {
    ZemgAdviserJournal::record(owner, object, rule);
  }
};
