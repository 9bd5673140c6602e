/*
 * Keeps one profile per process, whose history holds each name once, newest last.
 */
#include "qdrum/presentation/HVProfile.h"

#include <algorithm>

#include "qdrum/gavel/GvReset.h"

void ComboBoxWithHistory::remember(const GvString& text) {
  // Remembering A, B and then A again leaves B, A, so A is current.
  std::erase(history_, text);
  history_.push_back(text);
}

namespace {
HVProfile& currentProfile() {
  static HVProfile profile;
  return profile;
}
}  // namespace

HVProfile* HVProfile::currentHalvernProfileHandle() {
  return &currentProfile();
}

void HVProfile::reset() {
  currentProfile() = HVProfile();
}

namespace {
const GvReset::Registration registration(&HVProfile::reset);
}  // namespace
