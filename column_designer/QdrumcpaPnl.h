#pragma once
// The column options page, second page of the column notebook: nullability, the default (none, the
// system default, a constant, USER, CURRENT SQLID or NULL), the field procedure with its parameters,
// the comment and the label of the column. What it offers follows the target version (257 has no
// default choices beyond the system default), the data type and length the general page reports, the
// field procedure, and whether the column belongs to the primary key or a unique key.

#include "qdrum/framework/ZEMGEventHandler.h"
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
#include "qdrum/model/ZEMColumnEnum.h"
#include "qdrum/pagekit/KStandardHandler.h"

class QdrumtccObject;

class QdrumcpaPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvEditHandler,
                    public GvSelectHandler {
 public:
  static constexpr unsigned long pageId = 42023;
  static constexpr unsigned long QDRUMCPA_TEXT_FIELDPROC = 108;
  static constexpr unsigned long QDRUMCPA_TEXT_FIELDPROC_NAME = 109;
  static constexpr unsigned long QDRUMCPA_ENTRY_FIELDPROC_NAME = 110;
  static constexpr unsigned long QDRUMCPA_TEXT_FIELDPROC_PARMS = 111;
  static constexpr unsigned long QDRUMCPA_ENTRY_FIELDPROC_PARMS = 112;
  static constexpr unsigned long QDRUMCPA_CHECK_NULLS_NOT_ALLOWED = 113;
  static constexpr unsigned long QDRUMCPA_GROUP_DEFAULT = 114;
  static constexpr unsigned long QDRUMCPA_CHECK_DEFAULT = 115;
  static constexpr unsigned long QDRUMCPA_SET_DEFAULTS = 116;
  static constexpr unsigned long QDRUMCPA_RADIO_SYSTEM = 117;
  static constexpr unsigned long QDRUMCPA_SET_CONSTANT = 118;
  static constexpr unsigned long QDRUMCPA_RADIO_CONSTANT = 119;
  static constexpr unsigned long QDRUMCPA_ENTRY_CONSTANT = 120;
  static constexpr unsigned long QDRUMCPA_RADIO_USER = 121;
  static constexpr unsigned long QDRUMCPA_RADIO_SQLID = 122;
  static constexpr unsigned long QDRUMCPA_RADIO_NULL = 123;
  static constexpr unsigned long QDRUMCPA_TEXT_COMMENT = 124;
  static constexpr unsigned long QDRUMCPA_ENTRY_COMMENT = 125;
  static constexpr unsigned long QDRUMCPA_TEXT_LABEL = 126;
  static constexpr unsigned long QDRUMCPA_ENTRY_LABEL = 127;
  // The target version with the reduced page.
  static constexpr int reducedVersion = 257;

  static QdrumcpaPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumcpaPnl(GvWindow* parent, GvWindow* owner, GvWindow* third, void* data);
  ~QdrumcpaPnl() override;
  const char* kind() const override { return "page"; }

  int accept();
  // The general page's data type and length; an empty name and 0 keep the ones given before.
  void UpdateControls(GvString typeName, int length);
  GvRectangle mapDialogRect(const GvRectangle& dialogRect) override;

 protected:
  // ZEMGEventHandler:
  bool zemgSetTable(GvEvent& event) override;
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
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
  bool isReduced() const { return versionCode == reducedVersion; }
  bool keyColumn() const { return primaryKey || uniqueKey; }
  void offerFieldProcedure(bool offered);
  void showDefault();
  void emptyConstant();
  void enableNullsUnlessKey();
  void nullsChosen(bool notAllowed);
  void defaultChosen(bool chosen);
  void optionChosen(unsigned long radio);

  QdrumtccObject* row = nullptr;  // not owned
  int versionCode = 0;
  GvString fieldProcName;
  GvString fieldProcParameters;
  GvString typeName;
  int length = 0;
  unsigned char nullability = 255;
  ZEMColumnEnum::DefaultValue defaultOption = ZEMColumnEnum::NoDefault;
  GvString defaultConstant;
  GvString comment;
  GvString label;
  int primaryKey = 0;
  int uniqueKey = 0;

  YvStaticText fieldProcHeading;
  YvStaticText fieldProcNameLabel;
  YvEntryField fieldProcNameEntry;
  YvStaticText fieldProcParmsLabel;
  YvEntryField fieldProcParmsEntry;
  YvCheckBox nullsNotAllowed;
  YvGroupBox defaultGroup;
  YvCheckBox hasDefault;
  YvSetCanvas defaultChoices;
  YvRadioButton systemDefault;
  YvSetCanvas constantChoice;
  YvRadioButton constantDefault;
  YvEntryField constantEntry;
  YvRadioButton userDefault;
  YvRadioButton sqlidDefault;
  YvRadioButton nullDefault;
  YvStaticText commentLabel;
  YvEntryField commentEntry;
  YvStaticText labelLabel;
  YvEntryField labelEntry;
};
