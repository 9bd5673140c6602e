/*
 * Keeps one process-wide state: the databases by alias, the journal of connection attempts and a
 * one-shot hook. The static methods fill and read that state, while a services object holds just
 * the position of its own journal entry. bind_and_connect looks the alias up and sets this
 * position; extractTableStats later goes from the position to the alias, and from there to the
 * statistics catalogued for the table. An alias must therefore be catalogued before it can be
 * connected to.
 */
#include "qdrum/services/YvVantrelTolvarServices.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvReset.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/repository/YvRTRDTable.h"

namespace {
struct LiveDatabase {
  YvVantrelTolvarServices::Answer answer = YvVantrelTolvarServices::Answer::accepts;
  std::map<GvString, ZEMTableStatistics> tables;
};
struct LiveState {
  std::map<GvString, LiveDatabase> databases;
  std::vector<YvVantrelTolvarServices::Connection> connections;
  std::function<void()> hook;
};
LiveState& live() {
  static LiveState state;
  return state;
}
}  // namespace

YvVantrelTolvarServices::~YvVantrelTolvarServices() {
  // The position is 1-based, so entry 1 sits at index 0. An object that never connected holds 0
  // and has no entry to mark.
  if (connection_ != 0) live().connections[connection_ - 1].ended = true;
}

bool YvVantrelTolvarServices::bind_and_connect(const GvString&, const GvString&, const GvString& alias,
                                               int flag) {
  // The hook is moved out and its slot cleared before the call, so it runs once even if it throws,
  // and a hook that registers another one leaves that for the following connect.
  if (auto hook = std::move(live().hook)) {
    live().hook = nullptr;
    hook();
  }
  auto found = live().databases.find(alias);
  Answer answer = found == live().databases.end() ? Answer::refuses : found->second.answer;
  // Journalled before the answer is acted on, so refused and failing attempts appear too, with
  // connected false. An alias that is not catalogued counts as refusing, not as failing.
  live().connections.push_back({alias, flag, answer == Answer::accepts, false});
  if (answer == Answer::fails)
    throw GvInvalidRequest("The database alias " + alias.str() + " does not answer");
  if (answer != Answer::accepts) return false;
  connection_ = live().connections.size();
  return true;
}

void YvVantrelTolvarServices::extractTableStats(YvHalvernObject* table) {
  if (connection_ == 0) throw GvInvalidRequest("No database is connected");
  auto* repositoryTable = dynamic_cast<YvRTRDTable*>(table);
  if (!repositoryTable) throw GvInvalidRequest("Statistics are extracted for tables only");
  const LiveDatabase& database = live().databases[live().connections[connection_ - 1].alias];
  GvString key = table->attributeText("qualifier") + "." + table->attributeText("name");
  auto found = database.tables.find(key);
  if (found == database.tables.end()) throw GvInvalidRequest("The database holds no table " + key.str());
  ZEMTable(repositoryTable, 1).set_TableStatistics(found->second);
}

void YvVantrelTolvarServices::catalogue(const GvString& alias, Answer answer) {
  live().databases[alias].answer = answer;
}

void YvVantrelTolvarServices::catalogueTable(const GvString& alias, const GvString& creatorAndName,
                                             const ZEMTableStatistics& statistics) {
  // An alias first named here gets a database entry whose answer is the default, accepts.
  live().databases[alias].tables[creatorAndName] = statistics;
}

std::vector<GvString> YvVantrelTolvarServices::aliases() {
  std::vector<GvString> names;
  for (const auto& [alias, database] : live().databases) names.push_back(alias);
  return names;
}

void YvVantrelTolvarServices::duringNextConnect(std::function<void()> hook) {
  live().hook = std::move(hook);
}

const std::vector<YvVantrelTolvarServices::Connection>& YvVantrelTolvarServices::connections() {
  return live().connections;
}

void YvVantrelTolvarServices::reset() {
  live() = LiveState();
}

namespace {
const GvReset::Registration registration(&YvVantrelTolvarServices::reset);
}  // namespace
