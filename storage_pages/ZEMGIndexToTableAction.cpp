#include "qdrum/storage_pages/ZEMGIndexToTableAction.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/presentation/FLRModelNotifier.h"
#include "qdrum/presentation/FLRUserMsgHandler.h"
#include "qdrum/presentation/YvFrameDirectory.h"
#include "qdrum/presentation/YvObjectId.h"

ZEMGIndexToTableAction::ZEMGIndexToTableAction(ZEMGAction::ZEMGActionType type, ZEMTable* table,
                                               ZEMIndex* index)
    : ZEMGAction(type, static_cast<void*>(table)), index_(index) {}

ZEMGIndexToTableAction::~ZEMGIndexToTableAction() = default;

void* ZEMGIndexToTableAction::removeAction() {
  QDR_TRACE("ZEMGIndexToTableAction::removeAction()");
  auto* table = static_cast<ZEMTable*>(get_Target());
  // Deleting the index from the model takes it out of its table's indexes too. An index the index
  // designer removed meanwhile is gone already.
  if (index_->isNull()) return table;
  index_->deleteFromModel();
  YvObjectId id(index_->getCacheObject());
  YvFrameDirectory::current().postEvent(id.asString(), FLRUserMsgHandler::modelObjectDeleted, 0, 0, 0);
  FLRModelNotifier::getNotifierFor(id)->deleteObject(id);
  FLRModelNotifier::releaseNotifierFor(id);
  return table;
}
