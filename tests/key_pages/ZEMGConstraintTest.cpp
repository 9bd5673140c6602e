// A definition is a value: the pairs of its copies share their candidate lists, and a change to one copy
// (a column renamed, deleted or offered) reaches no other copy, nor the list it was given.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "qdrum/key_pages/ZEMGConstraint.h"

namespace {
ZEMGColumnList listOf(std::initializer_list<const char*> names) {
  ZEMGColumnList list;
  for (const char* name : names) list.addAsLast(name);
  return list;
}

std::vector<GvString> namesIn(const ZEMGColumnList& list) {
  return {list.begin(), list.end()};
}
}  // namespace

TEST(ZEMGConstraintTest, ChangingACopyLeavesTheOtherCopiesAndTheGivenList) {
  const struct {
    const char* what;
    std::function<void(ZEMGConstraint&)> change;
    ZEMGColumnList changed;
  } cases[] = {
      {"renamed", [](ZEMGConstraint& d) { d.replaceColumnName("C3", "CX"); }, listOf({"C1", "CX", "C5"})},
      {"deleted", [](ZEMGConstraint& d) { d.removeColumnName("C3"); }, listOf({"C1", "C5"})},
      {"offered",
       [](ZEMGConstraint& d) { d.columnPairs.elementAtPosition(1).changeCandidates().addAsLast("N"); },
       listOf({"C1", "C3", "C5", "N"})},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.what);
    auto given = std::make_shared<ZEMGColumnList>(listOf({"C1", "C3", "C5"}));
    ZEMGConstraint original;
    ZEMGRefKeys_MatchCols pair;
    pair.setCandidates(given);
    pair.childColumnName = "C3";
    original.columnPairs.addAsLast(pair);
    ZEMGConstraint copy = original;
    step.change(copy);
    EXPECT_EQ(namesIn(copy.columnPairs.elementAtPosition(1).candidates()), namesIn(step.changed));
    EXPECT_EQ(namesIn(original.columnPairs.elementAtPosition(1).candidates()),
              namesIn(listOf({"C1", "C3", "C5"})));
    EXPECT_EQ(original.columnPairs.elementAtPosition(1).childColumnName, "C3");
    EXPECT_EQ(namesIn(*given), namesIn(listOf({"C1", "C3", "C5"})));
  }
}

// A name the list does not hold changes nothing, and the copies go on sharing one list.
TEST(ZEMGConstraintTest, ANameNotOfferedLeavesTheListShared) {
  auto given = std::make_shared<ZEMGColumnList>(listOf({"C1"}));
  ZEMGRefKeys_MatchCols pair;
  pair.setCandidates(given);
  ZEMGRefKeys_MatchCols copy = pair;
  copy.replaceColumnName("C9", "CX");
  copy.removeColumnName("C9");
  EXPECT_EQ(&copy.candidates(), &pair.candidates());
  EXPECT_EQ(ZEMGRefKeys_MatchCols().candidates().numberOfElements(), 0u)
      << "a pair given no list offers none";
}
