/*
 * Replaces the owned objects through unique_ptr, which deletes the one held before; the destructor
 * is defined here because deleting them needs their complete types.
 */
#include "qdrum/framework/ZEMGRepositoryPageData.h"

#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMRDBSystem.h"

ZEMGRepositoryPageData::ZEMGRepositoryPageData() = default;
ZEMGRepositoryPageData::~ZEMGRepositoryPageData() = default;

void ZEMGRepositoryPageData::setRDBSystem(ZEMRDBSystem* system) {
  rdbSystem_.reset(system);
}

void ZEMGRepositoryPageData::setAuthorizationID(ZEMAuthorizationID* authorizationId) {
  authorizationId_.reset(authorizationId);
}
