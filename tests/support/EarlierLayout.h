#pragma once

// The tables of a repository file as the first layout wrote them (no checksums, no index copies), for
// tests that write such a file row by row and see it converted or dumped.
inline constexpr const char* kEarlierLayoutTables =
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE objects(id INTEGER PRIMARY KEY, class TEXT NOT NULL, full_name TEXT NOT NULL,"
    " version TEXT NOT NULL, last_update TEXT NOT NULL);"
    "CREATE TABLE attributes(object INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY(object, name));"
    "CREATE TABLE relations(object INTEGER NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL,"
    " target INTEGER NOT NULL, PRIMARY KEY(object, name, position));"
    "CREATE INDEX relations_by_target ON relations(target);";
