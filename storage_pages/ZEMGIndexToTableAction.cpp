#include "storage_pages/ZEMGIndexToTableAction.h"

#include "gavel/GvTrace.h"
#include "model/ZEMIndex.h"
#include "presentation/FLRModelNotifier.h"
#include "presentation/FLRUserMsgHandler.h"
#include "presentation/YvFrameDirectory.h"
#include "presentation/YvObjectId.h"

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
