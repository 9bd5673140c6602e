#pragma once
// The check-constraints page of the table notebook (target versions 258 and 259 only): a list of the
// table's check constraints with a new-constraint entry first, and for the one chosen there its name
// and search condition, with Create, Modify and Delete. The page keeps one record per constraint and
// applies the records to the model itself on save.
//
// Records are found by identity: each list item's handle is its record, so two records of one name
// stay apart.
//
// Ownership: the page owns its controls and its records.

#include <memory>
#include <vector>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/key_pages/UICheckConstraint.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvGroupBox.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvMultiLineEdit.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class ZEMTable;

class QdrumtchPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvCommandHandler,
                    public GvSelectHandler {
 public:
  static constexpr unsigned long pageId = 107;
  static constexpr unsigned long QDRUMTCH_GROUP_DEFINITION = 105;
  static constexpr unsigned long QDRUMTCH_SET_BUTTONS = 106;
  static constexpr unsigned long QDRUMTCH_LIST_CONSTRAINTS = 108;
  static constexpr unsigned long QDRUMTCH_ENTRY_NAME = 109;
  static constexpr unsigned long QDRUMTCH_MLE_CONDITION = 111;
  static constexpr unsigned long QDRUMTCH_PUSH_CREATE = 112;
  static constexpr unsigned long QDRUMTCH_PUSH_MODIFY = 113;
  static constexpr unsigned long QDRUMTCH_PUSH_DELETE = 114;
  static constexpr unsigned long QDRUMTCH_TEXT_NAME = 116;
  static constexpr unsigned long QDRUMTCH_TEXT_LIST = 117;
  static constexpr unsigned long QDRUMTCH_TEXT_CONDITION = 118;

  static QdrumtchPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumtchPnl(GvWindow* parent, GvWindow* owner, GvWindow* notebook, void* data);
  ~QdrumtchPnl() override;
  const char* kind() const override { return "page"; }

  // The page check: always passes, after taking over the controls.
  int accept();

  // The prefix (text 44280) followed by one more than the largest number that follows the prefix in a
  // record's name (records of every state); 1 when no name has one.
  GvString getDefaultName() const;
  // The first record, in list order and of any state, named `name` exactly; null when none is.
  UICheckConstraint* findConstraintName(const GvString& name) const;
  void fillCheckConstraintsBox();
  void enableCheckDefinition(bool enable);

  YvListBox& constraints() { return constraintList; }
  const std::vector<std::unique_ptr<UICheckConstraint>>& records() const { return records_; }

 protected:
  // ZEMGEventHandler:
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgChangedObject(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool setDefaults(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  // GvSelectHandler:
  bool selected(GvControlEvent& event) override;

 private:
  void setupControls();
  void load();
  void createConstraint();
  void modifyConstraint();
  void deleteConstraint();
  void show(long index);
  void message(const char* messageId, std::vector<GvString> inserts = {});
  UICheckConstraint* recordOf(long index) const;
  void removeRecord(const UICheckConstraint* record);

  GvWindowHandle ownerHandle = 0;
  ZEMTable* table = nullptr;  // not owned
  std::vector<std::unique_ptr<UICheckConstraint>> records_;
  YvSetCanvas buttonSet;
  YvStaticText listLabel;
  YvStaticText nameLabel;
  YvStaticText conditionLabel;
  YvListBox constraintList;
  YvEntryField nameField;
  YvMultiLineEdit conditionField;
  YvPushButton createButton;
  YvPushButton modifyButton;
  YvPushButton deleteButton;
  YvGroupBox groupBox;
  UICheckConstraint* currentConstraint = nullptr;  // one of the records
  bool recordsForNewTable = false;  // the next init keeps the records: they were made for its table
};
