#pragma once
// The table options page of the table notebook: the table's edit and validation procedures, OBID,
// audit and data capture options, CCSID, restrict on drop, label and comment. Init loads them from the
// model table into the page's fields, set controls shows them, query controls takes them back and save
// writes every one of them into the table. Which controls the page offers depends on the target
// version: 257 has neither the CCSID group nor restrict on drop, 258 has no CCSID group.
//
// Ownership: the page owns its controls and the OBID validator.

#include <memory>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/framework/ZEMGUnsignedIntegerValidator.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvGroupBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class QdrumtPresentor;
class ZEMTable;

class QdrumtpoPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvEditHandler,
                    public GvSelectHandler {
 public:
  static constexpr unsigned long pageId = 42142;
  static constexpr unsigned long QDRUMTPO_GROUP_PROCEDURES = 100;
  static constexpr unsigned long QDRUMTPO_TEXT_EDITPROC = 101;
  static constexpr unsigned long QDRUMTPO_ENTRY_EDITPROC = 102;
  static constexpr unsigned long QDRUMTPO_TEXT_VALIDPROC = 103;
  static constexpr unsigned long QDRUMTPO_ENTRY_VALIDPROC = 104;
  static constexpr unsigned long QDRUMTPO_TEXT_OBID = 105;
  static constexpr unsigned long QDRUMTPO_ENTRY_OBID = 106;
  static constexpr unsigned long QDRUMTPO_SET_AUDIT = 108;
  static constexpr unsigned long QDRUMTPO_RADIO_AUDIT_NONE = 109;
  static constexpr unsigned long QDRUMTPO_RADIO_AUDIT_CHANGES = 110;
  static constexpr unsigned long QDRUMTPO_RADIO_AUDIT_ALL = 111;
  static constexpr unsigned long QDRUMTPO_SET_CAPTURE = 113;
  static constexpr unsigned long QDRUMTPO_RADIO_CAPTURE_NONE = 114;
  static constexpr unsigned long QDRUMTPO_RADIO_CAPTURE_CHANGES = 115;
  static constexpr unsigned long QDRUMTPO_CHECK_RESTRICTDROP = 116;
  static constexpr unsigned long QDRUMTPO_CHECK_CCSID = 117;
  static constexpr unsigned long QDRUMTPO_SET_CCSID = 118;
  static constexpr unsigned long QDRUMTPO_RADIO_CCSID_ASCII = 119;
  static constexpr unsigned long QDRUMTPO_RADIO_CCSID_EBCDIC = 120;
  static constexpr unsigned long QDRUMTPO_TEXT_LABEL = 121;
  static constexpr unsigned long QDRUMTPO_ENTRY_LABEL = 122;
  static constexpr unsigned long QDRUMTPO_TEXT_COMMENT = 123;
  static constexpr unsigned long QDRUMTPO_ENTRY_COMMENT = 124;
  static constexpr unsigned long QDRUMTPO_GROUP_CCSID = 125;

  static QdrumtpoPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  // `data` is the table presentor (never null on this page).
  QdrumtpoPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtpoPnl() override;
  const char* kind() const override { return "page"; }

  int accept();

 protected:
  // ZEMGEventHandler:
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvEditHandler:
  bool edit(GvControlEvent& event) override;
  // GvSelectHandler:
  bool selected(GvControlEvent& event) override;

 private:
  void setupControls();
  void hideForVersion();
  void setCcsidControls();
  bool hasTable() const;

  GvWindowHandle invokerHandle = 0;
  QdrumtPresentor* presentor;  // not owned
  int versionCode;
  ZEMTable* table;  // not owned
  GvString editProc;
  GvString validProc;
  short obid = 0;
  unsigned short auditChoice = 0;
  unsigned short captureChoice = 0;
  char ccsidCode = 0;
  int restrictDrop = 0;
  GvString label;
  GvString comment;
  std::unique_ptr<ZEMGUnsignedIntegerValidator> obidValidator;

  YvGroupBox proceduresGroup;
  YvStaticText editProcText;
  YvEntryField editProcEntry;
  YvStaticText validProcText;
  YvEntryField validProcEntry;
  YvStaticText obidText;
  YvEntryField obidEntry;
  YvSetCanvas auditSet;
  YvRadioButton auditNone;
  YvRadioButton auditChanges;
  YvRadioButton auditAll;
  YvSetCanvas captureSet;
  YvRadioButton captureNone;
  YvRadioButton captureChanges;
  YvGroupBox ccsidGroup;
  YvCheckBox ccsidCheck;
  YvSetCanvas ccsidSet;
  YvRadioButton ccsidAscii;
  YvRadioButton ccsidEbcdic;
  YvCheckBox restrictDropCheck;
  YvStaticText labelText;
  YvEntryField labelEntry;
  YvStaticText commentText;
  YvEntryField commentEntry;
};
