/*
 * Keeps a set of plain fields between the model table and the controls, so that what the user
 * enters reaches the table when zemgSave runs and not before. The field of a radio group holds the
 * control id of the chosen radio; zemgInit and zemgSave translate between these ids and the
 * table's codes. The standard events take a control id from the event, and 0 addresses the whole
 * page. zemgSave reads the fields, not the controls, so queryControls has to run before it, and
 * validateControls before that, because queryControls narrows the OBID to 16 bits.
 */
#include "qdrum/storage_pages/QdrumtpoPnl.h"

#include <limits>

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/storage_pages/resources/TablePropertiesTexts.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/NumberText.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
constexpr std::size_t procedureLimit = 8;
// Five characters admit numbers up to 99999, more than a short holds, so the limit alone does not
// bound the OBID and validateControls checks the value as well.
constexpr std::size_t obidLimit = 5;
constexpr std::size_t labelLimit = 30;
constexpr std::size_t commentLimit = 255;

// Whether a handler for control `id` of the event (0: every control) concerns `control`.
bool names(unsigned long id, unsigned long control) {
  return id == 0 || id == control;
}

// The radios of a group that `id` names show the choice: the one whose id it is selected, the rest not.
void showChoice(unsigned long id, unsigned short choice, std::initializer_list<YvRadioButton*> radios) {
  // A choice of 0 equals no radio's id and would leave the whole group deselected, which is why
  // zemgInit sets a real id even when there is no table.
  for (YvRadioButton* radio : radios) {
    if (!names(id, radio->id())) continue;
    if (choice == radio->id())
      radio->select();
    else
      radio->deselect();
  }
}

// The choice becomes the id of the selected radio of those `id` names.
void takeChoice(unsigned long id, unsigned short& choice, std::initializer_list<YvRadioButton*> radios) {
  // The choice stays as it was when no named radio is selected. With id 109 and radio 110
  // selected, for example, radio 109 is the one looked at, it is off, and nothing changes.
  for (YvRadioButton* radio : radios)
    if (names(id, radio->id()) && radio->isSelected()) choice = static_cast<unsigned short>(radio->id());
}

// The OBID the field's text gives, before it is held in 16 bits.
long obidOf(const GvString& text) {
  // Returning a long keeps an oversized entry recognisable: 40000 stays 40000 here, while a 16-bit
  // short would turn it into -25536 and pass an upper bound check.
  return static_cast<long>(qdr::NumberText::leading(text, qdr::NumberText::asLong));
}
}  // namespace

QdrumtpoPnl* QdrumtpoPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtpoPnl>(notebook, handle, data);
}

// `data` has to point to a QdrumtPresentor, since the cast from void* checks nothing. Members are
// initialised in the order the class declares them, so presentor must stay declared before
// versionCode and table, which are computed from it, and each set canvas before the radios that
// take it as parent.
QdrumtpoPnl::QdrumtpoPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      invokerHandle(invoker ? invoker->handle() : 0),
      presentor(static_cast<QdrumtPresentor*>(data)),
      versionCode(QdrumtPresentor::versionOf(presentor)),
      table(QdrumtPresentor::tableOf(presentor)),
      proceduresGroup(QDRUMTPO_GROUP_PROCEDURES, this, this),
      editProcText(QDRUMTPO_TEXT_EDITPROC, this, this),
      editProcEntry(QDRUMTPO_ENTRY_EDITPROC, this, this),
      validProcText(QDRUMTPO_TEXT_VALIDPROC, this, this),
      validProcEntry(QDRUMTPO_ENTRY_VALIDPROC, this, this),
      obidText(QDRUMTPO_TEXT_OBID, this, this),
      obidEntry(QDRUMTPO_ENTRY_OBID, this, this),
      auditSet(QDRUMTPO_SET_AUDIT, this, this),
      auditNone(QDRUMTPO_RADIO_AUDIT_NONE, &auditSet, this),
      auditChanges(QDRUMTPO_RADIO_AUDIT_CHANGES, &auditSet, this),
      auditAll(QDRUMTPO_RADIO_AUDIT_ALL, &auditSet, this),
      captureSet(QDRUMTPO_SET_CAPTURE, this, this),
      captureNone(QDRUMTPO_RADIO_CAPTURE_NONE, &captureSet, this),
      captureChanges(QDRUMTPO_RADIO_CAPTURE_CHANGES, &captureSet, this),
      ccsidGroup(QDRUMTPO_GROUP_CCSID, this, this),
      ccsidCheck(QDRUMTPO_CHECK_CCSID, this, this),
      ccsidSet(QDRUMTPO_SET_CCSID, this, this),
      ccsidAscii(QDRUMTPO_RADIO_CCSID_ASCII, &ccsidSet, this),
      ccsidEbcdic(QDRUMTPO_RADIO_CCSID_EBCDIC, &ccsidSet, this),
      restrictDropCheck(QDRUMTPO_CHECK_RESTRICTDROP, this, this),
      labelText(QDRUMTPO_TEXT_LABEL, this, this),
      labelEntry(QDRUMTPO_ENTRY_LABEL, this, this),
      commentText(QDRUMTPO_TEXT_COMMENT, this, this),
      commentEntry(QDRUMTPO_ENTRY_COMMENT, this, this) {
  QDR_TRACE("QdrumtpoPnl::QdrumtpoPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  // Each handler base brings its own handleEventsFor, so the calls must name the base; an
  // unqualified call would be ambiguous.
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvSelectHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  setupControls();
}

QdrumtpoPnl::~QdrumtpoPnl() {
  QDR_TRACE("QdrumtpoPnl::~QdrumtpoPnl()");
}

// Runs once from the constructor. The order matters at the end: hideForVersion takes controls out
// of cells and sets row heights to 0, so it has to follow the code that fills those cells and
// sizes those rows.
void QdrumtpoPnl::setupControls() {
  QDR_TRACE("QdrumtpoPnl::setupControls()");
  // The class declares the validator before the entry field, so it is destroyed after the field it
  // is attached to.
  obidValidator = std::make_unique<ZEMGUnsignedIntegerValidator>(0, 0, 0);
  obidValidator->attachTo(obidEntry);

  proceduresGroup.setText(GvResourceLibrary::text(TablePropertiesTexts::procedures));
  editProcText.setText(GvResourceLibrary::text(TablePropertiesTexts::editProc));
  editProcText.setLimit(9);
  validProcText.setText(GvResourceLibrary::text(TablePropertiesTexts::validProc));
  validProcText.setLimit(10);
  obidText.setText(GvResourceLibrary::text(TablePropertiesTexts::obid));
  obidText.setLimit(5);
  auditSet.setText(GvResourceLibrary::text(TablePropertiesTexts::audit));
  auditNone.setText(GvResourceLibrary::text(DesignerTexts::none));
  auditChanges.setText(GvResourceLibrary::text(TablePropertiesTexts::changes));
  auditAll.setText(GvResourceLibrary::text(TablePropertiesTexts::all));
  captureSet.setText(GvResourceLibrary::text(TablePropertiesTexts::dataCapture));
  captureNone.setText(GvResourceLibrary::text(DesignerTexts::none));
  captureChanges.setText(GvResourceLibrary::text(TablePropertiesTexts::changes));
  ccsidCheck.setText(GvResourceLibrary::text(TablePropertiesTexts::ccsid));
  ccsidAscii.setText(GvResourceLibrary::text(TablePropertiesTexts::ascii));
  ccsidEbcdic.setText(GvResourceLibrary::text(TablePropertiesTexts::ebcdic));
  restrictDropCheck.setText(GvResourceLibrary::text(TablePropertiesTexts::restrictOnDrop));
  labelText.setText(GvResourceLibrary::text(DesignerTexts::label));
  commentText.setText(GvResourceLibrary::text(DesignerTexts::comment));
  editProcEntry.setLimit(procedureLimit);
  validProcEntry.setLimit(procedureLimit);
  obidEntry.setLimit(obidLimit);
  labelEntry.setLimit(labelLimit);
  commentEntry.setLimit(commentLimit);

  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&proceduresGroup, 2, 2, 5, 6);
  addToCell(&editProcText, 3, 4);
  addToCell(&editProcEntry, 5, 4);
  addToCell(&validProcText, 3, 6);
  addToCell(&validProcEntry, 5, 6);
  addToCell(&obidText, 2, 9, 2, 1);
  addToCell(&obidEntry, 5, 9, 2, 1);
  addToCell(&auditSet, 2, 13, 5, 1);
  addToCell(&captureSet, 2, 18, 5, 1);
  addToCell(&ccsidGroup, 2, 21, 5, 4);
  addToCell(&ccsidCheck, 3, 21);
  addToCell(&ccsidSet, 3, 23, 3, 1);
  addToCell(&restrictDropCheck, 2, 26, 4, 1);
  addToCell(&labelText, 2, 28, 2, 1);
  addToCell(&labelEntry, 4, 28, 3, 1);
  addToCell(&commentText, 2, 31, 2, 1);
  addToCell(&commentEntry, 4, 31, 3, 1);

  // These are the states before any data is loaded. ASCII is preselected although both CCSID
  // radios start disabled: when the user then ticks the CCSID box, one radio is already on and
  // queryControls gets 'A' without a further click.
  auditNone.select();
  captureNone.select();
  ccsidAscii.select();
  ccsidSet.enable();
  ccsidAscii.disable();
  ccsidEbcdic.disable();

  GvSize cell = defaultCell();
  setColumnWidth(2, cell.width, false);
  setColumnWidth(7, cell.width, false);
  setColumnWidth(5, cell.width, true);
  for (unsigned long row : {1ul, 32ul}) setRowHeight(row, 2 * cell.height, true);
  for (unsigned long row : {8ul, 10ul, 14ul, 19ul, 25ul, 27ul, 30ul}) setRowHeight(row, cell.height, true);
  // No control starts in these rows. Height 0 closes them up, so the row numbers used above can
  // keep their gaps.
  for (unsigned long row : {11ul, 12ul, 15ul, 16ul, 17ul, 20ul, 22ul, 29ul}) setRowHeight(row, 0, false);
  // The batch ends here explicitly, so the spacing below and the cell changes of hideForVersion
  // are made outside it.
  cells.end();
  // The three sets share the audit set's own horizontal spacing and get no vertical spacing.
  GvSize spacing{auditSet.spacing().width, 0};
  for (YvSetCanvas* set : {&auditSet, &captureSet, &ccsidSet}) set->setSpacing(spacing);

  hideForVersion();
}

// Acts for versions 257 and 258; for other codes the page keeps the full layout. Hiding a control
// does not take it out of setControls and queryControls, which still address it by id or directly.
void QdrumtpoPnl::hideForVersion() {
  if (versionCode != 257 && versionCode != 258) return;
  bool keepsRestrictDrop = versionCode == 258;
  removeFromCell(&ccsidGroup);
  removeFromCell(&ccsidCheck);
  removeFromCell(&ccsidSet);
  if (!keepsRestrictDrop) removeFromCell(&restrictDropCheck);
  // The CCSID group covers rows 21 to 24 and restrict on drop sits in row 26. Version 258
  // therefore closes rows 20 to 25 and keeps 26, while 257 closes 20 to 27, including the gap
  // below the check box.
  unsigned long lastRow = keepsRestrictDrop ? 25 : 27;
  for (unsigned long row = 20; row <= lastRow; ++row) setRowHeight(row, 0, false);
  // The two CCSID radios are children of ccsidSet and have no cell of their own, so they are
  // hidden here but do not appear among the removeFromCell calls.
  for (GvWindow* control :
       std::initializer_list<GvWindow*>{&ccsidGroup, &ccsidCheck, &ccsidSet, &ccsidAscii, &ccsidEbcdic})
    control->hide();
  if (!keepsRestrictDrop) restrictDropCheck.hide();
}

int QdrumtpoPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

// A table can be missing in two ways, as a null pointer or as an object that reports itself null.
// The events ask each time, because zemgSetPDO can exchange the pointer while the page exists.
bool QdrumtpoPnl::hasTable() const {
  return table && !table->isNull();
}

// ---- designer events ----

bool QdrumtpoPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtpoPnl::zemgInit(GvEvent&)");
  if (!hasTable()) {
    auditChoice = QDRUMTPO_RADIO_AUDIT_NONE;
    captureChoice = QDRUMTPO_RADIO_CAPTURE_NONE;
    return true;
  }
  // A negative OBID in the table is taken as 0, so -1 is shown as 0 and a later save writes 0. The
  // explicit short makes both arguments of max one type.
  obid = std::max<short>(table->get_OBID(), 0);
  validProc = table->get_ValidProc();
  editProc = table->get_EditProc();
  // Codes other than 'C' and 'A' fall to the none radio, and zemgSave writes them back as 0.
  switch (table->get_AuditOption()) {
    case 'C':
      auditChoice = QDRUMTPO_RADIO_AUDIT_CHANGES;
      break;
    case 'A':
      auditChoice = QDRUMTPO_RADIO_AUDIT_ALL;
      break;
    default:
      auditChoice = QDRUMTPO_RADIO_AUDIT_NONE;
  }
  // Any nonzero flag counts as capturing changes; zemgSave normalises it to 1.
  captureChoice =
      table->get_DataCaptureFlag() != 0 ? QDRUMTPO_RADIO_CAPTURE_CHANGES : QDRUMTPO_RADIO_CAPTURE_NONE;
  restrictDrop = table->get_restrictDrop();
  ccsidCode = table->get_ccsid();
  comment = table->get_Comment();
  label = table->get_Label();
  return true;
}

// Writes what the last zemgInit or queryControls left in the fields. Without a table there is
// nothing to write, and the event still counts as handled.
bool QdrumtpoPnl::zemgSave(GvEvent&) {
  QDR_TRACE("QdrumtpoPnl::zemgSave(GvEvent&)");
  if (!hasTable()) return true;
  table->set_OBID(obid);
  table->set_ValidProc(validProc);
  table->set_EditProc(editProc);
  // The reverse of the switch in zemgInit: radio id 110 gives 'C', 111 gives 'A', and everything
  // else gives 0.
  char audit = auditChoice == QDRUMTPO_RADIO_AUDIT_CHANGES ? 'C'
               : auditChoice == QDRUMTPO_RADIO_AUDIT_ALL   ? 'A'
                                                           : 0;
  table->set_AuditOption(audit);
  table->set_DataCaptureFlag(captureChoice == QDRUMTPO_RADIO_CAPTURE_NONE ? 0 : 1);
  table->set_restrictDrop(restrictDrop);
  table->set_ccsid(ccsidCode);
  table->set_Comment(comment);
  table->set_Label(label);
  return true;
}

// Exchanges the pointer and nothing more. The fields still hold the previous values until zemgInit
// runs again, and a zemgSave before that would write them into the new table.
bool QdrumtpoPnl::zemgSetPDO(GvEvent& event) {
  table = event.pointer1<ZEMTable>();
  return true;
}

bool QdrumtpoPnl::zemgSetAdviserData(GvEvent&) {
  return true;
}

// ---- standard events ----

bool QdrumtpoPnl::setControls(GvEvent& event) {
  // With id 106 only the OBID entry is filled, with id 0 all of them. The CCSID controls are the
  // exception: they are set for every id, because the check box and both radios depend on one
  // code.
  QDR_TRACE("QdrumtpoPnl::setControls(GvEvent&)");
  unsigned long id = event.parameter1Low();
  if (names(id, QDRUMTPO_ENTRY_EDITPROC)) editProcEntry.setText(editProc);
  if (names(id, QDRUMTPO_ENTRY_VALIDPROC)) validProcEntry.setText(validProc);
  if (names(id, QDRUMTPO_ENTRY_OBID)) obidEntry.setText(GvString::number(obid));
  if (names(id, QDRUMTPO_ENTRY_LABEL)) labelEntry.setText(label);
  if (names(id, QDRUMTPO_ENTRY_COMMENT)) commentEntry.setText(comment);
  showChoice(id, auditChoice, {&auditNone, &auditChanges, &auditAll});
  showChoice(id, captureChoice, {&captureNone, &captureChanges});
  if (names(id, QDRUMTPO_CHECK_RESTRICTDROP)) restrictDropCheck.select(restrictDrop != 0);
  setCcsidControls();
  return false;
}

// A code of 0 clears the box and disables the radios but leaves their selection alone, so the
// radio chosen last is still on when the box is ticked again.
void QdrumtpoPnl::setCcsidControls() {
  bool hasCcsid = ccsidCode != 0;
  ccsidCheck.select(hasCcsid);
  ccsidAscii.enable(hasCcsid);
  ccsidEbcdic.enable(hasCcsid);
  if (ccsidCode == 'A') ccsidAscii.select();
  if (ccsidCode == 'E') ccsidEbcdic.select();
}

bool QdrumtpoPnl::queryControls(GvEvent& event) {
  QDR_TRACE("QdrumtpoPnl::queryControls(GvEvent&)");
  unsigned long id = event.parameter1Low();
  if (names(id, QDRUMTPO_ENTRY_EDITPROC)) editProc = editProcEntry.text();
  if (names(id, QDRUMTPO_ENTRY_VALIDPROC)) validProc = validProcEntry.text();
  if (names(id, QDRUMTPO_ENTRY_LABEL)) label = labelEntry.text();
  if (names(id, QDRUMTPO_ENTRY_COMMENT)) comment = commentEntry.text();
  // The cast drops high bits without notice, 32768 becoming -32768, so this relies on
  // validateControls having turned away numbers above 32767.
  if (names(id, QDRUMTPO_ENTRY_OBID)) obid = static_cast<short>(obidOf(obidEntry.text()));
  takeChoice(id, auditChoice, {&auditNone, &auditChanges, &auditAll});
  takeChoice(id, captureChoice, {&captureNone, &captureChanges});
  if (names(id, QDRUMTPO_CHECK_RESTRICTDROP)) restrictDrop = restrictDropCheck.isSelected() ? 1 : 0;
  // The code is derived from three controls together, so a query for any one of them has to work
  // it out again from all three.
  if (id == 0 || id == QDRUMTPO_CHECK_CCSID || id == QDRUMTPO_RADIO_CCSID_ASCII ||
      id == QDRUMTPO_RADIO_CCSID_EBCDIC) {
    // An unticked box gives 0 whatever the radios show. With the box ticked, ASCII gives 'A', and
    // anything else counts as EBCDIC and gives 'E'.
    ccsidCode = !ccsidCheck.isSelected() ? 0 : ccsidAscii.isSelected() ? 'A' : 'E';
  }
  return true;
}

bool QdrumtpoPnl::requiredControls(GvEvent&) {
  return false;
}

// The result carries the id of the first entry that fails, or 0 when all named entries pass, and
// the return value is true just when one failed. The comment entry is not among those checked.
bool QdrumtpoPnl::validateControls(GvEvent& event) {
  QDR_TRACE("QdrumtpoPnl::validateControls(GvEvent&)");
  event.setResult(0);
  unsigned long id = event.parameter1Low();
  for (YvEntryField* entry : {&editProcEntry, &validProcEntry, &obidEntry, &labelEntry}) {
    if (!names(id, entry->id())) continue;
    bool valid = entry->isContentValid();
    // The OBID is held in 16 bits: a larger number would be saved as another one.
    if (valid && entry == &obidEntry) valid = obidOf(obidEntry.text()) <= std::numeric_limits<short>::max();
    if (!valid) {
      event.setResult(static_cast<GvParam>(entry->id()));
      return true;
    }
  }
  return false;
}

bool QdrumtpoPnl::edit(GvControlEvent&) {
  return false;
}

// Lets the radios follow the check box at once, without waiting for setControls. ccsidCode itself
// does not change here; queryControls picks up the new state.
bool QdrumtpoPnl::selected(GvControlEvent& event) {
  if (event.controlId() == QDRUMTPO_CHECK_CCSID) {
    bool on = ccsidCheck.isSelected();
    ccsidAscii.enable(on);
    ccsidEbcdic.enable(on);
  }
  return true;
}
