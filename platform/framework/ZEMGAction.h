#pragma once
// The change model: an edit recorded on a page, performed on save. An action works on a target model
// object, or refers by placeholder name to an object an earlier create action of the same save makes.

#include "qdrum/framework/ZEMGActionData.h"
#include "qdrum/gavel/GvString.h"

class ZEMGAction {
 public:
  enum ZEMGActionType : unsigned char {
    Create = 0,
    Modify = 1,
    Delete = 2,
    MoveUp = 3,
    MoveDown = 4,
    Add = 5,
    Remove = 6,
  };

  ZEMGAction(ZEMGActionType type, GvString placeholder)
      : actionType_(type), placeholderName_(std::move(placeholder)) {}
  ZEMGAction(ZEMGActionType type, void* target) : target_(target), actionType_(type) {}
  virtual ~ZEMGAction() = default;
  ZEMGAction(const ZEMGAction&) = delete;
  ZEMGAction& operator=(const ZEMGAction&) = delete;

  // Releases what an action owns beyond these members; the list calls it once before destroying it.
  virtual void releaseData() {}
  // The base keeps the rename in its own rename information when it names the old column.
  virtual void renameColumns(GvString oldName, GvString newName);
  virtual void* createAction() { return target_; }
  virtual void* modifyAction() { return target_; }
  virtual void* deleteAction() { return target_; }
  virtual void* moveUpAction() { return target_; }
  virtual void* moveDownAction() { return target_; }
  virtual void* addAction() { return target_; }
  virtual void* removeAction() { return target_; }

  void* get_Target() const { return target_; }
  void set_Target(void* target) { target_ = target; }
  ZEMGActionType get_ActionType() const { return actionType_; }
  ZEMGActionData* get_ColumnData() const { return columnData_; }
  void set_ColumnData(ZEMGActionData* data) { columnData_ = data; }
  const GvString& get_PlaceHolderName() const { return placeholderName_; }

  // Rename information of key actions: the object gets a new name when it is performed.
  void set_Rename(bool rename, const GvString& newName, const GvString& oldName) {
    renameFlag_ = rename;
    newName_ = newName;
    oldName_ = oldName;
  }
  bool get_RenameFlag() const { return renameFlag_; }
  const GvString& get_NewName() const { return newName_; }
  const GvString& get_OldName() const { return oldName_; }

 private:
  void* target_ = nullptr;
  ZEMGActionType actionType_;
  ZEMGActionData* columnData_ = nullptr;
  GvString placeholderName_;
  bool renameFlag_ = false;
  GvString newName_;
  GvString oldName_;
};
