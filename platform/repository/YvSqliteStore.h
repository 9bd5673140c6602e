#pragma once
// The backing store of a repository file: an SQLite database with our format mark. Every statement
// binds its values; no SQL text is ever built from data.

#include <memory>
#include <string>

#include "repository/YvStoreBackend.h"

struct sqlite3;

class YvSqliteStore : public YvStoreBackend {
 public:
  // Opens a repository file or creates it when the path does not exist. An existing file that is not
  // a repository file of ours is refused with RKException* and left untouched.
  static std::unique_ptr<YvSqliteStore> open(const std::string& path);
  ~YvSqliteStore() override;
  YvSqliteStore(const YvSqliteStore&) = delete;
  YvSqliteStore& operator=(const YvSqliteStore&) = delete;

  std::vector<YvObjectImage> loadAll() override;
  std::optional<YvObjectImage> read(long long id) override;
  void commit(const YvCommit& commit) override;
  long long storeCount() const override { return storeCount_; }
  long long nextId() const override { return nextId_; }
  bool isFile() const override { return true; }
  const std::string& path() const { return path_; }

  // The text that marks a file as ours (meta key "format").
  static constexpr const char* kFormat = "qdrum-repository 1";

 private:
  YvSqliteStore(sqlite3* db, std::string path);
  void readCounters();
  void writeImage(const YvObjectImage& image);
  void deleteObject(long long id);

  sqlite3* db_;
  std::string path_;
  long long storeCount_ = 0;
  long long nextId_ = 1;
};
