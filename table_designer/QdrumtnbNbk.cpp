/*
 * Builds the notebook's pages from one static table and routes events between the frame, the
 * notebook and those pages. Creation stores each page's handle in the member its entry points to,
 * then sends init and set-controls so that the pages receive their data. Init and table changes go
 * to all pages, while column, partition, system name and adviser events go to the pages picked in
 * their handlers. The table pointer is borrowed and is replaced by the set-PDO event; each init
 * builds its record from that pointer, so a new table must be set before the next init.
 */
#include "qdrum/table_designer/QdrumtnbNbk.h"

#include "qdrum/framework/QdrumxpgPnl.h"
#include "qdrum/framework/ZEMGRepositoryPageData.h"
#include "qdrum/gavel/GvFont.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/key_pages/QdrumtchPnl.h"
#include "qdrum/key_pages/QdrumtppPnl.h"
#include "qdrum/key_pages/QdrumtpsPnl.h"
#include "qdrum/key_pages/QdrumtpuPnl.h"
#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMYvUserObjectName.h"
#include "qdrum/presentation/YvFrameWindow.h"
#include "qdrum/storage_pages/QdrumtpbPnl.h"
#include "qdrum/storage_pages/QdrumtpdPnl.h"
#include "qdrum/storage_pages/QdrumtpfPnl.h"
#include "qdrum/storage_pages/QdrumtpiPnl.h"
#include "qdrum/storage_pages/QdrumtpoPnl.h"
#include "qdrum/storage_pages/QdrumtprPnl.h"
#include "qdrum/storage_pages/QdrumtptPnl.h"
#include "qdrum/storage_pages/QdrumtpwPnl.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "qdrum/table_designer/shared/Relay.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

// One page of the notebook: where its handle is kept, its tab text and help panel, what it is created
// with. Pages of the designer that are not in this library yet have no entry.
struct QdrumtnbNbk::PageEntry {
  // A pointer to member, not a handle: the entries are static and shared by all notebooks, and
  // createPages applies them to its own object with this->*.
  GvPageHandle QdrumtnbNbk::*handle;
  unsigned long tabText;
  unsigned long helpPanel;
  // True hands the page the presentor, false the table. Both travel as void*, so the compiler does
  // not notice a wrong value here.
  bool presentorData;
  bool constraintsOnly;  // only for the target versions that know check constraints
  PageMaker asPage;
};

// createPages adds the pages in the order of these entries, so moving an entry moves its page.
const QdrumtnbNbk::PageEntry* QdrumtnbNbk::pageTable(std::size_t& count) {
  static const PageEntry entries[] = {
      {&QdrumtnbNbk::columnsPageHandle, TableDesignerTexts::columnsTab, columnsHelp, true, false,
       &makePage<QdrumtpcPnl>},
      {&QdrumtnbNbk::primaryKeyPageHandle, TableDesignerTexts::primaryKeyTab, primaryKeyHelp, false, false,
       &makePage<QdrumtppPnl>},
      {&QdrumtnbNbk::uniqueKeysPageHandle, TableDesignerTexts::uniqueKeysTab, uniqueKeysHelp, false, false,
       &makePage<QdrumtpuPnl>},
      {&QdrumtnbNbk::foreignKeysPageHandle, TableDesignerTexts::foreignKeysTab, foreignKeysHelp, true, false,
       &makePage<QdrumtpsPnl>},
      {&QdrumtnbNbk::checkConstraintsPageHandle, TableDesignerTexts::checkConstraintsTab,
       checkConstraintsHelp, false, true, &makePage<QdrumtchPnl>},
      {&QdrumtnbNbk::tableSpacePageHandle, TableDesignerTexts::tableSpaceTab, tableSpaceHelp, false, false,
       &makePage<QdrumtptPnl>},
      {&QdrumtnbNbk::optionsPageHandle, TableDesignerTexts::optionsTab, optionsHelp, true, false,
       &makePage<QdrumtpoPnl>},
      {&QdrumtnbNbk::partitionsPageHandle, TableDesignerTexts::partitionsTab, partitionsHelp, false, false,
       &makePage<QdrumtprPnl>},
      {&QdrumtnbNbk::indexesPageHandle, TableDesignerTexts::indexesTab, indexesHelp, true, false,
       &makePage<QdrumtpiPnl>},
      {&QdrumtnbNbk::dataLoadPageHandle, TableDesignerTexts::dataLoadTab, dataLoadHelp, false, false,
       &makePage<QdrumtpdPnl>},
      {&QdrumtnbNbk::workloadPageHandle, TableDesignerTexts::workloadTab, workloadHelp, true, false,
       &makePage<QdrumtpwPnl>},
      {&QdrumtnbNbk::statisticsPageHandle, TableDesignerTexts::statisticsTab, statisticsHelp, false, false,
       &makePage<QdrumtpbPnl>},
      {&QdrumtnbNbk::physicalDesignsPageHandle, TableDesignerTexts::physicalDesignsTab, physicalDesignsHelp,
       true, false, &makePage<QdrumtpfPnl>},
      {&QdrumtnbNbk::generalPageHandle_, TableDesignerTexts::generalTab, generalHelp, true, false,
       &makePage<QdrumxpgPnl>},
  };
  // The returned pointer no longer carries the array's length, so the count goes out beside it and
  // follows the entries when one is added.
  count = std::size(entries);
  return entries;
}

QdrumtnbNbk::QdrumtnbNbk(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* frame,
                         void* presentorData)
    : qdr::DesignerNbk(notebookId, parent, owner, rect, frame),
      presentor(static_cast<QdrumtPresentor*>(presentorData)) {
  QDR_TRACE("QdrumtnbNbk::QdrumtnbNbk(GvWindow*,GvWindow*,const GvRectangle&,GvWindow*,void*)");
  // The table and the version must be known before createPages, which passes the table to pages
  // and picks pages by version.
  table_ = QdrumtPresentor::tableOf(presentor);
  versionCode = QdrumtPresentor::versionOf(presentor);
  // Although virtual, this call runs this class's createPages: during construction an override in
  // a derived class is not reached yet.
  createPages();
  sizeTabs();
  GvSize size = minimumSize();
  GvFont font = GvFont::ofWindow(this);
  long tabHeight = font.characterHeight() + 2 * font.verticalSpacing();
  // The height is at least 15 tab heights and a larger minimum is kept. With a character height of
  // 16 and a spacing of 2, one tab takes 20 and the notebook at least 300.
  size.height = std::max(size.height, 15 * tabHeight);
  sizeTo(size);
  setMinimumSize(size);
}

// Defined here because the header only forward-declares ZEMGRepositoryPageData, and deleting the
// held record needs the complete type.
QdrumtnbNbk::~QdrumtnbNbk() {
  QDR_TRACE("QdrumtnbNbk::~QdrumtnbNbk()");
}

void QdrumtnbNbk::createPages() {
  QDR_TRACE("QdrumtnbNbk::createPages()");
  generalPageFirst = 0;
  std::size_t count = 0;
  const PageEntry* entries = pageTable(count);
  for (std::size_t i = 0; i < count; ++i) {
    const PageEntry& entry = entries[i];
    // Versions 258 and 259 get the check constraints page; for another version, such as 0, the
    // entry is skipped and its handle stays 0.
    if (entry.constraintsOnly && versionCode != 258 && versionCode != 259) continue;
    // Both sides are cast because the two pointer types have no common type for the conditional
    // operator.
    void* data = entry.presentorData ? static_cast<void*>(presentor) : static_cast<void*>(table_);
    GvWindow* page = addDesignerPage(this->*entry.handle, entry.tabText, entry.helpPanel, entry.asPage, data);
    // The cast holds because the entry with this handle makes a QdrumxpgPnl; the two must be
    // changed together.
    if (entry.handle == &QdrumtnbNbk::generalPageHandle_) generalPage = static_cast<QdrumxpgPnl*>(page);
  }
  if (generalPage) generalPage->sendEvent(ZEMGEventId::generalPageCreated, 0, 0);
  // Init comes before set-controls, so the pages have their record when they are told to fill
  // their controls.
  sendEvent(ZEMGEventId::zemgInit, 0, 0);
  sendEvent(KStandardEventId::setControls, 0, 0);
  // Without a table the person has to name a new one first, so the general page is turned up and
  // the flag tells the window's invoke to put the focus there. With a table the flag stays 0.
  if (!table_ && generalPageHandle_) {
    turnToPage(generalPageHandle_);
    generalPageFirst = 1;
  }
}

QdrumtnbNbk* QdrumtnbNbk::invoke(GvWindow* owner, void* presentor) {
  QDR_TRACE("QdrumtnbNbk::invoke(GvWindow*,void*)");
  // The frame is made from the resource of the designer's help title.
  return qdr::NotebookSupport::inOwnFrame<QdrumtnbNbk>(TableDesignerTexts::helpTitle, owner, presentor);
}

// The window goes on with a save only when this returns 1.
int QdrumtnbNbk::accept() {
  return qdr::PageCheck::acceptNotebook(*this);
}

int QdrumtnbNbk::accept(GvPageHandle page) {
  return qdr::PageCheck::acceptNotebookPage(*this, page);
}

// The name is selected as a whole, so typing replaces it. Nothing happens when there is no general
// page.
void QdrumtnbNbk::setFocustoGeneralPage() {
  if (!generalPage) return;
  generalPage->setFocus();
  YvEntryField* name = generalPage->getEdtQDRUMXPG_ENTRY_NAME();
  name->setFocus();
  name->selectAll();
}

// ---- designer events ----

bool QdrumtnbNbk::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtnbNbk::zemgInit(GvEvent&)");
  auto data = std::make_unique<ZEMGRepositoryPageData>();
  fillRepositoryData(*data);
  data->firstFlag = 0;
  data->secondFlag = 0;
  GvEvent init(ZEMGEventId::zemgInit, gvParam(data.get()), 0);
  // The record of the previous init goes only once every page holds the new one.
  std::unique_ptr<ZEMGRepositoryPageData> previous = std::move(repositoryData_);
  // Moving the pointer leaves the record at its address, so the event made above still points to
  // it.
  repositoryData_ = std::move(data);
  qdr::Relay::toAllPages(*this, init);
  return true;
}

// Without a usable table the record gets the system's defaults and the text for a new name, and no
// system or authorization object is set. Otherwise everything is read from the table.
void QdrumtnbNbk::fillRepositoryData(ZEMGRepositoryPageData& data) const {
  if (!table_ || table_->isNull()) {
    data.rdbSystemName = ZEMPDDSystem::get_vantrelTolvarSystem();
    data.collectionName = ZEMPDDSystem::get_vantrelTolvarCollection();
    data.name = GvResourceLibrary::text(DesignerTexts::newName);
    data.variation = ZEMPDDSystem::get_repVariation();
    data.revision = ZEMPDDSystem::get_repRevision();
    data.component = ZEMPDDSystem::get_repComponent();
    return;
  }
  auto authorizationId = std::make_unique<ZEMAuthorizationID>();
  table_->get_AuthID(*authorizationId);
  auto system = std::make_unique<ZEMRDBSystem>();
  authorizationId->get_RDBSystem(*system);
  data.rdbSystemName = system->get_FullName();
  data.collectionName = authorizationId->get_FullName();
  // The names are read before this step because release() leaves the local pointers null; from
  // here the record holds both objects.
  data.setRDBSystem(system.release());
  data.setAuthorizationID(authorizationId.release());
  ZEMYvUserObjectName name(table_->get_FullName());
  data.name = table_->get_Name();
  data.variation = name.get_Variation();
  data.revision = name.get_Revision();
  data.component = table_->get_Component();
  data.annotation = table_->get_AnnotationText();
  data.lastUpdate = table_->get_LastUpdate();
}

// Parameter 2 tells the direction: 0 comes from a page, 1 from the window. An event from the
// window is not relayed back to it and starts no init.
bool QdrumtnbNbk::zemgSetPDO(GvEvent& event) {
  QDR_TRACE("QdrumtnbNbk::zemgSetPDO(GvEvent&)");
  // A null table is allowed, as after a delete; the next init then uses the defaults.
  table_ = event.pointer1<ZEMTable>();
  bool fromPage = event.parameter2() == 0;
  // The frame comes first so that it has taken over the new table before the pages work with it.
  if (fromPage) qdr::Relay::relay(frameWindowOfNotebook(), event);
  qdr::Relay::toAllPages(*this, event);
  if (fromPage) sendEvent(ZEMGEventId::zemgInit, 0, 0);
  return true;
}

bool QdrumtnbNbk::zemgNameForCreation(GvEvent& event) {
  QDR_TRACE("QdrumtnbNbk::zemgNameForCreation(GvEvent&)");
  accept();
  // The frame creates or renames its table from the page data in parameter 1 and notes a refusal
  // itself.
  qdr::Relay::relay(frameWindowOfNotebook(), event);
  return true;
}

bool QdrumtnbNbk::zemgGetNameForCreation(GvEvent&) {
  if (generalPage) generalPage->sendEvent(ZEMGEventId::zemgGetNameForCreation, 0, 0);
  return true;
}

bool QdrumtnbNbk::zemgShowHelp(GvEvent&) {
  return true;
}

// The indexes page is told of a new column name, but not of the column data sent by
// zemgSetColumnData.
bool QdrumtnbNbk::zemgColumnNameChanged(GvEvent& event) {
  qdr::Relay::toPages(*this, event,
                      {primaryKeyPageHandle, uniqueKeysPageHandle, foreignKeysPageHandle, indexesPageHandle,
                       partitionsPageHandle});
  return true;
}

bool QdrumtnbNbk::zemgColumnNullsChanged(GvEvent& event) {
  qdr::Relay::toPages(*this, event, {primaryKeyPageHandle, uniqueKeysPageHandle});
  return true;
}

bool QdrumtnbNbk::zemgSetColumnData(GvEvent& event) {
  qdr::Relay::toPages(
      *this, event,
      {primaryKeyPageHandle, uniqueKeysPageHandle, foreignKeysPageHandle, partitionsPageHandle});
  return true;
}

// The same event object is passed on with its own id, so the pages can tell a changed column from
// set column data.
bool QdrumtnbNbk::zemgChangedColumn(GvEvent& event) {
  return zemgSetColumnData(event);
}

bool QdrumtnbNbk::zemgSetPartition(GvEvent& event) {
  qdr::Relay::toPages(*this, event, {dataLoadPageHandle, workloadPageHandle});
  return true;
}

// Adding, removing and changing a range reach the same two pages as setting a partition, each
// under its own event id.
bool QdrumtnbNbk::zemgAddPartition(GvEvent& event) {
  return zemgSetPartition(event);
}
bool QdrumtnbNbk::zemgRemovePartition(GvEvent& event) {
  return zemgSetPartition(event);
}
bool QdrumtnbNbk::zemgChangedRange(GvEvent& event) {
  return zemgSetPartition(event);
}

bool QdrumtnbNbk::zemgGetSystemName(GvEvent& event) {
  qdr::Relay::toPages(*this, event, {generalPageHandle_});
  return true;
}

bool QdrumtnbNbk::zemgUpdateSystemUseCount(GvEvent& event) {
  return zemgGetSystemName(event);
}

// The text in parameter 2 chooses the page by exact comparison: "Foreign key" leads to the foreign
// keys page. A null or different text leaves the handle at 0, the value that stands for no page.
bool QdrumtnbNbk::zemgSetAdviserData(GvEvent& event) {
  const GvString* kind = event.pointer2<GvString>();
  GvPageHandle page = 0;
  if (kind && *kind == "Primary key")
    page = primaryKeyPageHandle;
  else if (kind && *kind == "Foreign key")
    page = foreignKeysPageHandle;
  else if (kind && *kind == "Table space")
    page = tableSpacePageHandle;
  qdr::Relay::toPages(*this, event, {page});
  return true;
}
