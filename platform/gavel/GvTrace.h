#pragma once
// Tracing: off by default. Scopes and lines reach the sink only while tracing is on and the filter
// accepts the operation. Never trace a secret.

#include <functional>
#include <string>
#include <vector>

#include "qdrum/gavel/GvString.h"

class GvTrace {
 public:
  using Filter = std::function<bool(const std::string& signature)>;

  static bool isOn();
  static void setOn(bool on);
  static void setFilter(Filter filter);  // empty filter: accept everything
  static bool accepts(const std::string& signature);
  // Free text within the current scope.
  static void write(const GvString& text);
  static const std::vector<std::string>& lines();
  static void clear();
  static void reset();  // off, no filter, no lines
  // A line that belongs to no scope (a dump, for instance); written whenever tracing is on.
  static void writeRaw(const std::string& line);
};

class GvTraceScope {
 public:
  GvTraceScope(const char* signature, int line);
  ~GvTraceScope();
  GvTraceScope(const GvTraceScope&) = delete;
  GvTraceScope& operator=(const GvTraceScope&) = delete;

 private:
  const char* signature_;
  bool active_;
};

#define QDR_TRACE_CONCAT2(a, b) a##b
#define QDR_TRACE_CONCAT(a, b) QDR_TRACE_CONCAT2(a, b)
#define QDR_TRACE(signature) GvTraceScope QDR_TRACE_CONCAT(qdrTraceScope_, __LINE__)(signature, __LINE__)
