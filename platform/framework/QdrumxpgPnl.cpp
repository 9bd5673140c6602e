/*
 * Builds a page of labelled fields and moves text between them and a record that belongs to the
 * notebook. The init event stores the record pointer, setControls copies record to fields, and
 * queryControls copies fields back; both copies do nothing without a record. The deletion and
 * name-request handlers first send queryControls to the page itself, so they work on what is typed
 * and not on what was last loaded. Whether the system and collection fields take input is worked
 * out from the record and a use counter, again after each change of either.
 */
#include "qdrum/framework/QdrumxpgPnl.h"

#include "qdrum/framework/ZEMGRepositoryPageData.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/resources/ServicesTexts.h"

QdrumxpgPnl* QdrumxpgPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  // The notebook is parent and owner at once; zemgGetNameForCreation later sends the record to
  // that owner.
  auto* page = new QdrumxpgPnl(notebook, notebook, data);
  // The page goes with its window, as every notebook page does.
  page->setAutoDeleteObject();
  notebook->setWindow(handle, page);
  return page;
}

QdrumxpgPnl::QdrumxpgPnl(GvWindow* parent, GvWindow* owner, void*)
    : YvMultiCellCanvas(pageId, parent, owner),
      nameLabel_(101, this, this),
      name_(QDRUMXPG_ENTRY_NAME, this, this),
      variationLabel_(103, this, this),
      variation_(QDRUMXPG_ENTRY_VARIATION, this, this),
      revisionLabel_(105, this, this),
      revision_(QDRUMXPG_ENTRY_REVISION, this, this),
      systemLabel_(107, this, this),
      system_(QDRUMXPG_ENTRY_SYSTEM, this, this),
      collectionLabel_(109, this, this),
      collection_(QDRUMXPG_ENTRY_COLLECTION, this, this),
      componentLabel_(111, this, this),
      component_(QDRUMXPG_ENTRY_COMPONENT, this, this),
      annotationLabel_(113, this, this),
      annotation_(QDRUMXPG_MLE_ANNOTATION, this, this),
      lastUpdateLabel_(115, this, this),
      lastUpdate_(QDRUMXPG_TEXT_LASTUPDATE, this, this) {
  struct Row {
    YvStaticText* label;
    unsigned long text;
    GvWindow* field;
  } rows[] = {
      {&nameLabel_, ServicesTexts::nameLabel, &name_},
      {&variationLabel_, ServicesTexts::variationLabel, &variation_},
      {&revisionLabel_, ServicesTexts::revisionLabel, &revision_},
      {&systemLabel_, ServicesTexts::systemLabel, &system_},
      {&collectionLabel_, ServicesTexts::collectionLabel, &collection_},
      {&componentLabel_, ServicesTexts::componentLabel, &component_},
      {&annotationLabel_, ServicesTexts::annotationLabel, &annotation_},
      {&lastUpdateLabel_, ServicesTexts::lastUpdateLabel, &lastUpdate_},
  };
  Batch cells(*this);  // one layout for the cells and sizes below
  unsigned long row = 1;
  // The array order is the order on the page: each entry takes one row, label in column 1 and
  // field in column 2, so the system, fourth in the array, lands in row 4.
  for (const auto& entry : rows) {
    entry.label->setText(GvResourceLibrary::text(entry.text));
    addToCell(entry.label, 1, row, 1, 1);
    addToCell(entry.field, 2, row, 1, 1);
    ++row;
  }
  cells.end();
  nameLabel_.setRequired();
  // The repository's limits on qualifiers and names.
  name_.setLimit(18);
  variation_.setLimit(8);
  revision_.setLimit(8);
  system_.setLimit(18);
  collection_.setLimit(18);
  component_.setLimit(30);
  annotation_.setLimit(254);
  // The page is the handler of its own events, for both handler families it derives from.
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
}

QdrumxpgPnl::~QdrumxpgPnl() = default;

bool QdrumxpgPnl::defaultProcedure(GvEvent& event) {
  // Created by the notebook: nothing more to do here.
  if (event.eventId() == ZEMGEventId::generalPageCreated) return true;
  return YvMultiCellCanvas::defaultProcedure(event);
}

bool QdrumxpgPnl::zemgInit(GvEvent& event) {
  // Replaced even when the event carries no record; a null here turns the later copies into
  // no-ops.
  record_ = event.pointer1<ZEMGRepositoryPageData>();
  // After a deletion the kept text overwrites what the new record brought. lastUpdate is not among
  // the kept fields, so enableQualifiers still judges by the new record whether the table is
  // stored.
  if (record_ && keptIdentity_) {
    record_->rdbSystemName = keptIdentity_->rdbSystemName;
    record_->collectionName = keptIdentity_->collectionName;
    record_->name = keptIdentity_->name;
    record_->variation = keptIdentity_->variation;
    record_->revision = keptIdentity_->revision;
    record_->component = keptIdentity_->component;
    record_->annotation = keptIdentity_->annotation;
  }
  // Good for one init only, used or not, so that a deleted table's identity cannot turn up in a
  // later one.
  keptIdentity_.reset();
  return true;
}

bool QdrumxpgPnl::zemgSetPDO(GvEvent& event) {
  // A table handed over is shown by the init that follows; only a deleted table leaves its identity.
  if (event.pointer1<ZEMTable>() || !record_) return true;
  // The fields go into the record first, because the identity below is copied from the record.
  sendEvent(KStandardEventId::queryControls, 0, 0);
  keptIdentity_.reset(new Identity{record_->rdbSystemName, record_->collectionName, record_->name,
                                   record_->variation, record_->revision, record_->component,
                                   record_->annotation});
  return true;
}

bool QdrumxpgPnl::setControls(GvEvent&) {
  if (!record_) return false;
  name_.setText(record_->name);
  variation_.setText(record_->variation);
  revision_.setText(record_->revision);
  system_.setText(record_->rdbSystemName);
  collection_.setText(record_->collectionName);
  component_.setText(record_->component);
  annotation_.setText(record_->annotation);
  lastUpdate_.setText(record_->lastUpdate);
  // The lock depends on lastUpdate, so it has to be worked out again for each record shown.
  enableQualifiers();
  return false;
}

void QdrumxpgPnl::enableQualifiers() {
  // A stored table keeps its system and collection; a system some page depends on stays as it is.
  bool stored = record_ && !record_->lastUpdate.isEmpty();
  // With an empty lastUpdate and two uses, the system is locked and the collection open; with a
  // lastUpdate both are locked, whatever the count. No record counts as not stored.
  system_.enable(!stored && systemUses_ <= 0);
  collection_.enable(!stored);
}

bool QdrumxpgPnl::queryControls(GvEvent&) {
  if (!record_) return false;
  record_->name = name_.text().stripped();
  record_->variation = variation_.text().stripped();
  record_->revision = revision_.text().stripped();
  record_->rdbSystemName = system_.text().stripped();
  record_->collectionName = collection_.text().stripped();
  // Component and annotation keep their outer blanks, unlike the names above. lastUpdate is
  // display only and is not read back.
  record_->component = component_.text();
  record_->annotation = annotation_.text();
  return true;
}

bool QdrumxpgPnl::zemgGetNameForCreation(GvEvent&) {
  if (!record_) return true;
  sendEvent(KStandardEventId::queryControls, 0, 0);
  // The qualifiers the person named, looked up by exact name; null when the repository has none.
  auto* system = record_->rdbSystemName.isEmpty()
                     ? nullptr
                     : ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(record_->rdbSystemName));
  // The collection is looked up under the full name of the system found, so without a system it
  // stays null even when the person typed a collection.
  ZEMAuthorizationID* collection = nullptr;
  if (system && !record_->collectionName.isEmpty())
    collection = ZEMAuthorizationID::retrieveByFullName(record_->collectionName, system->get_FullName());
  // Both are set even when null, so a name that was not found is passed on as such.
  record_->setRDBSystem(system);
  record_->setAuthorizationID(collection);
  if (GvWindow* notebook = owner())
    notebook->sendEvent(ZEMGEventId::zemgNameForCreation, gvParam(record_), 0);
  return true;
}

bool QdrumxpgPnl::zemgGetSystemName(GvEvent& event) {
  // Reads the field and not the record, so the sender gets what is typed now and the record stays
  // as it was. The answer goes into the sender's own string.
  if (auto* name = event.pointer1<GvString>()) *name = system_.text().stripped();
  return true;
}

bool QdrumxpgPnl::zemgUpdateSystemUseCount(GvEvent& event) {
  // Any nonzero parameter counts one use up, zero one down: after two ups and one down the count
  // is 1 and the system stays locked until another down.
  systemUses_ += event.parameter1() != 0 ? 1 : -1;
  enableQualifiers();
  return true;
}
