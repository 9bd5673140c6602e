/*
 * Keeps one column's options in three places: the row object, the page's own members and the
 * controls. zemgInit copies the row into the members and setControls shows them; on the way back
 * queryControls must run before zemgSave, because zemgSave writes the members and reads no
 * control. Between the two, the select and edit handlers and UpdateControls keep the controls
 * consistent: a field procedure rules out a default, a NULL default needs a column that allows
 * nulls, and USER and CURRENT SQLID need a long enough character type. Most of these rules read
 * the current state of the check boxes, so the order of the calls matters.
 */
#include "qdrum/column_designer/QdrumcpaPnl.h"

#include "qdrum/column_designer/resources/ColumnDesignerTexts.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/DialogUnits.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
// setupControls gives these limits to the entry fields, so longer input is stopped at the control.
// The label and the constant get no limit here.
constexpr std::size_t fieldProcNameLimit = 18;
constexpr std::size_t fieldProcParmsLimit = 254;
constexpr std::size_t commentLimit = 255;
// A field procedure works on strings shorter than this.
constexpr int fieldProcLengthLimit = 255;
// USER and CURRENT SQLID need room for an authorization ID.
constexpr int userLengthMinimum = 8;

// Only these two type names count as character types. With any other name, or none reported yet,
// neither the field procedure nor USER and CURRENT SQLID are offered by UpdateControls.
bool isCharacterType(const GvString& typeName) {
  return typeName == "CHAR" || typeName == "VARCHAR";
}

// Reduces the several nullability kinds to the one question zemgSave asks: NotNull,
// NotNullWithDefault and NotNullUnique all answer false.
bool allowsNulls(unsigned char nullability) {
  return nullability == ZEMColumnEnum::Null;
}
}  // namespace

QdrumcpaPnl* QdrumcpaPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumcpaPnl>(notebook, handle, data);
}

// Members are built in the order the header declares them: row comes before versionCode, which
// reads it, and each set canvas comes before the buttons that take it as parent. Keep that order
// when adding members. A null row gives version 0, which is not the reduced page, yet
// UpdateControls leaves USER and CURRENT SQLID alone for it as it does for 257.
QdrumcpaPnl::QdrumcpaPnl(GvWindow* parent, GvWindow* owner, GvWindow*, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      row(static_cast<QdrumtccObject*>(data)),
      versionCode(row ? row->versionCode : 0),
      fieldProcHeading(QDRUMCPA_TEXT_FIELDPROC, this, this),
      fieldProcNameLabel(QDRUMCPA_TEXT_FIELDPROC_NAME, this, this),
      fieldProcNameEntry(QDRUMCPA_ENTRY_FIELDPROC_NAME, this, this),
      fieldProcParmsLabel(QDRUMCPA_TEXT_FIELDPROC_PARMS, this, this),
      fieldProcParmsEntry(QDRUMCPA_ENTRY_FIELDPROC_PARMS, this, this),
      nullsNotAllowed(QDRUMCPA_CHECK_NULLS_NOT_ALLOWED, this, this),
      defaultGroup(QDRUMCPA_GROUP_DEFAULT, this, this),
      hasDefault(QDRUMCPA_CHECK_DEFAULT, this, this),
      defaultChoices(QDRUMCPA_SET_DEFAULTS, this, this),
      systemDefault(QDRUMCPA_RADIO_SYSTEM, &defaultChoices, &defaultChoices),
      constantChoice(QDRUMCPA_SET_CONSTANT, &defaultChoices, &defaultChoices),
      constantDefault(QDRUMCPA_RADIO_CONSTANT, &constantChoice, &constantChoice),
      constantEntry(QDRUMCPA_ENTRY_CONSTANT, &constantChoice, &constantChoice),
      userDefault(QDRUMCPA_RADIO_USER, &defaultChoices, &defaultChoices),
      sqlidDefault(QDRUMCPA_RADIO_SQLID, &defaultChoices, &defaultChoices),
      nullDefault(QDRUMCPA_RADIO_NULL, &defaultChoices, &defaultChoices),
      commentLabel(QDRUMCPA_TEXT_COMMENT, this, this),
      commentEntry(QDRUMCPA_ENTRY_COMMENT, this, this),
      labelLabel(QDRUMCPA_TEXT_LABEL, this, this),
      labelEntry(QDRUMCPA_ENTRY_LABEL, this, this) {
  QDR_TRACE("QdrumcpaPnl::QdrumcpaPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  GvSelectHandler::handleEventsFor(this);
  // The radio buttons are owned by the two set canvases and not by the page, so the select handler
  // is attached to both canvases as well.
  GvSelectHandler::handleEventsFor(&defaultChoices);
  GvSelectHandler::handleEventsFor(&constantChoice);
  setupControls();
}

QdrumcpaPnl::~QdrumcpaPnl() {
  QDR_TRACE("QdrumcpaPnl::~QdrumcpaPnl()");
}

// Builds the state for a column without a default; setControls and UpdateControls later open what
// the column permits. It needs versionCode, so it can run only once the members are initialised.
void QdrumcpaPnl::setupControls() {
  fieldProcHeading.setText(GvResourceLibrary::text(ColumnDesignerTexts::fieldProcedure));
  fieldProcNameLabel.setText(GvResourceLibrary::text(DesignerTexts::name));
  fieldProcParmsLabel.setText(GvResourceLibrary::text(ColumnDesignerTexts::parameters));
  nullsNotAllowed.setText(GvResourceLibrary::text(ColumnDesignerTexts::nullsNotAllowed));
  hasDefault.setText(GvResourceLibrary::text(DesignerTexts::withDefault));
  systemDefault.setText(GvResourceLibrary::text(DesignerTexts::systemDefault));
  constantDefault.setText(GvResourceLibrary::text(DesignerTexts::constantDefault));
  userDefault.setText(GvResourceLibrary::text(DesignerTexts::userDefault));
  sqlidDefault.setText(GvResourceLibrary::text(DesignerTexts::sqlidDefault));
  nullDefault.setText(GvResourceLibrary::text(DesignerTexts::nullDefault));
  commentLabel.setText(GvResourceLibrary::text(DesignerTexts::comment));
  labelLabel.setText(GvResourceLibrary::text(DesignerTexts::label));
  fieldProcNameEntry.setLimit(fieldProcNameLimit);
  fieldProcParmsEntry.setLimit(fieldProcParmsLimit);
  commentEntry.setLimit(commentLimit);
  constantChoice.setSpacing({0, 0});

  addToCell(&fieldProcHeading, 2, 2, 3, 1);
  addToCell(&fieldProcNameLabel, 3, 3);
  addToCell(&fieldProcNameEntry, 4, 3, 2, 1);
  addToCell(&fieldProcParmsLabel, 3, 4);
  addToCell(&fieldProcParmsEntry, 4, 4, 2, 1);
  addToCell(&nullsNotAllowed, 2, 6, 3, 1);
  addToCell(&defaultGroup, 2, 8, 4, 3);
  addToCell(&hasDefault, 3, 8);
  addToCell(&defaultChoices, 3, 9, 2, 1);
  addToCell(&commentLabel, 2, 12, 2, 1);
  addToCell(&commentEntry, 2, 13, 4, 1);
  addToCell(&labelLabel, 2, 15, 2, 1);
  addToCell(&labelEntry, 2, 16, 4, 1);
  GvSize cell = defaultCell();
  setColumnWidth(4, cell.width, true);
  setColumnWidth(7, cell.width, false);
  for (unsigned long growing : {1ul, 14ul, 17ul}) setRowHeight(growing, cell.height, true);

  fieldProcHeading.disable();
  fieldProcNameLabel.disable();
  fieldProcParmsLabel.disable();
  fieldProcNameEntry.setReadOnly();
  fieldProcParmsEntry.setReadOnly();
  // The system default stays selected even while it is disabled. defaultChosen returns to the same
  // state, so ticking the default box always starts from the system default.
  systemDefault.select();
  systemDefault.disable();
  for (YvRadioButton* choice : {&constantDefault, &userDefault, &sqlidDefault, &nullDefault})
    choice->disable();
  constantEntry.setReadOnly();
  constantEntry.disable();
  if (!isReduced()) return;
  // The reduced page offers the system default only, and only for a column that allows no nulls.
  removeFromCell(&defaultGroup);
  for (GvControl* control : std::initializer_list<GvControl*>{&defaultGroup, &constantDefault, &userDefault,
                                                              &sqlidDefault, &nullDefault, &constantEntry}) {
    // A hidden control with a minimum size of zero should claim no room in its cell. The system
    // default button is not in the list and stays visible on the reduced page.
    control->setMinimumSize({0, 0});
    control->hide();
  }
  // The box opens again when setControls shows a not null column or when the person ticks the
  // nulls box (nullsChosen).
  hasDefault.disable();
}

int QdrumcpaPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

GvRectangle QdrumcpaPnl::mapDialogRect(const GvRectangle& dialogRect) {
  return qdr::DialogUnits::toPixels(dialogRect);
}

// ---- loading and saving ----

bool QdrumcpaPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumcpaPnl::zemgInit(GvEvent&)");
  // Without a row the members keep their initial values, and zemgSave likewise writes nothing.
  if (!row) return true;
  primaryKey = row->get_PrimaryKey();
  uniqueKey = row->get_UniqueKey();
  row->get_FieldProcName(fieldProcName);
  row->get_FieldProcParms(fieldProcParameters);
  nullability = row->get_Nulls();
  defaultOption = row->get_Default();
  // The row may hold this case as two values, NotNull and SystemDefault. Joining them lets
  // setControls tick both boxes from nullability alone, which the reduced page depends on because
  // showDefault is not called there.
  if (nullability == ZEMColumnEnum::NotNull && defaultOption == ZEMColumnEnum::SystemDefault)
    nullability = ZEMColumnEnum::NotNullWithDefault;
  if (defaultOption == ZEMColumnEnum::Constant) row->get_DefaultConstant(defaultConstant);
  row->get_Comment(comment);
  row->get_Label(label);
  return true;
}

bool QdrumcpaPnl::zemgSave(GvEvent&) {
  QDR_TRACE("QdrumcpaPnl::zemgSave(GvEvent&)");
  if (!row) return true;
  row->set_FieldProcName(fieldProcName);
  row->set_FieldProcParms(fieldProcParameters);
  // The key pages follow a column that comes to allow nulls or to refuse them; a change among the
  // kinds of not null is none of theirs.
  if (allowsNulls(nullability) != allowsNulls(row->get_Nulls())) row->set_NullsChanged(1);
  // The comparison above needs the row's old value, so this write must follow it. For example,
  // going from NotNull to NotNullUnique leaves the changed flag alone, while going from Null to
  // NotNull sets it to 1. The flag is never set back here.
  row->set_Nulls(static_cast<ZEMColumnEnum::Nullable>(nullability));
  row->set_Default(defaultOption);
  // The constant is written only with the matching option; under another option the row's constant
  // is left untouched.
  if (defaultOption == ZEMColumnEnum::Constant) row->set_DefaultConstant(defaultConstant);
  row->set_Comment(comment);
  row->set_Label(label);
  return true;
}

// Only the pointer changes. The members still hold the former row's values until zemgInit runs,
// and versionCode stays as read at construction.
bool QdrumcpaPnl::zemgSetPDO(GvEvent& event) {
  row = event.pointer1<QdrumtccObject>();
  return true;
}

bool QdrumcpaPnl::zemgSetTable(GvEvent&) {
  return true;
}

// ---- standard events ----

bool QdrumcpaPnl::setControls(GvEvent& event) {
  // The low half of parameter 1 names the control to refresh, and 0 means the whole page: 113
  // refreshes the nulls box only, 0 refreshes everything. queryControls reads its parameter the
  // same way.
  unsigned short control = event.parameter1Low();
  auto named = [control](unsigned long id) { return control == 0 || control == id; };
  // The parameters are shown together with the name, so an event naming only the parameters entry
  // does nothing here.
  if (named(QDRUMCPA_ENTRY_FIELDPROC_NAME) && !fieldProcName.isEmpty()) {
    fieldProcNameEntry.setText(fieldProcName);
    fieldProcParmsEntry.setText(fieldProcParameters);
    offerFieldProcedure(true);
  }
  if (named(QDRUMCPA_ENTRY_COMMENT)) commentEntry.setText(comment);
  if (named(QDRUMCPA_ENTRY_LABEL)) labelEntry.setText(label);
  if (named(QDRUMCPA_CHECK_NULLS_NOT_ALLOWED)) {
    switch (nullability) {
      case ZEMColumnEnum::NotNull:
        nullsNotAllowed.enable();
        nullsNotAllowed.select();
        hasDefault.enable();
        break;
      case ZEMColumnEnum::Null:
        nullsNotAllowed.enable();
        nullsNotAllowed.deselect();
        hasDefault.disable();
        hasDefault.deselect();
        break;
      case ZEMColumnEnum::NotNullWithDefault:
        nullsNotAllowed.enable();
        nullsNotAllowed.select();
        hasDefault.enable();
        hasDefault.select();
        systemDefault.select().enable();
        break;
      case ZEMColumnEnum::NotNullUnique:
        nullsNotAllowed.enable();
        nullsNotAllowed.select();
        break;
      default:
        break;
    }
  }
  // This has to follow the nulls step, because showDefault reads the nulls box to decide whether
  // NULL may be offered. It also has the last word on the default box when a field procedure is
  // present.
  if (named(QDRUMCPA_CHECK_DEFAULT) && !isReduced()) showDefault();
  // A key column keeps its nullability here.
  if (keyColumn()) nullsNotAllowed.disable();
  return false;
}

void QdrumcpaPnl::showDefault() {
  // Leaving early also skips UpdateControls, which would blank the field procedure entries just
  // filled if no short character type has been reported yet.
  if (!fieldProcName.isEmpty()) {
    hasDefault.disable();
    hasDefault.deselect();
    return;
  }
  hasDefault.enable();
  if (defaultOption == ZEMColumnEnum::NoDefault) {
    hasDefault.deselect();
    return;
  }
  hasDefault.select();
  systemDefault.enable();
  constantDefault.enable();
  nullDefault.enable(!nullsNotAllowed.isSelected());
  switch (defaultOption) {
    case ZEMColumnEnum::SystemDefault:
      systemDefault.select();
      break;
    case ZEMColumnEnum::Constant:
      constantDefault.select();
      constantEntry.enable();
      constantEntry.setText(defaultConstant);
      constantEntry.setReadOnly(false);
      // The constant button sits in a set canvas of its own inside the other one, so the remaining
      // choices are cleared by hand, here and in optionChosen.
      for (YvRadioButton* other : {&systemDefault, &userDefault, &sqlidDefault, &nullDefault})
        other->deselect();
      break;
    case ZEMColumnEnum::User:
      userDefault.enable();
      userDefault.select();
      break;
    case ZEMColumnEnum::CurrentSQLID:
      sqlidDefault.enable();
      sqlidDefault.select();
      break;
    case ZEMColumnEnum::NullDefault:
      nullDefault.enable();
      nullDefault.select();
      nullsNotAllowed.disable();
      break;
    default:
      break;
  }
  // Comes last because it judges the selection made above. With the default box ticked it empties
  // the field procedure entries. Above version 257 it also replaces USER or CURRENT SQLID with the
  // system default unless the type fits, so the type and length must have been reported before
  // such a default is shown.
  UpdateControls(GvString(), 0);
}

bool QdrumcpaPnl::queryControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  auto named = [control](unsigned long id) { return control == 0 || control == id; };
  if (named(QDRUMCPA_ENTRY_FIELDPROC_NAME)) fieldProcName = fieldProcNameEntry.text();
  if (named(QDRUMCPA_ENTRY_FIELDPROC_PARMS)) fieldProcParameters = fieldProcParmsEntry.text();
  if (named(QDRUMCPA_CHECK_NULLS_NOT_ALLOWED)) {
    // On the reduced page both boxes together decide: nulls box off gives Null and no default,
    // nulls box on alone gives NotNull and no default, both on give NotNullWithDefault and the
    // system default. On the full page the default is read separately below.
    if (!nullsNotAllowed.isSelected()) {
      nullability = ZEMColumnEnum::Null;
      // The reduced page gives a default only to a column that allows no nulls.
      if (isReduced()) defaultOption = ZEMColumnEnum::NoDefault;
    } else if (isReduced() && hasDefault.isSelected()) {
      nullability = ZEMColumnEnum::NotNullWithDefault;
      defaultOption = ZEMColumnEnum::SystemDefault;
    } else {
      // Not null unique stays what it was; the box says only that nulls are not allowed.
      if (nullability != ZEMColumnEnum::NotNullUnique) nullability = ZEMColumnEnum::NotNull;
      if (isReduced()) defaultOption = ZEMColumnEnum::NoDefault;
    }
  }
  if (named(QDRUMCPA_CHECK_DEFAULT) && !isReduced()) {
    // The box is asked first because the system default button stays selected when the box is off.
    // If the box is on and no button is selected, the former option is kept.
    if (!hasDefault.isSelected()) {
      defaultOption = ZEMColumnEnum::NoDefault;
    } else if (systemDefault.isSelected()) {
      defaultOption = ZEMColumnEnum::SystemDefault;
    } else if (constantDefault.isSelected()) {
      defaultOption = ZEMColumnEnum::Constant;
      defaultConstant = constantEntry.text();
    } else if (userDefault.isSelected()) {
      defaultOption = ZEMColumnEnum::User;
    } else if (sqlidDefault.isSelected()) {
      defaultOption = ZEMColumnEnum::CurrentSQLID;
    } else if (nullDefault.isSelected()) {
      defaultOption = ZEMColumnEnum::NullDefault;
    }
  }
  if (named(QDRUMCPA_ENTRY_COMMENT)) comment = commentEntry.text();
  if (named(QDRUMCPA_ENTRY_LABEL)) label = labelEntry.text();
  return true;
}

bool QdrumcpaPnl::validateControls(GvEvent& event) {
  // Only the two field procedure entries are put to the check; the constant, comment and label are
  // not.
  return qdr::PageCheck::answerFirstInvalid(event, {&fieldProcNameEntry, &fieldProcParmsEntry});
}

bool QdrumcpaPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

// ---- data type and length ----

void QdrumcpaPnl::UpdateControls(GvString newTypeName, int newLength) {
  if (!newTypeName.isEmpty()) typeName = std::move(newTypeName);
  if (newLength != 0) length = newLength;
  bool character = isCharacterType(typeName);
  // CHAR with length 254 and no default gets the field procedure, while length 255, another type
  // or a ticked default box withdraws it and empties its entries.
  offerFieldProcedure(character && length < fieldProcLengthLimit && !hasDefault.isSelected());
  if (versionCode <= reducedVersion) return;
  // VARCHAR with length 8 and a default is enough to open both choices; length 7 falls through and
  // closes them.
  if (character && length >= userLengthMinimum && hasDefault.isSelected()) {
    userDefault.enable();
    sqlidDefault.enable();
    return;
  }
  // Must be read before the loop clears both buttons. If one was chosen, the system default takes
  // its place, so a ticked default box is not left without a choice.
  bool wasChosen = userDefault.isSelected() || sqlidDefault.isSelected();
  for (YvRadioButton* choice : {&userDefault, &sqlidDefault}) {
    choice->disable();
    choice->deselect();
  }
  if (wasChosen) systemDefault.select();
}

void QdrumcpaPnl::offerFieldProcedure(bool offered) {
  fieldProcHeading.enable(offered);
  fieldProcNameLabel.enable(offered);
  fieldProcParmsLabel.enable(offered);
  // Withdrawing the offer discards the typed text in the controls. The members keep the old name
  // and parameters until queryControls next reads the entries.
  if (!offered) {
    fieldProcParmsEntry.setText(GvString());
    fieldProcNameEntry.setText(GvString());
  }
  fieldProcNameEntry.setReadOnly(!offered);
  fieldProcParmsEntry.setReadOnly(!offered);
}

// ---- the person's choices ----

void QdrumcpaPnl::emptyConstant() {
  constantEntry.setText(GvString());
  constantEntry.setReadOnly();
}

void QdrumcpaPnl::enableNullsUnlessKey() {
  nullsNotAllowed.enable(!keyColumn());
}

bool QdrumcpaPnl::selected(GvControlEvent& event) {
  switch (event.controlId()) {
    case QDRUMCPA_CHECK_NULLS_NOT_ALLOWED:
      nullsChosen(nullsNotAllowed.isSelected());
      return true;
    case QDRUMCPA_CHECK_DEFAULT:
      defaultChosen(hasDefault.isSelected());
      return true;
    case QDRUMCPA_RADIO_SYSTEM:
    case QDRUMCPA_RADIO_CONSTANT:
    case QDRUMCPA_RADIO_USER:
    case QDRUMCPA_RADIO_SQLID:
    case QDRUMCPA_RADIO_NULL: {
      auto* radio = dynamic_cast<YvRadioButton*>(event.controlWindow());
      // A button that has just gone off is ignored; otherwise optionChosen would act on a choice
      // that no longer holds.
      if (radio && radio->isSelected()) optionChosen(event.controlId());
      return true;
    }
    default:
      return false;
  }
}

void QdrumcpaPnl::nullsChosen(bool notAllowed) {
  if (isReduced()) {
    if (notAllowed) {
      hasDefault.enable();
    } else {
      hasDefault.disable();
      hasDefault.deselect();
      systemDefault.disable();
    }
    return;
  }
  // NULL is offered only while a default is wanted and the column allows nulls. With the default
  // box off, the button stays as defaultChosen left it.
  if (hasDefault.isSelected()) nullDefault.enable(!notAllowed);
}

void QdrumcpaPnl::defaultChosen(bool chosen) {
  if (chosen) {
    systemDefault.enable();
    systemDefault.select();
    constantDefault.enable();
    constantDefault.deselect();
    userDefault.deselect();
    sqlidDefault.deselect();
    emptyConstant();
    nullDefault.enable(!nullsNotAllowed.isSelected());
    nullDefault.deselect();
    // With the box now ticked, this closes the field procedure and opens USER and CURRENT SQLID
    // only if the type and length allow them.
    UpdateControls(GvString(), 0);
    return;
  }
  // Runs before the loop below, as it may select the system default or offer the field procedure
  // again; the lines after it then disable every choice.
  UpdateControls(GvString(), 0);
  systemDefault.disable();
  systemDefault.select();
  for (YvRadioButton* choice : {&constantDefault, &userDefault, &sqlidDefault, &nullDefault}) {
    choice->disable();
    choice->deselect();
  }
  emptyConstant();
  // A NULL default may have locked the nulls box; without a default it is free again, except for a
  // key column.
  enableNullsUnlessKey();
}

void QdrumcpaPnl::optionChosen(unsigned long radio) {
  switch (radio) {
    case QDRUMCPA_RADIO_CONSTANT:
      constantEntry.enable();
      constantEntry.setReadOnly(false);
      for (YvRadioButton* other : {&systemDefault, &nullDefault, &userDefault, &sqlidDefault})
        other->deselect();
      enableNullsUnlessKey();
      return;
    case QDRUMCPA_RADIO_NULL:
      constantDefault.deselect();
      // A NULL default makes a column that allows nulls.
      if (!keyColumn()) nullsNotAllowed.deselect();
      // The box stays locked as long as NULL is the default, so the person cannot forbid nulls
      // under it. Choosing another option or unticking the default box releases it.
      nullsNotAllowed.disable();
      emptyConstant();
      return;
    default:
      constantDefault.deselect();
      emptyConstant();
      enableNullsUnlessKey();
      return;
  }
}

// A field procedure and a default exclude each other.
bool QdrumcpaPnl::edit(GvControlEvent& event) {
  unsigned long control = event.controlId();
  if (control != QDRUMCPA_ENTRY_FIELDPROC_NAME && control != QDRUMCPA_ENTRY_FIELDPROC_PARMS) return false;
  // Both entries must be empty before the default is offered again; parameters alone are enough to
  // keep it closed. The box is only enabled then, not ticked again.
  bool empty = fieldProcNameEntry.text().isEmpty() && fieldProcParmsEntry.text().isEmpty();
  if (empty) {
    // The reduced page's default needs a column that allows no nulls.
    hasDefault.enable(!isReduced() || nullsNotAllowed.isSelected());
  } else if (hasDefault.isEnabled()) {
    bool wasSelected = hasDefault.isSelected();
    // The box goes off before defaultChosen runs, because UpdateControls reads it there. Were it
    // still ticked, the field procedure would be withdrawn and the text being typed would be
    // erased.
    hasDefault.deselect();
    if (wasSelected) defaultChosen(false);
    hasDefault.disable();
  }
  return true;
}
