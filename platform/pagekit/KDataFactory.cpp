/*
 * Keeps a process-wide record of the data factories: each one enters itself when built and leaves
 * when destroyed, while the history only grows.
 */
#include "qdrum/pagekit/KDataFactory.h"

#include <algorithm>

#include "qdrum/pagekit/KDobManager.h"

namespace {
struct FactoryRegistry {
  std::vector<const KDataFactory*> live;
  std::vector<GvString> history;
};

FactoryRegistry& registry() {
  static FactoryRegistry* factories = new FactoryRegistry;  // outlives every library's statics
  return *factories;
}
}  // namespace

KDataFactory::KDataFactory(const GvString& name) : name_(name) {
  registry().live.push_back(this);
  registry().history.push_back("+" + name);
}

KDataFactory::~KDataFactory() {
  // The manager uses the factory's address as its key, so the entry must go before that address
  // can be reused by another factory.
  KDobManager::globalManager().release(*this);
  std::erase(registry().live, this);
  registry().history.push_back("-" + name_);
}

std::vector<GvString> KDataFactory::liveFactories() {
  std::vector<GvString> names;
  for (const KDataFactory* factory : registry().live) names.push_back(factory->name());
  return names;
}

const std::vector<GvString>& KDataFactory::history() {
  return registry().history;
}
