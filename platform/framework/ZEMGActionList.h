#pragma once
// The actions a page queued, in order; the list owns them.

#include <map>
#include <memory>
#include <vector>

#include "qdrum/framework/ZEMGAction.h"

class ZEMGActionList {
 public:
  explicit ZEMGActionList(std::size_t capacity = 100) { actions_.reserve(capacity); }
  ~ZEMGActionList() { cleanUp(); }
  ZEMGActionList(const ZEMGActionList&) = delete;
  ZEMGActionList& operator=(const ZEMGActionList&) = delete;

  // Takes ownership.
  void add(ZEMGAction* action);
  std::size_t numberOfElements() const { return actions_.size(); }
  bool isEmpty() const { return actions_.empty(); }
  ZEMGAction* lastElement() const { return actions_.empty() ? nullptr : actions_.back().get(); }
  ZEMGAction* elementAtPosition(std::size_t position) const;  // 1-based
  void removeLast();                                          // destroys it
  void removeAtPosition(std::size_t position);                // destroys it
  auto begin() const { return actions_.begin(); }
  auto end() const { return actions_.end(); }

  void set_ColumnData(ZEMGActionData* data);
  // Performs every action in order by its type. An action built by placeholder name without a target
  // gets, as its target, what an earlier create action with that placeholder created. Each action is
  // taken off the list once performed, so a failure half-way leaves only the actions not yet done; the
  // performed ones are kept (with what they made) until cleanUp.
  void doAllActions();
  // Removes and destroys every action, performed ones included; forgets the objects made under
  // placeholders.
  void cleanUp();
  void renameColumns(const GvString& oldName, const GvString& newName);
  // After doAllActions and before cleanUp: the object created under that placeholder, or null.
  void* getObjectForPlaceHolder(const GvString& name) const;

 private:
  static void* perform(ZEMGAction& action);
  static void destroy(std::unique_ptr<ZEMGAction>& action);

  std::vector<std::unique_ptr<ZEMGAction>> actions_;
  std::vector<std::unique_ptr<ZEMGAction>> performed_;
  std::map<GvString, void*> created_;
  ZEMGActionData* columnData_ = nullptr;
};
