#pragma once
// The repository identity of a table that the general page shows and edits: relational system,
// collection (authorization ID), name, variation, revision, component, annotation and last update.
// The record owns the relational-system and authorization-ID objects it holds.

#include <memory>

#include "qdrum/gavel/GvString.h"
#include "qdrum/gavel/GvVBase.h"

class ZEMAuthorizationID;
class ZEMRDBSystem;

class ZEMGRepositoryPageData : public virtual GvVBase {
 public:
  ZEMGRepositoryPageData();
  ~ZEMGRepositoryPageData() override;
  ZEMGRepositoryPageData(const ZEMGRepositoryPageData&) = delete;
  ZEMGRepositoryPageData& operator=(const ZEMGRepositoryPageData&) = delete;

  // Takes ownership of either object (null allowed).
  void setRDBSystem(ZEMRDBSystem* system);
  void setAuthorizationID(ZEMAuthorizationID* authorizationId);
  ZEMRDBSystem* rdbSystem() const { return rdbSystem_.get(); }
  ZEMAuthorizationID* authorizationID() const { return authorizationId_.get(); }

  GvString rdbSystemName;
  GvString collectionName;
  int firstFlag = 0;
  GvString name;
  GvString variation;
  GvString revision;
  GvString component;
  int secondFlag = 0;
  GvString annotation;
  GvString lastUpdate;

 private:
  std::unique_ptr<ZEMRDBSystem> rdbSystem_;
  std::unique_ptr<ZEMAuthorizationID> authorizationId_;
};
