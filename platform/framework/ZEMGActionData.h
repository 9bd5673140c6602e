#pragma once
// The data set a page gives its action list before the list performs the actions (the column data set),
// passed on to each action unread: the designer that records the actions knows what it holds.

class ZEMGActionData {
 public:
  ZEMGActionData() = default;
  virtual ~ZEMGActionData() = default;
  ZEMGActionData(const ZEMGActionData&) = delete;
  ZEMGActionData& operator=(const ZEMGActionData&) = delete;
};
