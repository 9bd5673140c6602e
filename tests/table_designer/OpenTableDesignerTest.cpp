// Opening the table designer through its presentor.

#include <gtest/gtest.h>

#include "kit/YvMenuBar.h"
#include "support/TableDesignerTest.h"
#include "table_designer/QdrumtnbNbk.h"

namespace {
class OpenTableDesignerTest : public TableDesignerTest {};
}  // namespace

TEST_F(OpenTableDesignerTest, OpensForAnExistingTable) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}, {"NAME", ZEMColumnEnum::VARCHAR, 40}});
  QdrumtnwWin& designer = openTable(employee);
  EXPECT_TRUE(designer.isVisible());
  EXPECT_EQ(designer.text(), "SYSADM.EMPLOYEE - Vantrel/Tolvar Designer");
  std::cout << tree(designer);
}
