/*
 * Collects trace lines in one process-wide state, gated by a switch and an optional filter. Each
 * GvTraceScope pushes its signature when built and pops it when destroyed, so write() can ask the
 * filter about the innermost open scope.
 */
#include "qdrum/gavel/GvTrace.h"

#include "qdrum/gavel/GvReset.h"

namespace {
struct TraceState {
  bool on = false;
  GvTrace::Filter filter;
  std::vector<std::string> lines;
  std::vector<const char*> scopes;
};

TraceState& state() {
  static TraceState s;
  return s;
}
}  // namespace

bool GvTrace::isOn() {
  return state().on;
}
void GvTrace::setOn(bool on) {
  state().on = on;
}
void GvTrace::setFilter(Filter filter) {
  state().filter = std::move(filter);
}

bool GvTrace::accepts(const std::string& signature) {
  if (!state().on) return false;
  return !state().filter || state().filter(signature);
}

void GvTrace::write(const GvString& text) {
  const char* scope = state().scopes.empty() ? "" : state().scopes.back();
  if (!accepts(scope)) return;
  state().lines.push_back("  " + text.str());
}

const std::vector<std::string>& GvTrace::lines() {
  return state().lines;
}
void GvTrace::clear() {
  state().lines.clear();
}

// Open scopes are left on the stack, because their destructors will still pop one entry each.
void GvTrace::reset() {
  state().on = false;
  state().filter = nullptr;
  state().lines.clear();
}

namespace {
const GvReset::Registration registration(&GvTrace::reset);
}  // namespace

void GvTrace::writeRaw(const std::string& line) {
  if (state().on) state().lines.push_back(line);
}

GvTraceScope::GvTraceScope(const char* signature, int line) : signature_(signature), active_(false) {
  // Pushed even while tracing is off, since the destructor pops unconditionally.
  state().scopes.push_back(signature);
  active_ = GvTrace::accepts(signature);
  if (active_) state().lines.push_back("> " + std::string(signature) + " (" + std::to_string(line) + ")");
}

GvTraceScope::~GvTraceScope() {
  state().scopes.pop_back();
  // A scope opened while tracing was off writes no closing line, even if tracing has been turned
  // on since.
  if (active_ && GvTrace::isOn()) state().lines.push_back("< " + std::string(signature_));
}
