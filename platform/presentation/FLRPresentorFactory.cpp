/*
 * Loads a module at run time and builds objects of its classes without linking to it. A class name
 * is turned into the mangled name of its constructor, the address is looked up in the module, and
 * the constructor is called on storage allocated here. The mangling and the plain-function call of
 * a constructor both rely on the Itanium C++ ABI.
 */
#include "qdrum/presentation/FLRPresentorFactory.h"

#include <dlfcn.h>

#include <new>
#include <utility>

#include "qdrum/gavel/GvException.h"
#include "qdrum/presentation/FLRPresentor.h"
#include "qdrum/presentation/FLRSettingsWindow.h"

namespace {
bool isIdentifier(const std::string& name) {
  // A leading digit would run into the length that sourceName puts in front of the name.
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char c : name) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!letter) return false;
  }
  return true;
}

std::string sourceName(const std::string& name) {
  if (!isIdentifier(name)) throw GvInvalidRequest("Not a class or member name: " + name);
  return std::to_string(name.size()) + name;
}

// Frees the storage of an object whose constructor did not complete.
struct Storage {
  void* memory;
  ~Storage() {
    if (memory) ::operator delete(memory);
  }
};
}  // namespace

FLRPresentorFactory::FLRPresentorFactory(const std::string& modulePath) : path_(modulePath) {
  // RTLD_NOW resolves the module's functions at load, so an unresolved one fails here and not in a
  // later call. RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
  module_ = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module_) {
    const char* reason = dlerror();
    // dlerror may return null, which must not reach std::string.
    throw GvException("Cannot load the module " + modulePath + (reason ? ": " + std::string(reason) : ""));
  }
}

FLRPresentorFactory::~FLRPresentorFactory() {
  unload();
}

void FLRPresentorFactory::unload() {
  if (!module_) return;
  dlclose(module_);
  // Makes a second unload, or the destructor after one, do nothing, and makes symbol refuse
  // further lookups.
  module_ = nullptr;
}

std::string FLRPresentorFactory::memberSymbol(const std::string& className, const std::string& member,
                                              const std::string& parameterCodes) {
  // Class "KData", member "save" and codes "v" give "_ZN5KData4saveEv".
  return "_ZN" + sourceName(className) + sourceName(member) + "E" + parameterCodes;
}

std::string FLRPresentorFactory::constructorSymbol(const std::string& className,
                                                   const std::string& parameterCodes) {
  // The complete-object constructor.
  return "_ZN" + sourceName(className) + "C1E" + parameterCodes;
}

void* FLRPresentorFactory::symbol(const std::string& mangledName) const {
  if (!module_) throw GvInvalidRequest("The module " + path_ + " is not loaded");
  dlerror();
  void* found = dlsym(module_, mangledName.c_str());
  if (!found) throw GvException("The module " + path_ + " exports no " + mangledName);
  return found;
}

void* FLRPresentorFactory::allocateFor(const std::string& className, std::size_t size) const {
  // Catches only sizes below the base class; the caller must pass the full size of the derived
  // class, or its constructor writes past the storage.
  if (size < sizeof(FLRPresentor)) throw GvInvalidRequest("Too small for a presentor: " + className);
  return ::operator new(size);
}

FLRPresentor* FLRPresentorFactory::createPresentor(const std::string& className, std::size_t size,
                                                   void* model, GvBoolean flag, int releaseCode) {
  using Constructor = void (*)(void* self, void* model, GvBoolean flag, int releaseCode);
  // The lookup precedes the allocation, so a missing constructor throws with nothing to free. The
  // codes must match the parameter types of Constructor, since the cast checks nothing.
  auto construct = reinterpret_cast<Constructor>(symbol(constructorSymbol(className, "Pvbi")));
  Storage storage{allocateFor(className, size)};
  construct(storage.memory, model, flag, releaseCode);
  // The exchange empties storage, so its destructor leaves the finished object alone. The cast
  // from void* adjusts no address, which is why FLRPresentor must lie at the object's start.
  return static_cast<FLRPresentor*>(std::exchange(storage.memory, nullptr));
}

FLRPresentor* FLRPresentorFactory::createPresentor(const std::string& className, std::size_t size,
                                                   GvBoolean flag, int releaseCode) {
  using Constructor = void (*)(void* self, GvBoolean flag, int releaseCode);
  auto construct = reinterpret_cast<Constructor>(symbol(constructorSymbol(className, "bi")));
  Storage storage{allocateFor(className, size)};
  construct(storage.memory, flag, releaseCode);
  return static_cast<FLRPresentor*>(std::exchange(storage.memory, nullptr));
}

void FLRPresentorFactory::openSettings(YvHalvernObject* object, YvHalvernObject*, const void*) {
  if (!object) throw GvInvalidRequest("No object to open the settings of");
  FLRSettingsWindow::open(object);
}
