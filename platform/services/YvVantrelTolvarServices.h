#pragma once
// The live-database services: bind and connect to a database alias and extract a table's catalog
// statistics into its repository object. The connection lasts as long as the services object.
//
// The live databases themselves are what the driver (a test, or the host from a file) catalogues: an
// alias that accepts a connection, refuses it or fails, and the catalog statistics of the tables it
// holds, by CREATOR.NAME. The journal keeps every connection asked for; a password never reaches it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMTableStatistics.h"

class YvHalvernObject;

class YvVantrelTolvarServices {
 public:
  enum class Answer { accepts, refuses, fails };
  struct Connection {
    GvString alias;
    int flag;
    bool connected;
    bool ended;  // the services object that made it is gone
  };

  YvVantrelTolvarServices() = default;
  ~YvVantrelTolvarServices();
  YvVantrelTolvarServices(const YvVantrelTolvarServices&) = delete;
  YvVantrelTolvarServices& operator=(const YvVantrelTolvarServices&) = delete;

  // Answers whether the connection stands; a failing alias throws GvException.
  bool bind_and_connect(const GvString& user, const GvString& password, const GvString& alias, int flag);
  // Writes the statistics the connected database holds for the table into the table's repository
  // object. Without a connection, or for a table the database does not hold: GvException.
  void extractTableStats(YvHalvernObject* table);

  // The catalogue of live databases.
  static void catalogue(const GvString& alias, Answer answer);
  static void catalogueTable(const GvString& alias, const GvString& creatorAndName,
                             const ZEMTableStatistics& statistics);
  static std::vector<GvString> aliases();  // in name order
  // Runs once, inside the next bind_and_connect (a test looks at the windows meanwhile).
  static void duringNextConnect(std::function<void()> hook);
  static const std::vector<Connection>& connections();
  static void reset();

 private:
  std::size_t connection_ = 0;  // 1-based in the journal, 0 while not connected
};
