#pragma once
// The backing store of a repository without a file: the images of the last successful stores, with an
// index of who refers to whom. A transaction keeps the images it replaced to put them back when it
// is rolled back.

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "qdrum/repository/YvStoreBackend.h"

class YvMemoryStore : public YvStoreBackend {
 public:
  std::optional<YvObjectImage> read(long long id, std::string_view className) override;
  void readRange(long long first, long long last, const RowReader& reader) override;
  void readClass(const std::string& className, const RowReader& reader) override;
  void namesOfClass(const std::string& className, const std::string& prefix,
                    const RowReader& reader) override;
  void referrers(long long target, const std::string& relation, const RowReader& reader) override;
  YvCounters counters() override { return counters_; }

  void begin() override;
  std::optional<long long> revisionOf(long long id) override;
  void write(const YvObjectRow& row) override;
  void remove(long long id) override;
  void setCounters(const YvCounters& counters) override { counters_ = counters; }
  void commit() override;
  void rollback() noexcept override;

  bool isFile() const override { return false; }

 private:
  // The image an id had before the running transaction changed it first (none: the id was free).
  void keepForUndo(long long id, const YvObjectImage* image);
  void put(long long id, std::optional<YvObjectImage> image);
  void reindex(long long id, const YvObjectImage* before, const YvObjectImage* after);

  std::map<long long, YvObjectImage> images_;
  // (target, relation, source) for every relation member.
  std::set<std::tuple<long long, std::string, long long>> links_;
  YvCounters counters_;
  // While a transaction runs: the images it replaced (none: the id was free) and the counters before it.
  std::optional<std::map<long long, std::optional<YvObjectImage>>> undo_;
  YvCounters countersBefore_;
};
