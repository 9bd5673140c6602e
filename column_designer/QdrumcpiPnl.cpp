/*
 * Edits the name, description and data type of one column, or takes the type from a shared data
 * element found in the repository. The members are the working copy between the row object and the
 * controls: zemgInit loads them, setControls shows them, queryControls reads them back and
 * zemgSave writes them to the row. A choice of type goes through setDataTypeControls, which sets
 * ranges and defaults, and then updateByteCount, which derives the storage size. Both read the
 * controls, so new values must be shown before either runs. An element locks the type fields until
 * clearSDE drops the link.
 */
#include "qdrum/column_designer/QdrumcpiPnl.h"

#include <iterator>

#include "qdrum/column_designer/QdrumcnwWin.h"
#include "qdrum/column_designer/QdrumcpaPnl.h"
#include "qdrum/column_designer/resources/ColumnDesignerTexts.h"
#include "qdrum/framework/QdrumxUtil.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/presentation/FLRPresentorFactory.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvModelCollection.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRDBDataAttributes.h"
#include "qdrum/repository/YvSimpleTypeDef.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/services/popOrSearchData.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/NumberText.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
constexpr std::size_t nameLimit = 18;
constexpr std::size_t sharedNameLimit = 255;
constexpr std::size_t descriptionLimit = 255;
constexpr const char* elementClass = "HalvernDataElement";
// Stands for a name outside typeNames, the blank first entry of the combo box included; the codes
// in the table run from 0 to 13.
constexpr unsigned char unknownType = 255;

// The position of a name is its data type code, used in both directions and stored in the row:
// INTEGER is 0, CHAR is 4, UNDEFINED is 13. A name put in the middle would shift the codes after
// it, so the order must stay in step with ZEMColumnEnum::DataType.
const char* const typeNames[] = {"INTEGER", "SMALLINT",     "FLOAT",     "DECIMAL",    "CHAR",
                                 "VARCHAR", "LONG VARCHAR", "GRAPHIC",   "VARGRAPHIC", "LONG VARGRAPHIC",
                                 "DATE",    "TIME",         "TIMESTAMP", "UNDEFINED"};

bool isOneOf(const GvString& typeName, std::initializer_list<const char*> names) {
  for (const char* candidate : names)
    if (typeName == candidate) return true;
  return false;
}

// The string types whose length the person gives.
bool needsLength(const GvString& typeName) {
  return isOneOf(typeName, {"CHAR", "GRAPHIC", "VARCHAR", "VARGRAPHIC"});
}

// The length a text gives: its leading digits, 0 when it has none.
int lengthOf(const GvString& text) {
  return static_cast<int>(qdr::NumberText::leading(text, qdr::NumberText::digitsAsInt));
}

bool isAllDigits(const GvString& text) {
  for (char c : text.str())
    if (c < '0' || c > '9') return false;
  return true;
}

// A spin button shows a value its range may not hold yet (the type sets the range afterwards).
void showValue(YvNumericSpinButton& spin, long value) {
  // The range is only widened, never narrowed: with a range of 0 to 1, a scale of 5 makes it 0 to
  // 5, and 5 can then be set.
  if (value < spin.lowest() || value > spin.highest())
    spin.setRange(std::min(spin.lowest(), value), std::max(spin.highest(), value));
  spin.setValue(value);
}

// The kind-of-data buttons 137 to 140 stand for the repository's subtypes none, bit, single-byte, mixed.
int subtypeOf(unsigned long radio) {
  static const int subtypes[] = {YvRDBDataAttributes::noSubtype, YvRDBDataAttributes::bitData,
                                 YvRDBDataAttributes::singleByte, YvRDBDataAttributes::mixed};
  return subtypes[radio - QdrumcpiPnl::QDRUMCPI_RADIO_KIND0];
}
}  // namespace

QdrumcpiPnl* QdrumcpiPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumcpiPnl>(notebook, handle, data);
}

// The canvases nest: the page holds typeCanvas, typeCanvas holds the two button sets, and those
// hold the push and radio buttons. C++ builds members in the order the class declares them, not in
// the order listed here, so each container must be declared before the controls that take its
// address as parent.
QdrumcpiPnl::QdrumcpiPnl(GvWindow* parent, GvWindow* owner, GvWindow* third, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      ownerHandle(third ? third->handle() : 0),
      row(static_cast<QdrumtccObject*>(data)),
      typeCanvas(QDRUMCPI_CANVAS_TYPE, this, this),
      sharedButtons(QDRUMCPI_SET_SHARED_BUTTONS, &typeCanvas, &typeCanvas),
      kindButtons(QDRUMCPI_SET_KIND, &typeCanvas, &typeCanvas),
      nameLabel(QDRUMCPI_TEXT_NAME, this, this),
      nameEntry(QDRUMCPI_ENTRY_NAME, this, this),
      sharedLabel(QDRUMCPI_TEXT_SHARED, &typeCanvas, &typeCanvas),
      sharedEntry(QDRUMCPI_ENTRY_SHARED, &typeCanvas, &typeCanvas),
      typeGroup(QDRUMCPI_GROUP_TYPE, &typeCanvas, &typeCanvas),
      searchButton(QDRUMCPI_PUSH_SEARCH, &sharedButtons, &sharedButtons),
      openButton(QDRUMCPI_PUSH_OPEN, &sharedButtons, &sharedButtons),
      clearButton(QDRUMCPI_PUSH_CLEAR, &sharedButtons, &sharedButtons),
      typeLabel(QDRUMCPI_TEXT_DATATYPE, &typeCanvas, &typeCanvas),
      typeCombo(QDRUMCPI_COMBO_DATATYPE, &typeCanvas, &typeCanvas, GvRectangle(),
                YvComboBox::Style::dropDownList),
      precisionLabel(QDRUMCPI_TEXT_PRECISION, &typeCanvas, &typeCanvas),
      scaleSpin(QDRUMCPI_SPIN_SCALE, &typeCanvas, &typeCanvas),
      scaleLabel(QDRUMCPI_TEXT_SCALE, &typeCanvas, &typeCanvas),
      precisionSpin(QDRUMCPI_SPIN_PRECISION, &typeCanvas, &typeCanvas),
      lengthLabel(QDRUMCPI_TEXT_LENGTH, &typeCanvas, &typeCanvas),
      lengthEntry(QDRUMCPI_ENTRY_LENGTH, &typeCanvas, &typeCanvas),
      bytesLabel(QDRUMCPI_TEXT_BYTES, &typeCanvas, &typeCanvas),
      bytesEntry(QDRUMCPI_ENTRY_BYTES, &typeCanvas, &typeCanvas),
      kindButton{{QDRUMCPI_RADIO_KIND0, &kindButtons, &kindButtons},
                 {QDRUMCPI_RADIO_KIND0 + 1, &kindButtons, &kindButtons},
                 {QDRUMCPI_RADIO_KIND0 + 2, &kindButtons, &kindButtons},
                 {QDRUMCPI_RADIO_KIND3, &kindButtons, &kindButtons}},
      descriptionLabel(QDRUMCPI_TEXT_DESCRIPTION, this, this),
      descriptionEdit(QDRUMCPI_MLE_DESCRIPTION, this, this) {
  QDR_TRACE("QdrumcpiPnl::QdrumcpiPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  YvSearchResultsHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(&sharedButtons);
  GvEditHandler::handleEventsFor(&typeCanvas);
  GvSelectHandler::handleEventsFor(&typeCanvas);
  GvSpinHandler::handleEventsFor(&typeCanvas);
  GvSelectHandler::handleEventsFor(&kindButtons);
  GvFocusHandler::handleEventsFor(&typeCombo);
  GvFocusHandler::handleEventsFor(&lengthEntry);
  YvNoCharactersAllowed::handleEventsFor(&sharedEntry);
  YvNoCharactersAllowed::handleEventsFor(&bytesEntry);
}

QdrumcpiPnl::~QdrumcpiPnl() {
  QDR_TRACE("QdrumcpiPnl::~QdrumcpiPnl()");
}

void QdrumcpiPnl::setupControls() {
  nameLabel.setText(GvResourceLibrary::text(DesignerTexts::name));
  sharedLabel.setText(GvResourceLibrary::text(ColumnDesignerTexts::sharedElement));
  typeGroup.setText(GvResourceLibrary::text(ColumnDesignerTexts::type));
  kindButtons.setText(GvResourceLibrary::text(DesignerTexts::kindOfData));
  searchButton.setText(GvResourceLibrary::text(ServicesTexts::search));
  openButton.setText(GvResourceLibrary::text(DesignerTexts::open));
  clearButton.setText(GvResourceLibrary::text(ColumnDesignerTexts::clear));
  typeLabel.setText(GvResourceLibrary::text(ColumnDesignerTexts::dataType));
  precisionLabel.setText(GvResourceLibrary::text(DesignerTexts::precision));
  scaleLabel.setText(GvResourceLibrary::text(DesignerTexts::scale));
  lengthLabel.setText(GvResourceLibrary::text(DesignerTexts::length));
  bytesLabel.setText(GvResourceLibrary::text(DesignerTexts::byteCount));
  // The four texts must have consecutive ids starting at none, in the same order as the buttons.
  for (int kind = 0; kind < 4; ++kind)
    kindButton[kind].setText(GvResourceLibrary::text(DesignerTexts::none + kind));
  descriptionLabel.setText(GvResourceLibrary::text(ColumnDesignerTexts::description));
  nameLabel.setRequired();
  typeLabel.setRequired();

  nameEntry.setLimit(nameLimit);
  nameValidator = std::make_unique<ZEMGSQLIdentifierValidator>(0);
  nameValidator->attachTo(nameEntry);
  sharedEntry.setLimit(sharedNameLimit);
  scaleSpin.setLimit(1);
  scaleSpin.setRange(0, 1);
  precisionSpin.setLimit(2);
  precisionSpin.setRange(1, 53);
  descriptionEdit.setLimit(descriptionLimit);
  typeCombo.addAsLast(GvString());
  for (const char* typeName : typeNames) typeCombo.addAsLast(typeName);
  GvSize nameSize = nameEntry.minimumSize();
  descriptionEdit.setMinimumSize({nameSize.width, 2 * nameSize.height});
  sharedButtons.setSpacing({0, 0});
  kindButtons.setSpacing({defaultCell().width, 0});

  addToCell(&nameLabel, 2, 2);
  addToCell(&nameEntry, 4, 2);
  addToCell(&typeCanvas, 2, 4, 3, 1);
  addToCell(&descriptionLabel, 2, 6, 3, 1);
  addToCell(&descriptionEdit, 2, 7, 3, 1);
  GvSize cell = defaultCell();
  setColumnWidth(3, cell.width, true);
  setColumnWidth(4, cell.width, true);
  setColumnWidth(5, cell.width, false);
  setRowHeight(7, cell.height, true);
  setRowHeight(8, cell.height, false);

  // Cells are given as column, row, columns spanned and rows spanned. The group box covers rows 1
  // to 20 and so encloses the other controls of this canvas; a control added below row 19 needs a
  // taller span.
  typeCanvas.addToCell(&typeGroup, 1, 1, 8, 20);
  typeCanvas.addToCell(&typeLabel, 2, 3);
  typeCanvas.addToCell(&typeCombo, 4, 3, 4, 1);
  typeCanvas.addToCell(&precisionLabel, 4, 5);
  typeCanvas.addToCell(&precisionSpin, 7, 5);
  typeCanvas.addToCell(&scaleLabel, 4, 7);
  typeCanvas.addToCell(&scaleSpin, 7, 7);
  typeCanvas.addToCell(&lengthLabel, 4, 9);
  typeCanvas.addToCell(&lengthEntry, 7, 9);
  typeCanvas.addToCell(&bytesLabel, 4, 11);
  typeCanvas.addToCell(&bytesEntry, 7, 11);
  typeCanvas.addToCell(&kindButtons, 2, 14, 6, 1);
  typeCanvas.addToCell(&sharedLabel, 2, 16, 6, 1);
  typeCanvas.addToCell(&sharedEntry, 2, 17, 6, 1);
  typeCanvas.addToCell(&sharedButtons, 2, 19, 6, 1);
  typeCanvas.setColumnWidth(5, 0);
  typeCanvas.setColumnWidth(6, 0);
  typeCanvas.setRowHeight(13, 0);
  typeCanvas.setColumnWidth(7, cell.width, true);
}

int QdrumcpiPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

GvString QdrumcpiPnl::convertEnumDataTypeToString(ZEMColumnEnum::DataType type) {
  return type < std::size(typeNames) ? GvString(typeNames[type]) : GvString("Unknown");
}

unsigned char QdrumcpiPnl::convertStringDataTypeToEnum(const GvString& text) {
  for (std::size_t code = 0; code < std::size(typeNames); ++code)
    if (text == typeNames[code]) return static_cast<unsigned char>(code);
  return unknownType;
}

GvString QdrumcpiPnl::comboTypeName() const {
  return typeCombo.text();
}

int QdrumcpiPnl::lengthFieldValue() const {
  return lengthOf(lengthEntry.text());
}

void QdrumcpiPnl::message(const char* messageId, std::vector<GvString> inserts) {
  YvMessageBox box(HVException(messageId, std::move(inserts)), this, 0);
  box.setTitle(DesignerTexts::deleteColumnTitle);
  box.show();
}

// ---- loading ----

bool QdrumcpiPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumcpiPnl::zemgInit(GvEvent&)");
  if (!row) return true;
  row->get_ColumnName(name);
  newColumn = name.isEmpty();
  if (newColumn) name = GvResourceLibrary::text(DesignerTexts::newName);
  scale = std::max(row->get_Scale(), 0);
  length = std::max(row->get_Length(), 0);
  precision = std::max(row->get_Precision(), 0);
  description = row->get_Description();
  typeOrigin = row->get_TypeOrigin();
  if (typeOrigin == ZEMColumnEnum::SHARED) {
    row->get_SharedDataElement(sharedElementName, sharedElement);
  } else {
    sharedElementName = GvString();
    sharedElement = nullptr;
    openButton.disable();
    clearButton.disable();
  }
  ZEMColumnEnum::KindOfData kind = row->get_BitData();
  // A kind up to Kind3 maps to button id 137 plus the kind, so 1 selects 138. A higher kind gives
  // 0, which is no button's id: setControls then deselects all four.
  kindChoice = kind <= ZEMColumnEnum::Kind3 ? static_cast<unsigned short>(QDRUMCPI_RADIO_KIND0 + kind) : 0;
  typeName = convertEnumDataTypeToString(row->get_DataType());
  updateOptionPageControls();
  ZEMColumn* column = row->get_Column();
  bool referenced = column && !column->isNull() && column->repositoryColumn()->_getFirst_pReferencedByCD();
  // The order matters. setControls puts typeName into the combo box, setDataTypeControls reads it
  // from there, and updateByteCount then works on the sizes. lockType comes last because
  // setDataTypeControls enables fields again.
  sendEvent(KStandardEventId::setControls, 0, 0);
  setDataTypeControls(false);
  updateByteCount();
  bool foreignKey = row->get_ForeignKey() != 0;
  if (typeOrigin == ZEMColumnEnum::SHARED || foreignKey || referenced) lockType(foreignKey || referenced);
  // A new column starts without a type, so that a save asks for one.
  if (newColumn) typeName = GvString();
  return true;
}

// A column whose type another column or a key relies on, or that takes it from an element, keeps it.
void QdrumcpiPnl::lockType(bool lockSharedElement) {
  typeCombo.disable();
  precisionSpin.disable();
  scaleSpin.disable();
  lengthEntry.disable();
  for (YvRadioButton& button : kindButton) button.disable();
  // With only an element behind the lock, the person can still search for another one or clear it;
  // a key or a reference closes that way too.
  if (!lockSharedElement) return;
  sharedEntry.disable();
  clearButton.disable();
  searchButton.disable();
}

bool QdrumcpiPnl::setControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  // 0 means the whole page; otherwise only the control with that id is handled.
  auto named = [control](unsigned long id) { return control == 0 || control == id; };
  // Setting a field can raise the same events as the person's edits. With the handlers off,
  // selected does not put defaults over the loaded sizes and edit does not compute a byte count
  // from half-filled fields.
  deactivateHandlers();
  if (named(QDRUMCPI_ENTRY_NAME)) nameEntry.setText(name);
  if (named(QDRUMCPI_ENTRY_SHARED)) sharedEntry.setText(sharedElementName);
  if (named(QDRUMCPI_COMBO_DATATYPE)) typeCombo.setText(typeName);
  if (named(QDRUMCPI_ENTRY_LENGTH)) lengthEntry.setText(GvString::number(length));
  if (named(QDRUMCPI_MLE_DESCRIPTION)) descriptionEdit.setText(description);
  for (YvRadioButton& button : kindButton) {
    if (!named(button.id())) continue;
    if (button.id() == kindChoice)
      button.select();
    else
      button.deselect();
  }
  if (named(QDRUMCPI_SPIN_PRECISION) && isOneOf(typeName, {"FLOAT", "DECIMAL"}))
    showValue(precisionSpin, precision);
  if (named(QDRUMCPI_SPIN_SCALE)) showValue(scaleSpin, scale);
  showByteCount();
  activateHandlers();
  return false;
}

bool QdrumcpiPnl::queryControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  auto named = [control](unsigned long id) { return control == 0 || control == id; };
  if (named(QDRUMCPI_ENTRY_NAME)) name = nameEntry.text();
  if (named(QDRUMCPI_ENTRY_SHARED)) sharedElementName = sharedEntry.text();
  if (named(QDRUMCPI_COMBO_DATATYPE)) typeName = comboTypeName();
  if (named(QDRUMCPI_SPIN_SCALE)) scale = static_cast<int>(scaleSpin.value());
  if (named(QDRUMCPI_SPIN_PRECISION)) precision = static_cast<int>(precisionSpin.value());
  if (named(QDRUMCPI_ENTRY_LENGTH)) length = lengthFieldValue();
  if (named(QDRUMCPI_MLE_DESCRIPTION)) description = descriptionEdit.text();
  for (YvRadioButton& button : kindButton) {
    if (named(button.id()) && button.isSelected()) kindChoice = static_cast<unsigned short>(button.id());
  }
  // A get-value request also wants the value as the event's result. 65535 says that the type is
  // unknown and cannot clash with the codes 0 to 13.
  if ((event.parameter2() & 0xFFFF) == getValueAction) {
    if (control == QDRUMCPI_COMBO_DATATYPE) {
      unsigned char code = convertStringDataTypeToEnum(typeName);
      event.setResult(code == unknownType ? 65535 : code);
    } else if (control == QDRUMCPI_ENTRY_LENGTH) {
      event.setResult(length & 0xFFFF);
    }
  }
  return true;
}

// ---- the type and its sizes ----

void QdrumcpiPnl::setDataTypeControls(bool chosenNow) {
  // chosenNow tells a fresh choice by the person, which gets defaults, from a reload, which keeps
  // the sizes already shown. The handlers stay off while the fields change, and the closing
  // queryControls brings the members in line with whatever the fields ended up with.
  deactivateHandlers();
  typeName = comboTypeName();
  auto off = [](YvNumericSpinButton& spin) {
    // The range is opened down to 0 first, since FLOAT and DECIMAL leave the precision with a
    // lowest value of 1, and 0 would lie outside it.
    spin.setRange(0, spin.highest());
    spin.setValue(0);
    spin.disable();
  };
  auto on = [](YvNumericSpinButton& spin, std::size_t digits, long lowest, long highest) {
    spin.enable();
    spin.setLimit(digits);
    spin.setRange(lowest, highest);
  };
  auto noLength = [this] {
    // The closing query stores this 0 as the length, so an INTEGER chosen after a CHAR does not
    // keep the old length.
    lengthEntry.setText("0");
    lengthEntry.disable();
  };
  auto withLength = [this, chosenNow](std::size_t characters) {
    lengthEntry.enable();
    lengthEntry.setLimit(characters);
    if (chosenNow) lengthEntry.setText("1");
  };
  if (typeName == "FLOAT") {
    on(precisionSpin, 2, 1, 53);
    if (chosenNow) precisionSpin.setValue(1);
    off(scaleSpin);
    noLength();
  } else if (typeName == "DECIMAL") {
    on(precisionSpin, 2, 1, 31);
    on(scaleSpin, 2, 0, 31);
    // A freshly chosen DECIMAL starts with 5 digits and scale 0, which updateByteCount turns into
    // 3 bytes.
    if (chosenNow) {
      precisionSpin.setValue(5);
      scaleSpin.setValue(0);
    }
    noLength();
  } else {
    off(precisionSpin);
    off(scaleSpin);
    if (isOneOf(typeName, {"CHAR", "GRAPHIC"}))
      withLength(3);
    else if (isOneOf(typeName, {"VARCHAR", "VARGRAPHIC"}))
      withLength(6);
    else
      noLength();
  }
  // The kind of data applies to character strings only, so the GRAPHIC types disable the buttons.
  // A fresh choice of a character type preselects the second button, id 138.
  bool kindApplies = isOneOf(typeName, {"CHAR", "VARCHAR", "LONG VARCHAR"});
  for (YvRadioButton& button : kindButton) button.enable(kindApplies);
  if (kindApplies && chosenNow) kindButton[1].select();
  // This comes after the branches above because it overrides them: while an element is named, the
  // type fields are locked whatever the type would allow. Without one only the combo box is
  // enabled again, as the branches have already set the other fields.
  if (!sharedEntry.text().isEmpty()) {
    openButton.enable();
    clearButton.enable();
    typeCombo.disable();
    precisionSpin.disable();
    scaleSpin.disable();
    lengthEntry.disable();
    for (YvRadioButton& button : kindButton) button.disable();
  } else {
    openButton.disable();
    clearButton.disable();
    typeCombo.enable();
  }
  activateHandlers();
  sendEvent(KStandardEventId::queryControls, 0, 0);
}

void QdrumcpiPnl::updateByteCount() {
  sendEvent(KStandardEventId::queryControls, 0, 0);
  // A FLOAT takes 4 bytes up to precision 21 and 8 from 22. A DECIMAL packs two digits to a byte
  // with half a byte for the sign: precision 5 gives 5 / 2 + 1 = 3, and so does 4. The varying
  // types add 2 to their data, so VARCHAR 10 is 12 and VARGRAPHIC 10 is 22. -1 marks the LONG
  // types, whose size showByteCount leaves blank.
  if (typeName == "INTEGER" || typeName == "DATE")
    byteCount = 4;
  else if (typeName == "SMALLINT")
    byteCount = 2;
  else if (typeName == "FLOAT")
    byteCount = precision >= 22 ? 8 : 4;
  else if (typeName == "DECIMAL")
    byteCount = precision / 2 + 1;
  else if (typeName == "CHAR")
    byteCount = length;
  else if (typeName == "VARCHAR")
    byteCount = length + 2;
  else if (typeName == "GRAPHIC")
    byteCount = 2 * length;
  else if (typeName == "VARGRAPHIC")
    byteCount = 2 * length + 2;
  else if (isOneOf(typeName, {"LONG VARCHAR", "LONG VARGRAPHIC"}))
    byteCount = -1;
  else if (typeName == "TIME")
    byteCount = 3;
  else if (typeName == "TIMESTAMP")
    byteCount = 10;
  else
    byteCount = 0;
}

void QdrumcpiPnl::showByteCount() {
  bytesEntry.setText(byteCount < 0 ? GvString() : GvString::number(byteCount));
}

void QdrumcpiPnl::updateOptionPageControls() {
  auto* notebook = dynamic_cast<GvNotebook*>(parent());
  if (!notebook) return;
  // The options page is found by its place, second in the notebook, and by its class. If the pages
  // are reordered the cast fails and nothing is updated. The values passed are the members, so
  // they must be current before the call.
  GvPageHandle second = notebook->nextPage(notebook->firstPage());
  if (auto* options = dynamic_cast<QdrumcpaPnl*>(notebook->window(second)))
    options->UpdateControls(typeName, length);
}

// ---- the person's edits ----

bool QdrumcpiPnl::selected(GvControlEvent& event) {
  // handlersActive is off while code fills the combo box, so only a choice by the person brings in
  // defaults. The steps then build on each other: the defaults, the size derived from them, its
  // display, and last the options page, which gets the new type and length.
  if (!handlersActive || event.controlId() != QDRUMCPI_COMBO_DATATYPE) return false;
  setDataTypeControls(true);
  updateByteCount();
  showByteCount();
  updateOptionPageControls();
  return true;
}

bool QdrumcpiPnl::edit(GvControlEvent& event) {
  switch (event.controlId()) {
    case QDRUMCPI_SPIN_SCALE:
      // The scale is cut to the precision: with precision 5, a scale of 7 becomes 5. A precision
      // lowered below the scale is left to validateControls.
      if (scaleSpin.value() > precisionSpin.value()) {
        message("QDR2057E");
        scaleSpin.setValue(precisionSpin.value());
      }
      return true;
    case QDRUMCPI_SPIN_PRECISION:
      // A precision typed in ends no spin: the byte count follows it here.
      if (handlersActive) {
        updateByteCount();
        showByteCount();
      }
      return true;
    case QDRUMCPI_ENTRY_LENGTH: {
      // An empty text is let through so that the person can clear the field and type anew;
      // validateControls refuses it later. 0 is refused only for the types that need a length,
      // because setDataTypeControls itself writes 0 for the others.
      GvString text = lengthEntry.text();
      GvString type = comboTypeName();
      if (!text.isEmpty() && (!isAllDigits(text) || (needsLength(type) && lengthOf(text) == 0))) {
        message("QDR2055E");
        lengthEntry.setText("1");
      }
      // Read again, as the correction above may have replaced the text. Three digits allow up to
      // 999, so the upper limits need this check: CHAR 300 becomes 254 and GRAPHIC 128 becomes
      // 127.
      int value = lengthOf(lengthEntry.text());
      if (type == "CHAR" && value > 254) {
        message("QDR2056E", {"254", "CHAR"});
        lengthEntry.setText("254");
      } else if (type == "GRAPHIC" && value > 127) {
        message("QDR2056E", {"127", "GRAPHIC"});
        lengthEntry.setText("127");
      }
      if (handlersActive) {
        updateByteCount();
        showByteCount();
      }
      return true;
    }
    default:
      return false;
  }
}

bool QdrumcpiPnl::spinEnded(GvControlEvent&) {
  updateByteCount();
  showByteCount();
  return true;
}

bool QdrumcpiPnl::lostFocus(GvControlEvent& event) {
  if (event.controlId() != QDRUMCPI_COMBO_DATATYPE && event.controlId() != QDRUMCPI_ENTRY_LENGTH)
    return false;
  // A typed length reaches the options page when the field is left, not at each keystroke; by then
  // edit has brought the length member up to date.
  updateOptionPageControls();
  return true;
}

// ---- checks ----

bool QdrumcpiPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  unsigned short control = event.parameter1Low();
  auto named = [control](unsigned long id) { return control == 0 || control == id; };
  // The tests form one chain, so only the first failing control is reported, in the order name,
  // element, length, scale. An empty length fails just for CHAR, VARCHAR, GRAPHIC and VARGRAPHIC;
  // the other types show 0 in a disabled field.
  unsigned long failing = 0;
  if (named(QDRUMCPI_ENTRY_NAME) && !nameValidator->validate(nameEntry.text(), 1))
    failing = QDRUMCPI_ENTRY_NAME;
  else if (named(QDRUMCPI_ENTRY_SHARED) && !sharedEntry.isContentValid())
    failing = QDRUMCPI_ENTRY_SHARED;
  else if (named(QDRUMCPI_ENTRY_LENGTH) &&
           (!lengthEntry.isContentValid() || (lengthEntry.text().isEmpty() && needsLength(comboTypeName()))))
    failing = QDRUMCPI_ENTRY_LENGTH;
  // The precision lowered below the scale leaves a decimal that cannot be: the scale is refused.
  else if (named(QDRUMCPI_SPIN_SCALE) && comboTypeName() == "DECIMAL" &&
           scaleSpin.value() > precisionSpin.value())
    failing = QDRUMCPI_SPIN_SCALE;
  event.setResult(static_cast<GvParam>(failing));
  return failing != 0;
}

bool QdrumcpiPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  unsigned short control = event.parameter1Low();
  // Only the name is reported here. A missing data type is asked for by zemgSave, with its own
  // message.
  if ((control == 0 || control == QDRUMCPI_ENTRY_NAME) && nameEntry.text().isEmpty()) {
    event.setResult(QDRUMCPI_ENTRY_NAME);
    return true;
  }
  return false;
}

// ---- designer events ----

bool QdrumcpiPnl::zemgGetNameForCreation(GvEvent&) {
  // The name is read from its field first, since the owner gets the address of the member, not a
  // copy. The owner is looked up by its handle, and without such a window no event is sent.
  sendEvent(KStandardEventId::queryControls, 0, 0);
  if (GvWindow* owner = GvWindow::windowWithHandle(ownerHandle))
    owner->sendEvent(ZEMGEventId::zemgNameForCreation, gvParam(&name), 0);
  return true;
}

bool QdrumcpiPnl::zemgSave(GvEvent& event) {
  QDR_TRACE("QdrumcpiPnl::zemgSave(GvEvent&)");
  if (!row) return true;
  // Both refusals, for a missing type and for a duplicate name, set result 1 and return before the
  // first change to the row, so a refused save leaves it as it was. The values written come from
  // the members, so queryControls must have run.
  if (typeCombo.text().isEmpty()) {
    message("QDR2022I", {"Datatype"});
    event.setResult(1);
    return true;
  }
  GvString oldName;
  row->get_ColumnName(oldName);
  if (name == oldName) {
    row->set_NameChanged(0);
  } else {
    if (row->container) {
      // The row being edited still holds oldName, which differs from name at this point, so it
      // cannot be taken for its own duplicate. Items of another class are passed over.
      for (GvRowItem* item : row->container->rows()) {
        auto* other = dynamic_cast<QdrumtccObject*>(item);
        GvString otherName;
        if (other) other->get_ColumnName(otherName);
        if (other && otherName == name) {
          message("QDR2020I");
          event.setResult(1);
          return true;
        }
      }
    }
    row->set_NameChanged(1);
    row->set_OldName(oldName);
  }
  if (typeOrigin == 255) typeOrigin = ZEMColumnEnum::LOCAL;
  // The reverse of the step in zemgInit: id 138 becomes kind 1, and 0, which means no button,
  // becomes NoKind.
  bool kindChosen = kindChoice >= QDRUMCPI_RADIO_KIND0 && kindChoice <= QDRUMCPI_RADIO_KIND3;
  auto kind = kindChosen ? static_cast<ZEMColumnEnum::KindOfData>(kindChoice - QDRUMCPI_RADIO_KIND0)
                         : ZEMColumnEnum::NoKind;
  row->set_DataType(static_cast<ZEMColumnEnum::DataType>(convertStringDataTypeToEnum(typeName)));
  row->set_BitData(kind);
  row->set_Description(description);
  row->set_ColumnName(name);
  row->set_Scale(scale);
  row->set_ByteCount(byteCount);
  row->set_TypeOrigin(static_cast<ZEMColumnEnum::TypeOrigin>(typeOrigin));
  // A type without a precision holds none: the precision of the column's earlier type is not kept.
  row->set_Precision(isOneOf(typeName, {"FLOAT", "DECIMAL"}) ? precision : 0);
  // For the two LONG types the length field shows 0, put there by setDataTypeControls; the length
  // in the row is left as it is rather than overwritten with that 0.
  if (!isOneOf(typeName, {"LONG VARCHAR", "LONG VARGRAPHIC"})) row->set_Length(length);
  // A cleared link leaves the row too, so that the columns page no longer shows the element.
  bool shared = typeOrigin == ZEMColumnEnum::SHARED;
  row->set_SharedDataElement(shared ? sharedElementName : GvString(), shared ? sharedElement : nullptr);
  return true;
}

bool QdrumcpiPnl::zemgSetPDO(GvEvent& event) {
  row = event.pointer1<QdrumtccObject>();
  return true;
}

bool QdrumcpiPnl::zemgSetTable(GvEvent&) {
  return true;
}

// ---- the shared data element ----

bool QdrumcpiPnl::command(GvCommandEvent& event) {
  switch (event.commandId()) {
    case QDRUMCPI_PUSH_SEARCH:
      searchSDE();
      return true;
    case QDRUMCPI_PUSH_OPEN:
      openSDE();
      return true;
    case QDRUMCPI_PUSH_CLEAR:
      clearSDE();
      return true;
    default:
      return false;
  }
}

void QdrumcpiPnl::searchSDE() {
  QDR_TRACE("QdrumcpiPnl::searchSDE()");
  popOrSearchData request;
  request.objectClass = elementClass;
  request.target = &sharedEntry;
  request.owner = this;
  request.flag = 0;
  // The search runs in the version of the designer that opened the column designer.
  GvWindow* start = GvWindow::windowWithHandle(ownerHandle);
  auto* frame = dynamic_cast<QdrumcnwWin*>(start ? start->frameWindow() : nullptr);
  request.versionContext =
      QdrumxUtil::sGetVersionContext(frame ? GvWindow::windowWithHandle(frame->getCaller()) : nullptr);
  GvString type = comboTypeName();
  // The type and sizes are read straight from the fields, and only a chosen type builds a query;
  // with an empty combo box the request keeps the query it was created with.
  if (!type.isEmpty()) {
    YvRDBDataAttributes attributes(ZEMPDDSystem::getDefaultVersion());
    int code = attributes.setColumnType(type);
    constexpr int mode = YvRDBDataAttributes::setAsGiven;
    attributes._set_precision(static_cast<unsigned short>(precisionSpin.value()), mode);
    attributes._set_scale(static_cast<short>(scaleSpin.value()), mode);
    attributes._set_colLength(lengthFieldValue(), mode);
    for (YvRadioButton& button : kindButton)
      if (button.isSelected()) attributes._set_bitFlag(subtypeOf(button.id()), mode);
    YvSimpleTypeDef simple(ZEMPDDSystem::getDefaultVersion());
    simple.fromRDBDataAttributes(attributes);
    // Every value put into the query is one of these numbers; the person's pattern reaches it only
    // through the placeholder, which the dialog fills in.
    GvString lengthCondition = " and stringLength = " + GvString::number(simple._get_strLength());
    GvString precisionCondition = " and numericPrecision = " + GvString::number(simple._get_precision());
    GvString scaleCondition = " and scale = " + GvString::number(simple._get_scale());
    GvString typeCondition = " and typeCode = " + GvString::number(simple._get_typeCode());
    // The comparison loosens by type code. For 1 to 6 and 8, an element with at least the column's
    // precision matches; for 11 to 14 and 16 to 18, one with at least its length, so 10 gives
    // stringLength >= 10; for 19 to 21 the length is not compared. Other codes need equal values.
    if ((code >= 1 && code <= 6) || code == 8)
      precisionCondition = " and numericPrecision >= " + GvString::number(simple._get_precision());
    else if ((code >= 11 && code <= 14) || (code >= 16 && code <= 18))
      lengthCondition = " and stringLength >= " + GvString::number(simple._get_strLength());
    else if (code >= 19 && code <= 21)
      lengthCondition = GvString();
    request.query = GvString("select obj from ") + elementClass + " obj " + " where obj." + "elementName" +
                    " like '##FULLNAME##'" + lengthCondition +
                    " and stringVaryingCode = " + GvString::number(simple._get_strVaryingFlag()) +
                    " and asBitData = " + GvString::number(simple._get_asBitData()) +
                    " and isLOB = " + GvString::number(simple._get_isLOB()) + precisionCondition +
                    scaleCondition + typeCondition + ";";
  }
  // The dialog keeps its own copy of the request and goes with its window.
  auto* dialog = new YvSearchRepositoryDialog(&request);
  dialog->show();
  sendEvent(KStandardEventId::queryControls, 0, 0);
}

bool QdrumcpiPnl::getRepSearchResults(GvEvent& event) {
  QDR_TRACE("QdrumcpiPnl::getRepSearchResults(GvEvent&)");
  auto* chosen = event.pointer1<YvModelCollection>();
  // Only the first result counts. With no result, or one that is no data element, the page stays
  // as it was.
  auto* element = chosen ? dynamic_cast<YvDataElement*>(chosen->first()) : nullptr;
  if (!element) return true;
  retrieveSDE(element);
  GvString elementName = element->getFullName();
  sharedElement = element;
  typeOrigin = ZEMColumnEnum::SHARED;
  getSDEData(element);
  sharedElementName = elementName;
  // setControls must come first: it puts the element's type, sizes and name into the fields, and
  // setDataTypeControls then reads the type from the combo box and locks the fields because
  // sharedEntry is no longer empty.
  sendEvent(KStandardEventId::setControls, 0, 0);
  setDataTypeControls(false);
  updateByteCount();
  showByteCount();
  // setDataTypeControls enables the combo box when the element's name is empty; this line locks
  // the type in that case as well.
  typeCombo.disable();
  return true;
}

void QdrumcpiPnl::retrieveSDE(YvDataElement* element) {
  element->retrieve(elementClass, 0, 1, 1, element->getRepositoryKey().getVersionString());
}

void QdrumcpiPnl::getSDEData(YvDataElement* element) {
  const YvSimpleTypeDef* simple = element->_getFirst_pSimpleTypeDef();
  // An element without a simple type leaves the type and sizes as they are.
  if (!simple) return;
  precision = simple->_get_precision();
  scale = simple->_get_scale();
  long p = simple->_get_precision();
  auto stringLength = static_cast<long>(simple->_get_strLength());
  bool fixed = simple->_get_strVaryingFlag() == YvSimpleTypeDef::fixedLength;
  auto pick = [](long value, std::initializer_list<std::pair<long, long>> limits, long otherwise) {
    // The limits must be in ascending order, as the first one that is not below the value decides:
    // for {7, 1}, {15, 2} and otherwise 4, a precision of 7 gives 1, 8 gives 2 and 16 gives 4.
    for (const auto& [limit, result] : limits)
      if (value <= limit) return result;
    return otherwise;
  };
  // The length computed here lasts only for a type with a length field. In getRepSearchResults the
  // following setDataTypeControls writes 0 for the others, so the 10 of a DATE is gone after its
  // closing query.
  long newLength = 0;
  switch (simple->_get_typeCode()) {
    case 0:
      if (simple->_get_isSigned()) {
        typeName = p <= 15 ? "SMALLINT" : "INTEGER";
        newLength = pick(p, {{7, 1}, {15, 2}}, 4);
      } else {
        typeName = p <= 16 ? "SMALLINT" : "INTEGER";
        newLength = pick(p, {{8, 1}, {16, 2}}, 4);
      }
      break;
    case 1:
      typeName = "DECIMAL";
      newLength = p / 2 + 1;
      break;
    case 2:
      newLength = p;
      break;
    case 3:
      typeName = "FLOAT";
      newLength = pick(p, {{21, 4}, {53, 8}}, 16);
      break;
    case 4:
      typeName = "DECIMAL";
      newLength = pick(p, {{6, 4}, {16, 8}}, 16);
      break;
    case 5:
      newLength = stringLength;
      break;
    case 6:
      // The size is tested before the fixed flag, so a string above 32700 is a LONG VARCHAR even
      // when its length is fixed; exactly 32700 still gives CHAR or VARCHAR. The next case works
      // alike with 16350.
      typeName = stringLength > 32700 ? "LONG VARCHAR" : fixed ? "CHAR" : "VARCHAR";
      newLength = stringLength;
      break;
    case 7:
    case 8:
      typeName = stringLength > 16350 ? "LONG VARGRAPHIC" : fixed ? "GRAPHIC" : "VARGRAPHIC";
      newLength = stringLength;
      break;
    case 9:
      typeName = "DATE";
      newLength = 10;
      break;
    case 10:
      typeName = "TIME";
      newLength = 8;
      break;
    case 11:
      typeName = "TIMESTAMP";
      newLength = 26;
      break;
    case 12:
      newLength = 4;
      break;
    case 13:
      typeName = "UNDEFINED";
      break;
    default:
      break;
  }
  length = static_cast<int>(newLength);
}

void QdrumcpiPnl::clearSDE() {
  sharedElement = nullptr;
  sharedElementName = GvString();
  typeOrigin = ZEMColumnEnum::LOCAL;
  // The field is emptied before setDataTypeControls runs, because that method looks at it to
  // decide whether the type fields stay locked.
  sharedEntry.setText(GvString());
  // The type controls follow the type the element gave while the combo box still shows it; dropping
  // the selection first would empty the box and leave the kind of data disabled for a string type.
  setDataTypeControls(false);
  typeCombo.deselectAll();
  typeCombo.setText(GvString());
  // showValue widens the range where 0 is outside it: after a DECIMAL the precision starts at 1.
  showValue(precisionSpin, 0);
  showValue(scaleSpin, 0);
  lengthEntry.setText("0");
  bytesEntry.setText("0");
  kindButton[0].select();
  // Carries the blank type and the zeros into the members. With the combo box empty, zemgSave asks
  // for a type before it stores the column.
  sendEvent(KStandardEventId::queryControls, 0, 0);
}

void QdrumcpiPnl::openSDE() {
  if (sharedElement) FLRPresentorFactory::openSettings(sharedElement, nullptr, nullptr);
}
