#include "framework/ZEMGRepositoryPageData.h"

#include "model/ZEMAuthorizationID.h"
#include "model/ZEMRDBSystem.h"

ZEMGRepositoryPageData::ZEMGRepositoryPageData() = default;
ZEMGRepositoryPageData::~ZEMGRepositoryPageData() = default;

void ZEMGRepositoryPageData::setRDBSystem(ZEMRDBSystem* system) {
  rdbSystem_.reset(system);
}

void ZEMGRepositoryPageData::setAuthorizationID(ZEMAuthorizationID* authorizationId) {
  authorizationId_.reset(authorizationId);
}
