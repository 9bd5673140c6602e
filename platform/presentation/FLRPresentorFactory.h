#pragma once
// The presentation framework's presentor factory: opens a designer module at run time and makes
// presentors of the classes the module exports, by class name, through the exported constructors.
// The caller knows a class only from its header (its size and its virtual interface); everything else
// it reaches through the module's exported symbols, so it never links the module.
//
// The module stays loaded while the factory lives (or until unload()). Every presentor made here, and
// every window or object of the module, must be gone before the module is unloaded.

#include <cstddef>
#include <string>

#include "qdrum/gavel/GvTypes.h"

class FLRPresentor;
class YvHalvernObject;

class FLRPresentorFactory {
 public:
  // Loads the module; GvException when it cannot be loaded.
  explicit FLRPresentorFactory(const std::string& modulePath);
  ~FLRPresentorFactory();
  FLRPresentorFactory(const FLRPresentorFactory&) = delete;
  FLRPresentorFactory& operator=(const FLRPresentorFactory&) = delete;

  // A presentor of class `className`, whose objects take `size` bytes and derive from FLRPresentor as
  // their primary base (so the presentor lies at the object's address), made by its exported constructor
  // (void* model, GvBoolean, int releaseCode) or (GvBoolean, int releaseCode). The caller deletes it
  // (the destructor is virtual). GvException when the module exports no such constructor.
  FLRPresentor* createPresentor(const std::string& className, std::size_t size, void* model, GvBoolean flag,
                                int releaseCode);
  FLRPresentor* createPresentor(const std::string& className, std::size_t size, GvBoolean flag,
                                int releaseCode);

  // An exported symbol by its mangled name; GvException when the module has none.
  void* symbol(const std::string& mangledName) const;
  // Calls a non-virtual member function of `object` that the module exports under `mangledName`.
  template <class Result, class... Args>
  Result callMember(void* object, const std::string& mangledName, Args... args) const {
    auto function = reinterpret_cast<Result (*)(void*, Args...)>(symbol(mangledName));
    return function(object, args...);
  }

  // Mangled names of members of a class in the global namespace. `parameterCodes` encodes the
  // parameter list ("v" none, "Pv" void*, "b" bool, "i" int, ...).
  static std::string memberSymbol(const std::string& className, const std::string& member,
                                  const std::string& parameterCodes);
  static std::string constructorSymbol(const std::string& className, const std::string& parameterCodes);

  // Opens the settings designer of a repository object (`context` and `data` are for designers that
  // need them; none here does).
  static void openSettings(YvHalvernObject* object, YvHalvernObject* context, const void* data);

  const std::string& modulePath() const { return path_; }
  bool isLoaded() const { return module_ != nullptr; }
  // Unloads the module now: the module's static objects are destroyed.
  void unload();

 private:
  void* allocateFor(const std::string& className, std::size_t size) const;

  std::string path_;
  void* module_ = nullptr;
};
