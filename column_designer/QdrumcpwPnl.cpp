/*
 * Lets the user rate five frequencies of a column on spin buttons and shows a low, medium or high
 * category beside each. Data passes from the row object into the values array in zemgInit, from
 * there to the spin buttons in setControls, back to the array in queryControls and to the row in
 * zemgSave. The update, join, where clause, range predicates and sorting order of the Frequency
 * enum indexes the arrays of ids, texts, cells and values alike, so a new frequency needs an entry
 * at the same position in each.
 */
#include "qdrum/column_designer/QdrumcpwPnl.h"

#include "qdrum/column_designer/resources/ColumnDesignerTexts.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/storage_pages/rows/resources/PartitionRowsTexts.h"
#include "qdrum/table_designer/shared/DialogUnits.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
// Position 11, right after the items 0 to 10; the row and the values array hold -1 for the same
// state.
constexpr long unsetIndex = QdrumcpwPnl::highest + 1;
constexpr unsigned long labelTexts[QdrumcpwPnl::frequencies] = {
    ColumnDesignerTexts::updated, ColumnDesignerTexts::joinColumn, ColumnDesignerTexts::whereClauses,
    ColumnDesignerTexts::rangePredicates, ColumnDesignerTexts::sortingClauses};
// Row 6 is left free between the update line and the join line for the usage heading.
constexpr unsigned long rows[QdrumcpwPnl::frequencies] = {4, 8, 10, 12, 14};

// The category text of an item index: low, medium, high use, or unset.
unsigned long categoryText(long index) {
  // Gives 0 to 2 low, 3 to 6 medium, 7 to 10 high and 11 unset. A raw -1 would come out as low, so
  // callers must turn it into unsetIndex first.
  if (index <= 2) return PartitionRowsTexts::levelLow;
  if (index <= 6) return PartitionRowsTexts::levelMedium;
  if (index <= QdrumcpwPnl::highest) return PartitionRowsTexts::levelHigh;
  return PartitionRowsTexts::notSet;
}
}  // namespace

QdrumcpwPnl* QdrumcpwPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumcpwPnl>(notebook, handle, data);
}

// The data pointer must point to a QdrumtccObject or be null, as the cast from void* checks
// nothing.
QdrumcpwPnl::QdrumcpwPnl(GvWindow* parent, GvWindow* owner, GvWindow*, void* data)
    : YvMultiCellCanvas(pageId, parent, owner), row(static_cast<QdrumtccObject*>(data)) {
  QDR_TRACE("QdrumcpwPnl::QdrumcpwPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  updateHeading = std::make_unique<YvStaticText>(QDRUMCPW_TEXT_UPDATE_HEADING, this, this);
  scaleText = std::make_unique<YvStaticText>(QDRUMCPW_TEXT_SCALE, this, this);
  for (int line = 0; line < frequencies; ++line) {
    if (line == join) usageHeading = std::make_unique<YvStaticText>(QDRUMCPW_TEXT_USAGE_HEADING, this, this);
    labels[line] = std::make_unique<YvStaticText>(labelIds[line], this, this);
    spins[line] = std::make_unique<YvTextSpinButton>(spinIds[line], this, this);
    categories[line] = std::make_unique<YvEntryField>(categoryIds[line], this, this);
  }
  // Needs all the controls created above, since it dereferences each of them.
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  GvSpinHandler::handleEventsFor(this);
}

QdrumcpwPnl::~QdrumcpwPnl() {
  QDR_TRACE("QdrumcpwPnl::~QdrumcpwPnl()");
}

void QdrumcpwPnl::setupControls() {
  updateHeading->setText(GvResourceLibrary::text(DesignerTexts::expectedFrequencies));
  scaleText->setText(GvResourceLibrary::text(DesignerTexts::levelAndCategory));
  usageHeading->setText(GvResourceLibrary::text(ColumnDesignerTexts::useInQueries));
  addToCell(updateHeading.get(), 2, 2, 6, 1);
  addToCell(scaleText.get(), 5, 2, 3, 1);
  addToCell(usageHeading.get(), 3, 6);
  for (int line = 0; line < frequencies; ++line) {
    labels[line]->setText(GvResourceLibrary::text(labelTexts[line]));
    // Adding 0 to 10 in order and the unset text last makes each item's position equal its
    // frequency, which setControls and indexOfItem rely on.
    for (int value = 0; value <= highest; ++value) spins[line]->addAsLast(GvString::number(value));
    spins[line]->addAsLast(GvResourceLibrary::text(PartitionRowsTexts::notSet));
    // The category is shown, not typed.
    categories[line]->setReadOnly();
    addToCell(labels[line].get(), 3, rows[line]);
    addToCell(spins[line].get(), 5, rows[line]);
    addToCell(categories[line].get(), 7, rows[line]);
  }
  for (auto& spin : spins) spin->setMinimumSize(labels[update]->minimumSize());
  GvSize cell = defaultCell();
  setColumnWidth(1, cell.width, true);
  setColumnWidth(8, cell.width, true);
  setRowHeight(1, cell.height, true);
  setRowHeight(15, cell.height, true);
}

int QdrumcpwPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

GvRectangle QdrumcpwPnl::mapDialogRect(const GvRectangle& dialogRect) {
  return qdr::DialogUnits::toPixels(dialogRect);
}

bool QdrumcpwPnl::zemgInit(GvEvent&) {
  // Without a row the array keeps its contents, which are zeros on a new page.
  if (!row) return true;
  values = {row->get_UpdateFreq(), row->get_JoinFreq(), row->get_WhereClauseFreq(),
            row->get_RangePredicatesFreq(), row->get_SortingFreq()};
  return true;
}

// Writes the array, not the spin buttons, so a changed spin button reaches the row only once
// queryControls has copied it.
bool QdrumcpwPnl::zemgSave(GvEvent&) {
  if (!row) return true;
  row->set_UpdateFreq(values[update]);
  row->set_JoinFreq(values[join]);
  row->set_WhereClauseFreq(values[whereClause]);
  row->set_RangePredicatesFreq(values[rangePredicates]);
  row->set_SortingFreq(values[sorting]);
  return true;
}

bool QdrumcpwPnl::zemgSetPDO(GvEvent& event) {
  // Leaves the array as it was; the new row's frequencies arrive with the next zemgInit.
  row = event.pointer1<QdrumtccObject>();
  return true;
}

long QdrumcpwPnl::indexOfItem(const GvString& itemText) {
  // Any non-digit marks the unset item, so its translated text need not be compared: "7" gives 7,
  // while a worded text gives 11.
  if (itemText.isEmpty()) return unsetIndex;
  for (char c : itemText.str())
    if (c < '0' || c > '9') return unsetIndex;
  return static_cast<long>(itemText.asInt());
}

void QdrumcpwPnl::showCategory(Frequency which, long index) {
  categories[which]->setText(GvResourceLibrary::text(categoryText(index)));
}

bool QdrumcpwPnl::setControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  for (int line = 0; line < frequencies; ++line) {
    // Control id 0 means all five lines; 122, for example, refreshes just the where clause line.
    if (control != 0 && control != spinIds[line]) continue;
    // A frequency beyond the scale shows at its top.
    long index = values[line] < 0 ? unsetIndex : std::min<long>(values[line], highest);
    // A stored 14 selects item 10, and queryControls then reads back 10; a stored -1 selects item
    // 11.
    spins[line]->setCurrent(index);
    showCategory(static_cast<Frequency>(line), index);
  }
  return false;
}

bool QdrumcpwPnl::queryControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  for (int line = 0; line < frequencies; ++line) {
    if (control != 0 && control != spinIds[line]) continue;
    long index = indexOfItem(spins[line]->text());
    values[line] = index == unsetIndex ? -1 : static_cast<int>(index);
  }
  return true;
}

// Refreshes just the category beside the spun button; the array stays unchanged until
// queryControls runs.
bool QdrumcpwPnl::spinEnded(GvControlEvent& event) {
  for (int line = 0; line < frequencies; ++line) {
    if (event.controlId() == spinIds[line])
      showCategory(static_cast<Frequency>(line), indexOfItem(spins[line]->text()));
  }
  return true;
}

bool QdrumcpwPnl::validateControls(GvEvent& event) {
  std::vector<const YvEntryField*> fields;
  for (const auto& category : categories) fields.push_back(category.get());
  return qdr::PageCheck::answerFirstInvalid(event, fields);
}

bool QdrumcpwPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

bool QdrumcpwPnl::edit(GvControlEvent&) {
  return false;
}
