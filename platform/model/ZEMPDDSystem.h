#pragma once
// The process-wide physical-design system: the version new model objects are made in, the repository
// defaults for a new table, and the delete log bound to the active designer's table.

#include <vector>

#include "qdrum/gavel/GvString.h"

class YvHalvernObject;

// What the delete log shows: the object it is bound to (null when free) and the deletions made while
// it was bound there (while free: those made while no log was bound), which only a store of that
// object performs.
struct ZEMDeleteLog {
  YvHalvernObject* boundObject = nullptr;
  std::vector<YvHalvernObject*> pendingDeletions;
};

class ZEMPDDSystem {
 public:
  // From the parts of a repository version string; refuses malformed parts (GvInvalidRequest).
  static void initialize(const GvString& family, const GvString& release, const GvString& workarea);
  // The version text new objects get: the initialised one, else "QDR:R1:MAIN".
  static GvString getDefaultVersion();

  // Repository defaults for a new table.
  static GvString get_vantrelTolvarSystem();
  static GvString get_vantrelTolvarCollection();
  static GvString get_repVariation();
  static GvString get_repRevision();
  static GvString get_repComponent();
  static void set_vantrelTolvarSystem(const GvString& name);
  static void set_vantrelTolvarCollection(const GvString& name);
  static void set_repVariation(const GvString& variation);
  static void set_repRevision(const GvString& revision);
  static void set_repComponent(const GvString& component);

  // Binds the delete log to a repository object (replacing an earlier binding). Throws GvException
  // when the log refuses, GvInvalidRequest for a null object.
  static void set_deleteLog(YvHalvernObject* object);
  static void free_deleteLog();
  static ZEMDeleteLog get_deleteLog();
  // Test hook: while on, every set_deleteLog refuses.
  static void refuseDeleteLog(bool refuse);
  static int deleteLogBindings();  // successful set_deleteLog calls since the last reset

  static void reset();

  static constexpr const char* kBuiltInVersion = "QDR:R1:MAIN";
};
