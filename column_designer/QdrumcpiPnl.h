#pragma once
// The column general page, first page of the column notebook: name, data type, length, precision,
// scale, kind of data and description of the column, the bytes it takes, and the link to a shared data
// element of the repository (searched for, opened and cleared here), which then fixes the type. It
// keeps the size controls in step with the data type, tells the options page the type and length,
// answers the designer's request for the name, and refuses on save a name another column of the table
// has.

#include <memory>
#include <vector>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/framework/ZEMGSQLIdentifierValidator.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvFocusHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/gavel/GvSpinHandler.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvGroupBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvMultiLineEdit.h"
#include "qdrum/kit/YvNoCharactersAllowed.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvSearchResultsHandler.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/model/ZEMColumnEnum.h"
#include "qdrum/pagekit/KStandardHandler.h"

class QdrumtccObject;
class YvDataElement;

class QdrumcpiPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvEditHandler,
                    public GvCommandHandler,
                    public GvSpinHandler,
                    public GvSelectHandler,
                    public GvFocusHandler,
                    public YvSearchResultsHandler,
                    public YvNoCharactersAllowed {
 public:
  static constexpr unsigned long pageId = 42013;
  static constexpr unsigned long QDRUMCPI_SET_SHARED_BUTTONS = 500;
  static constexpr unsigned long QDRUMCPI_CANVAS_TYPE = 501;
  static constexpr unsigned long QDRUMCPI_SET_KIND = 502;
  static constexpr unsigned long QDRUMCPI_GROUP_TYPE = 510;
  static constexpr unsigned long QDRUMCPI_TEXT_NAME = 101;
  static constexpr unsigned long QDRUMCPI_ENTRY_NAME = 102;
  static constexpr unsigned long QDRUMCPI_TEXT_DATATYPE = 103;
  static constexpr unsigned long QDRUMCPI_COMBO_DATATYPE = 104;
  static constexpr unsigned long QDRUMCPI_PUSH_CLEAR = 105;
  static constexpr unsigned long QDRUMCPI_TEXT_BYTES = 106;
  static constexpr unsigned long QDRUMCPI_TEXT_LENGTH = 107;
  static constexpr unsigned long QDRUMCPI_TEXT_PRECISION = 108;
  static constexpr unsigned long QDRUMCPI_TEXT_SCALE = 109;
  static constexpr unsigned long QDRUMCPI_SPIN_SCALE = 110;
  static constexpr unsigned long QDRUMCPI_SPIN_PRECISION = 113;
  static constexpr unsigned long QDRUMCPI_ENTRY_LENGTH = 115;
  static constexpr unsigned long QDRUMCPI_TEXT_SHARED = 116;
  static constexpr unsigned long QDRUMCPI_ENTRY_BYTES = 117;
  static constexpr unsigned long QDRUMCPI_PUSH_SEARCH = 120;
  static constexpr unsigned long QDRUMCPI_PUSH_OPEN = 121;
  static constexpr unsigned long QDRUMCPI_ENTRY_SHARED = 130;
  static constexpr unsigned long QDRUMCPI_RADIO_KIND0 = 137;
  static constexpr unsigned long QDRUMCPI_RADIO_KIND3 = 140;
  static constexpr unsigned long QDRUMCPI_TEXT_DESCRIPTION = 511;
  static constexpr unsigned long QDRUMCPI_MLE_DESCRIPTION = 512;
  // The value a queryControls with this action code also answers.
  static constexpr unsigned short getValueAction = 71;

  static QdrumcpiPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumcpiPnl(GvWindow* parent, GvWindow* owner, GvWindow* third, void* data);
  ~QdrumcpiPnl() override;
  const char* kind() const override { return "page"; }

  int accept();
  YvEntryField& nameField() { return nameEntry; }

  static GvString convertEnumDataTypeToString(ZEMColumnEnum::DataType type);
  // The code of the type name, 255 when it names none.
  static unsigned char convertStringDataTypeToEnum(const GvString& typeName);

 protected:
  // ZEMGEventHandler:
  bool zemgSetTable(GvEvent& event) override;
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgGetNameForCreation(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // Control events.
  bool edit(GvControlEvent& event) override;
  bool command(GvCommandEvent& event) override;
  bool spinEnded(GvControlEvent& event) override;
  bool selected(GvControlEvent& event) override;
  bool lostFocus(GvControlEvent& event) override;
  // YvSearchResultsHandler:
  bool getRepSearchResults(GvEvent& event) override;

 private:
  void setupControls();
  void setDataTypeControls(bool chosenNow);
  void updateByteCount();
  void showByteCount();
  void updateOptionPageControls();
  void activateHandlers() { handlersActive = 1; }
  void deactivateHandlers() { handlersActive = 0; }
  GvString comboTypeName() const;
  int lengthFieldValue() const;
  void lockType(bool lockSharedElement);
  void message(const char* messageId, std::vector<GvString> inserts = {});
  // The shared data element.
  void searchSDE();
  void retrieveSDE(YvDataElement* element);
  void getSDEData(YvDataElement* element);
  void clearSDE();
  void openSDE();

  GvWindowHandle ownerHandle = 0;
  QdrumtccObject* row = nullptr;  // not owned
  GvString name;
  GvString sharedElementName;
  GvString typeName;
  int precision = 0;
  int scale = 0;
  int length = 0;
  int byteCount = 0;
  unsigned short kindChoice = 0;
  GvString description;
  int handlersActive = 1;
  YvDataElement* sharedElement = nullptr;  // the repository's
  unsigned char typeOrigin = ZEMColumnEnum::LOCAL;
  std::unique_ptr<ZEMGSQLIdentifierValidator> nameValidator;
  bool newColumn = false;

  YvMultiCellCanvas typeCanvas;
  YvSetCanvas sharedButtons;
  YvSetCanvas kindButtons;
  YvStaticText nameLabel;
  YvEntryField nameEntry;
  YvStaticText sharedLabel;
  YvEntryField sharedEntry;
  YvGroupBox typeGroup;
  YvPushButton searchButton;
  YvPushButton openButton;
  YvPushButton clearButton;
  YvStaticText typeLabel;
  YvComboBox typeCombo;
  YvStaticText precisionLabel;
  YvNumericSpinButton scaleSpin;
  YvStaticText scaleLabel;
  YvNumericSpinButton precisionSpin;
  YvStaticText lengthLabel;
  YvEntryField lengthEntry;
  YvStaticText bytesLabel;
  YvEntryField bytesEntry;
  YvRadioButton kindButton[4];
  YvStaticText descriptionLabel;
  YvMultiLineEdit descriptionEdit;
};
