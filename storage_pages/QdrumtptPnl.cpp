/*
 * Runs a page that holds a table's place as two repository handles, table space and database, with
 * the name shown for each. zemgInit loads them from the table, setControls copies the names to the
 * entries, and a search result or an adviser's proposal replaces handle, name and entry text
 * together. A search starts in command, passes through searchObject to a dialog and comes back in
 * getRepSearchResults, which hands the object to tablespaceChosen or databaseChosen. zemgSave
 * works from the handles, not from the entry texts, and compares full names before it writes to
 * the table.
 */
#include "qdrum/storage_pages/QdrumtptPnl.h"

#include "qdrum/framework/QdrumxUtil.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/HVOpenProgressIndicator.h"
#include "qdrum/services/YvRepositoryQuery.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/services/ZEMTTTProp.h"
#include "qdrum/services/popOrSearchData.h"
#include "qdrum/storage_pages/resources/TablePropertiesTexts.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
constexpr std::size_t nameLimit = 255;
constexpr const char* tablespaceClass = "HalvernTRDTablespace";
constexpr const char* databaseClass = "HalvernTRDDatabase";
constexpr const char* nameFormat = "%:%:%:%:%<%:%>";

// Id 0 addresses all controls at once: names(0, 102) and names(102, 102) are true, names(107, 102)
// is false.
bool names(unsigned long id, unsigned long control) {
  return id == 0 || id == control;
}

// The search for the objects of a class whose name is like the person's pattern, on one system.
GvString searchQuery(const GvString& objectClass, const GvString& systemName) {
  // The two classes differ in their name attribute and in how the system is matched: databases
  // through the system's wbName, table spaces through relationalSystem itself. Both are compared
  // with the same quoted system name.
  bool forDatabases = objectClass == databaseClass;
  GvString nameAttribute = forDatabases ? "VantrelTolvarDatabaseName" : "VantrelTolvarTablespace";
  GvString systemAttribute = forDatabases ? "obj.relationalSystem..wbName" : "obj.relationalSystem";
  return "SELECT obj FROM " + objectClass + " obj WHERE obj." + nameAttribute + " LIKE '" +
         YvSearchRepositoryDialog::placeholder + "' AND " + systemAttribute + " = " +
         YvRepositoryQuery::quoted(systemName) + ";";
}
}  // namespace

QdrumtptPnl* QdrumtptPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtptPnl>(notebook, handle, data);
}

// Members are initialised in the order the header declares them, so the two button sets must stay
// declared ahead of the push buttons that take them as parent.
QdrumtptPnl::QdrumtptPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      invokerHandle(invoker ? invoker->handle() : 0),
      table(static_cast<ZEMTable*>(data)),
      tablespaceButtons(QDRUMTPT_SET_TABLESPACE, this, this),
      databaseButtons(QDRUMTPT_SET_DATABASE, this, this),
      headingText(QDRUMTPT_TEXT_HEADING, this, this),
      tablespaceText(QDRUMTPT_TEXT_TABLESPACE, this, this),
      tablespaceEntry(QDRUMTPT_ENTRY_TABLESPACE, this, this),
      openTablespaceButton(QDRUMTPT_PUSH_OPEN_TABLESPACE, &tablespaceButtons, this),
      searchTablespaceButton(QDRUMTPT_PUSH_SEARCH_TABLESPACE, &tablespaceButtons, this),
      databaseText(QDRUMTPT_TEXT_DATABASE, this, this),
      databaseEntry(QDRUMTPT_ENTRY_DATABASE, this, this),
      openDatabaseButton(QDRUMTPT_PUSH_OPEN_DATABASE, &databaseButtons, this),
      searchDatabaseButton(QDRUMTPT_PUSH_SEARCH_DATABASE, &databaseButtons, this) {
  QDR_TRACE("QdrumtptPnl::QdrumtptPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  YvSearchResultsHandler::handleEventsFor(this);
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  YvNoCharactersAllowed::handleEventsFor(&tablespaceEntry);
  YvNoCharactersAllowed::handleEventsFor(&databaseEntry);
}

QdrumtptPnl::~QdrumtptPnl() {
  QDR_TRACE("QdrumtptPnl::~QdrumtptPnl()");
}

void QdrumtptPnl::setupControls() {
  tablespaceEntry.setLimit(nameLimit);
  databaseEntry.setLimit(nameLimit);
  headingText.setText(GvResourceLibrary::text(TablePropertiesTexts::whereTableLies));
  tablespaceText.setText(GvResourceLibrary::text(TablePropertiesTexts::tableSpace));
  databaseText.setText(GvResourceLibrary::text(TablePropertiesTexts::database));
  openTablespaceButton.setText(GvResourceLibrary::text(DesignerTexts::open));
  searchTablespaceButton.setText(GvResourceLibrary::text(ServicesTexts::search));
  openDatabaseButton.setText(GvResourceLibrary::text(DesignerTexts::open));
  searchDatabaseButton.setText(GvResourceLibrary::text(ServicesTexts::search));
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&headingText, 2, 2, 4, 1);
  addToCell(&tablespaceText, 3, 4);
  addToCell(&tablespaceEntry, 5, 4);
  addToCell(&tablespaceButtons, 5, 6);
  addToCell(&databaseText, 3, 9);
  addToCell(&databaseEntry, 5, 9);
  addToCell(&databaseButtons, 5, 11);
  tablespaceButtons.setSpacing({0, 0});
  databaseButtons.setSpacing({0, 0});
  GvSize cell = defaultCell();
  for (unsigned long column : {1ul, 5ul, 6ul}) setColumnWidth(column, cell.width, true);
  for (unsigned long row : {1ul, 11ul}) setRowHeight(row, cell.height, true);
}

int QdrumtptPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

// A pointer alone is not enough: the ZEMTable is itself a handle that can be null. zemgInit and
// zemgSave leave everything as it is when this is false.
bool QdrumtptPnl::hasTable() const {
  return table && !table->isNull();
}

// The invoker is kept as a window handle and looked up for each event, so an event for a window
// that no longer exists is dropped instead of going through a dangling pointer.
void QdrumtptPnl::sendToInvoker(unsigned long eventId, GvParam p1, GvParam p2) {
  if (GvWindow* invoker = GvWindow::windowWithHandle(invokerHandle)) invoker->sendEvent(eventId, p1, p2);
}

// ---- standard events ----

bool QdrumtptPnl::setControls(GvEvent& event) {
  unsigned long id = event.parameter1Low();
  if (names(id, QDRUMTPT_ENTRY_TABLESPACE)) tablespaceEntry.setText(tablespaceName);
  if (names(id, QDRUMTPT_ENTRY_DATABASE)) databaseEntry.setText(databaseName);
  // The buttons depend on the entry texts, so they are refreshed after the texts are set,
  // whichever control the event named.
  setButtons();
  return false;
}

// Refreshes the names only. The handles that zemgSave writes are not touched here, so a changed
// entry text alone would never reach the table.
bool QdrumtptPnl::queryControls(GvEvent& event) {
  unsigned long id = event.parameter1Low();
  if (names(id, QDRUMTPT_ENTRY_TABLESPACE)) tablespaceName = tablespaceEntry.text();
  if (names(id, QDRUMTPT_ENTRY_DATABASE)) databaseName = databaseEntry.text();
  return true;
}

bool QdrumtptPnl::requiredControls(GvEvent&) {
  return false;
}

bool QdrumtptPnl::validateControls(GvEvent&) {
  return false;
}

bool QdrumtptPnl::edit(GvControlEvent&) {
  modified = 1;
  return false;
}

void QdrumtptPnl::setButtons() {
  openDatabaseButton.enable(!databaseEntry.text().isEmpty());
  openTablespaceButton.enable(!tablespaceEntry.text().isEmpty());
}

// ---- designer events ----

bool QdrumtptPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtptPnl::zemgInit(GvEvent&)");
  if (!hasTable()) return true;
  // Handle and name are cleared together before loading, so a table without a table space does not
  // keep the one shown for an earlier table. The entries themselves change only when setControls
  // runs.
  tablespace.reset();
  tablespaceName = GvString();
  if (table->hasTablespace()) {
    tablespace = std::make_unique<ZEMTablespace>();
    if (table->get_Tablespace(*tablespace))
      tablespaceName = tablespace->get_FullName();
    else
      tablespace.reset();  // an empty handle would be saved as the table's table space
  }
  // The database is asked of the table, not of the table space, so a table that has a database but
  // no table space still shows it.
  database.reset();
  databaseName = GvString();
  database = std::make_unique<ZEMDatabase>();
  if (table->get_Database(*database))
    databaseName = database->get_FullName();
  else
    database.reset();
  return true;
}

// Only the table pointer changes here; handles and names still describe the previous table until
// zemgInit loads them again.
bool QdrumtptPnl::zemgSetPDO(GvEvent& event) {
  table = event.pointer1<ZEMTable>();
  return true;
}

bool QdrumtptPnl::zemgSetAdviserData(GvEvent& event) {
  QDR_TRACE("QdrumtptPnl::zemgSetAdviserData(GvEvent&)");
  auto* proposal = event.pointer1<ZEMTTTProp>();
  if (!proposal) return true;
  // The adviser keeps its proposal: the page holds a handle of its own.
  tablespace = std::make_unique<ZEMTablespace>(*proposal->get_selectedtablespace());
  tablespaceName = tablespace->get_FullName();
  tablespaceEntry.setText(tablespaceName);
  // The database held so far is given up even when the proposed table space has none: handle and
  // name then end up empty, so zemgSave writes no database.
  database.reset();
  databaseName = GvString();
  database = std::make_unique<ZEMDatabase>();
  if (tablespace->get_Database(*database)) {
    databaseName = database->get_FullName();
  } else {
    database.reset();
  }
  // The entry shows the database the page now holds, none included.
  databaseEntry.setText(databaseName);
  return true;
}

bool QdrumtptPnl::zemgSave(GvEvent&) {
  QDR_TRACE("QdrumtptPnl::zemgSave(GvEvent&)");
  if (!hasTable()) return true;
  // No handle means no choice to write, not a wish to clear the table's value. With a handle, a
  // missing or null current table space counts as the empty name: a table in A is written when the
  // page holds B and left alone when the page holds A.
  if (tablespace) {
    ZEMTablespace current;
    GvString currentName =
        table->get_Tablespace(current) && !current.isNull() ? current.get_FullName() : GvString();
    if (tablespace->get_FullName() != currentName) table->set_Tablespace(*tablespace);
  }
  if (database) {
    ZEMDatabase current;
    GvString currentName =
        table->get_Database(current) && !current.isNull() ? current.get_FullName() : GvString();
    if (database->get_FullName() != currentName) table->set_Database(*database);
    // Needed only when the page holds no table space, since otherwise the page's own one has just
    // been compared and written. If the table moves from database D1 to D2, a table space in D1 is
    // taken away and one in D2 stays.
    if (!tablespace) dropTablespaceOfAnotherDatabase();
  }
  return true;
}

// A database chosen in place of the table space gave that table space up: the table keeps its table
// space only when it lies in the database it now has.
void QdrumtptPnl::dropTablespaceOfAnotherDatabase() {
  // Requires the page's database to be set, which the caller has checked. A table space that
  // yields no database counts as lying in the empty name, so it is dropped as soon as the page's
  // database has a name.
  ZEMTablespace current;
  if (!table->get_Tablespace(current) || current.isNull()) return;
  ZEMDatabase itsDatabase;
  GvString itsDatabaseName = current.get_Database(itsDatabase) ? itsDatabase.get_FullName() : GvString();
  // An empty handle is how the table is told to have no table space, which is why zemgInit must
  // not keep one by accident.
  if (itsDatabaseName != database->get_FullName()) table->set_Tablespace(ZEMTablespace());
}

// ---- commands ----

bool QdrumtptPnl::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumtptPnl::command(GvCommandEvent&)");
  switch (event.commandId()) {
    case QDRUMTPT_PUSH_SEARCH_TABLESPACE:
      searchObject(tablespaceClass, &tablespaceEntry);
      return true;
    case QDRUMTPT_PUSH_SEARCH_DATABASE:
      searchObject(databaseClass, &databaseEntry);
      return true;
    case QDRUMTPT_PUSH_OPEN_TABLESPACE:
      openObject(tablespace.get());
      return true;
    case QDRUMTPT_PUSH_OPEN_DATABASE:
      openObject(database.get());
      return true;
    default:
      return false;
  }
}

void QdrumtptPnl::searchObject(const GvString& objectClass, YvEntryField* target) {
  QDR_TRACE("QdrumtptPnl::searchObject(GvString&,YvEntryField*)");
  GvString systemName;
  // The invoker writes the name into this local string, so the answer has to be there when
  // sendEvent returns. If the invoker is gone, the string stays empty and the person gets the
  // message below instead of a search.
  sendToInvoker(ZEMGEventId::zemgGetSystemName, gvParam(&systemName), 0);
  if (systemName.isEmpty()) {
    GvTrace::write("no sqlQuery because no system is defined");
    YvMessageBox(HVException("QDR2427E"), this, 0).show();
    return;
  }
  popOrSearchData request;
  request.objectClass = objectClass;
  request.nameFormat = nameFormat;
  request.target = target;
  request.owner = this;
  request.flag = 0;
  request.versionContext = QdrumxUtil::sGetVersionContext(this);
  request.query = searchQuery(objectClass, systemName);
  GvTrace::write("sqlQuery will be: " + request.query);
  // The dialog keeps its own copy of the request and goes with its window.
  auto* dialog = new YvSearchRepositoryDialog(&request);
  dialog->show();
}

void QdrumtptPnl::openObject(const ZEMPhysicalDesignObject* object) {
  // The open buttons are enabled by the entry text, not by the handle, so a missing handle has to
  // be caught here.
  if (!object) return;
  // The indicator goes with its window once started.
  auto* indicator = new HVOpenProgressIndicator(desktopWindow());
  indicator->addObject(object->getCacheObject());
  indicator->start();
}

// ---- search results ----

bool QdrumtptPnl::getRepSearchResults(GvEvent& event) {
  QDR_TRACE("QdrumtptPnl::getRepSearchResults(GvEvent&)");
  auto* chosen = event.pointer1<YvModelCollection>();
  // A search that delivers nothing leaves the page as it is.
  YvHalvernObject* first = chosen ? chosen->first() : nullptr;
  // The entry pointer in the second parameter tells the two searches apart; anything but the
  // table-space entry is taken as a database. Only the first object of the collection is used.
  if (first && event.pointer2<YvEntryField>() == &tablespaceEntry)
    tablespaceChosen(first);
  else if (first)
    databaseChosen(first);
  // Sent for every result event, also when nothing was chosen or the person refused the choice.
  sendToInvoker(ZEMGEventId::zemgUpdateSystemUseCount, 1, 0);
  setButtons();
  return true;
}

void QdrumtptPnl::tablespaceChosen(YvHalvernObject* object) {
  auto chosen = std::make_unique<ZEMTablespace>(object, 0);
  GvString chosenName = chosen->get_FullName();
  auto itsDatabase = std::make_unique<ZEMDatabase>();
  GvString itsDatabaseName;
  // The database is optional: without one the handle is dropped and the name stays empty, and
  // addTablespaceName then clears the page's database.
  if (chosen->get_Database(*itsDatabase))
    itsDatabaseName = itsDatabase->get_FullName();
  else
    itsDatabase.reset();
  if (chosen->get_NoOfPartitions() != 0) {
    // A partitioned table space holds one table; this one may lie there already.
    ZEMPDOList<ZEMTable> tables = chosen->get_Tables();
    for (ZEMTable* other = tables.first(); other; other = tables.next()) {
      // Two handles can stand for the same repository object, so the cache objects are compared,
      // not the handles. Without a table on the page, every table found there counts as another
      // one.
      if (table && other->getCacheObject() == table->getCacheObject()) continue;
      displayWarning_SINGLE_TABLE_FOR_PARTIONED_TSPACE(other->get_FullName(), chosenName);
      return;
    }
  }
  addTablespaceName(itsDatabaseName, chosenName, std::move(itsDatabase), std::move(chosen));
}

// Handles, names and entries change only after the question is settled, so a refusal leaves the
// page exactly as it was. On refusal the two handles passed in are released on return.
int QdrumtptPnl::addTablespaceName(const GvString& chosenDatabaseName, const GvString& chosenTablespaceName,
                                   std::unique_ptr<ZEMDatabase> chosenDatabase,
                                   std::unique_ptr<ZEMTablespace> chosenTablespace) {
  int take = 1;
  // The person is asked only if a database already shown would change. With D1 shown, a table
  // space in D2 or in no database asks; one in D1, or any table space while no database is shown,
  // is taken at once.
  if (!databaseName.isEmpty() && databaseName != chosenDatabaseName)
    take = displayWarning(TablePropertiesTexts::tableSpaceWord, TablePropertiesTexts::databaseWord) ? 1 : 0;
  if (take == 0) return 0;
  tablespace = std::move(chosenTablespace);
  tablespaceName = chosenTablespaceName;
  tablespaceEntry.setText(tablespaceName);
  database = std::move(chosenDatabase);
  databaseName = chosenDatabaseName;
  databaseEntry.setText(databaseName);
  return 1;
}

void QdrumtptPnl::databaseChosen(YvHalvernObject* object) {
  auto chosen = std::make_unique<ZEMDatabase>(object, 1);
  GvString chosenName = chosen->get_FullName();
  // The table space is given up even when it lies in the chosen database; the question is only
  // asked when it does not. In the first case zemgSave finds the table's own table space still
  // fitting and leaves it there.
  if (tablespace) {
    ZEMDatabase itsDatabase;
    GvString itsDatabaseName =
        tablespace->get_Database(itsDatabase) ? itsDatabase.get_FullName() : GvString();
    if (itsDatabaseName != chosenName &&
        !displayWarning(TablePropertiesTexts::databaseWord, TablePropertiesTexts::tableSpaceWord))
      return;
    tablespace.reset();
    tablespaceName = GvString();
    tablespaceEntry.setText(tablespaceName);
  }
  database = std::move(chosen);
  databaseName = chosenName;
  databaseEntry.setText(databaseName);
}

// The inserts are text ids, in the order chosen kind, then the kind that would be replaced.
// Response 1 means go ahead; any other response counts as a refusal.
bool QdrumtptPnl::displayWarning(unsigned long insert1, unsigned long insert2) {
  YvMessageBox box(
      HVException("QDR2314W", {GvResourceLibrary::text(insert1), GvResourceLibrary::text(insert2)}), this, 0);
  box.setTitle(DesignerTexts::tableDesignerTitle);
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(2, false), YvMessageBox::Button());
  box.show();
  return box.response() == 1;
}

bool QdrumtptPnl::displayWarning_SINGLE_TABLE_FOR_PARTIONED_TSPACE(const GvString& tableName,
                                                                   const GvString& tablespaceName_) {
  YvMessageBox box(HVException("QDR2522W", {tableName, tablespaceName_}), this, 0);
  box.setTitle(DesignerTexts::tableDesignerTitle);
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(2, false), YvMessageBox::Button());
  box.show();
  return box.response() == 1;
}
