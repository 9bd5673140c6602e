/*
 * Keeps one process-wide state record behind static methods: the default version text, the
 * defaults for new tables and the delete-log binding. The binding is a raw pointer paired with the
 * serial of its repository, and it counts as bound while that serial matches the current
 * repository's. set_deleteLog frees the earlier binding before it records the new one. The reset
 * is registered with GvReset during static initialisation and puts the initial values back.
 */
#include "qdrum/model/ZEMPDDSystem.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvReset.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/repository/YvVersionString.h"

namespace {
struct SystemState {
  GvString version = ZEMPDDSystem::kBuiltInVersion;
  GvString system = "DEFAULTSYS";
  GvString collection = "DEFAULTCOLL";
  GvString variation;
  GvString revision;
  GvString component;
  YvHalvernObject* bound = nullptr;
  unsigned long boundRepository = 0;  // serial of the repository the bound object lives in
  bool refuse = false;
  int bindings = 0;
};

SystemState& state() {
  // Built on first use, so static initialisers elsewhere can call these methods before this file's
  // own statics are ready.
  static SystemState s;
  return s;
}
}  // namespace

void ZEMPDDSystem::initialize(const GvString& family, const GvString& release, const GvString& workarea) {
  // The parts are parsed before the assignment, so malformed ones throw and the earlier version
  // text stays.
  state().version = YvVersionString(family, release, workarea).asString();
}

GvString ZEMPDDSystem::getDefaultVersion() {
  return state().version;
}

GvString ZEMPDDSystem::get_vantrelTolvarSystem() {
  return state().system;
}
GvString ZEMPDDSystem::get_vantrelTolvarCollection() {
  return state().collection;
}
GvString ZEMPDDSystem::get_repVariation() {
  return state().variation;
}
GvString ZEMPDDSystem::get_repRevision() {
  return state().revision;
}
GvString ZEMPDDSystem::get_repComponent() {
  return state().component;
}
void ZEMPDDSystem::set_vantrelTolvarSystem(const GvString& name) {
  state().system = name;
}
void ZEMPDDSystem::set_vantrelTolvarCollection(const GvString& name) {
  state().collection = name;
}
void ZEMPDDSystem::set_repVariation(const GvString& variation) {
  state().variation = variation;
}
void ZEMPDDSystem::set_repRevision(const GvString& revision) {
  state().revision = revision;
}
void ZEMPDDSystem::set_repComponent(const GvString& component) {
  state().component = component;
}

void ZEMPDDSystem::set_deleteLog(YvHalvernObject* object) {
  if (!object) throw GvInvalidRequest("The delete log needs a repository object");
  // Both refusals come before free_deleteLog, so a failed call leaves the earlier binding in place
  // and the count unchanged.
  if (state().refuse) throw GvException("The delete log refused the binding");
  free_deleteLog();
  state().bound = object;
  state().boundRepository = object->repository().serial();
  // Deletions from now on belong to this object's designer; only its store performs them.
  object->repository().bindDeleteLog(object);
  ++state().bindings;
}

void ZEMPDDSystem::free_deleteLog() {
  // An object of a repository that has since been replaced is gone, and so is its binding.
  YvRepository& repository = YvRepository::current();
  if (state().bound && state().boundRepository == repository.serial()) repository.bindDeleteLog(nullptr);
  state().bound = nullptr;
  state().boundRepository = 0;
}

ZEMDeleteLog ZEMPDDSystem::get_deleteLog() {
  ZEMDeleteLog log;
  YvRepository& repository = YvRepository::current();
  // A binding from a replaced repository is not reported: boundObject stays null, and the query
  // below then asks for the deletions made with no log bound.
  if (state().bound && state().boundRepository == repository.serial()) log.boundObject = state().bound;
  log.pendingDeletions = repository.pendingDeletions(log.boundObject);
  return log;
}

void ZEMPDDSystem::refuseDeleteLog(bool refuse) {
  state().refuse = refuse;
}

int ZEMPDDSystem::deleteLogBindings() {
  return state().bindings;
}

void ZEMPDDSystem::reset() {
  // Has to come before the state is overwritten. Afterwards the bound object is forgotten, and the
  // repository would keep a binding that nothing here could release.
  free_deleteLog();
  state() = SystemState();
}

namespace {
const GvReset::Registration registration(&ZEMPDDSystem::reset);
}  // namespace
