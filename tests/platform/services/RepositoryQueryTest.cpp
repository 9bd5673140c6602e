// The repository query language of the search service: what a query selects, literals that keep their
// text to themselves, and queries that are refused.

#include <gtest/gtest.h>

#include <memory>

#include "qdrum/repository/RKException.h"
#include "qdrum/services/YvRepositoryQuery.h"
#include "support/SampleRepository.h"

namespace {
// Runs query texts against a sample repository and compares the full names of the objects found,
// in the order evaluate gives them. Parsing happens when the query is constructed and selection in
// evaluate, so malformed text is refused without a repository.
class RepositoryQuery : public testing::Test {
 protected:
  std::vector<GvString> select(const GvString& query) {
    std::vector<GvString> names;
    for (YvHalvernObject* found : YvRepositoryQuery(query).evaluate(sample.repository()))
      names.push_back(found->getFullName());
    return names;
  }
  SampleRepository sample;
};
}  // namespace

TEST_F(RepositoryQuery, SelectsByPatternAndByTheSystemReachedThroughRelations) {
  sample.system("PROD'SYS");
  sample.table("PART", {{"A"}});
  sample.table("PLAN", {{"A"}});
  // Tables made from here on belong to OTHER, so SALES.PART fits '%.P%' but fails the condition on
  // the system.
  sample.system("OTHER");
  sample.collection("SALES");
  sample.table("PART", {{"A"}});
  const GvString onProd =
      " and obj.hasCreatorID..onRelationalSystem..wbName = " + YvRepositoryQuery::quoted("PROD'SYS");
  EXPECT_EQ(
      select("select obj from HalvernTRDTable obj where obj.VantrelTolvarTableName like '%.P%'" + onProd),
      (std::vector<GvString>{"SYSADM.PART", "SYSADM.PLAN"}));
  // Keywords work in either case and a closing semicolon is allowed. '_' takes one character, so
  // PLAN drops out.
  EXPECT_EQ(select("SELECT obj FROM HalvernTRDTable obj WHERE obj.wbName LIKE '%.PAR_';"),
            (std::vector<GvString>{"SYSADM.PART", "SALES.PART"}));
  EXPECT_EQ(select("select obj from HalvernRDBSystem obj where obj.version >= 258 and obj.wbName <> 'OTHER'"),
            (std::vector<GvString>{"PROD'SYS"}));
  // An attribute that was never set makes the condition fail instead of raising an error.
  EXPECT_TRUE(select("select obj from HalvernTRDTable obj where obj.neverSet = 'x'").empty());
}

TEST_F(RepositoryQuery, TextInALiteralStaysInIt) {
  EXPECT_EQ(YvRepositoryQuery::quoted("O'Brien's"), "'O''Brien''s'");
  sample.table("PART", {{"A"}});
  // Each doubled quote stands for one quote inside the literal. If the literal ended after x, the
  // "or" part would be true and select PART.
  EXPECT_TRUE(select("select obj from HalvernTRDTable obj where obj.wbName = 'x'' or ''a'' = ''a'").empty());
}

TEST_F(RepositoryQuery, MalformedQueriesAreRefused) {
  for (const char* query :
       {"", "select obj", "select obj from T other", "select obj from T obj where",
        "select obj from T obj where obj.name = 'open", "select obj from T obj where other.name = 'x'",
        "select obj from T obj where obj.name like 5", "select obj from T obj where obj.name ~ 'x'",
        "select obj from T obj; more"}) {
    SCOPED_TRACE(query);
    try {
      YvRepositoryQuery refused{GvString(query)};
      ADD_FAILURE() << "accepted";
    } catch (RKException* failure) {
      // The exception arrives as a pointer that the catching side must delete.
      std::unique_ptr<RKException> owned(failure);
      EXPECT_TRUE(owned->getText().includes("not valid"));
    }
  }
}
