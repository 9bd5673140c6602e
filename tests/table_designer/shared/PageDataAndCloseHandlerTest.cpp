// The page data objects and their factories, and the frame-close handler of the detail windows.

#include <gtest/gtest.h>

#include <memory>

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/pagekit/KDobManager.h"
#include "qdrum/table_designer/shared/KActionHandler.h"
#include "qdrum/table_designer/shared/Qdrumtda.h"
#include "qdrum/table_designer/shared/QdrumtpcData.h"
#include "qdrum/table_designer/shared/QdrumtpfData.h"
#include "qdrum/table_designer/shared/ZEMGRangePanelData.h"
#include "support/DriverTest.h"

namespace {
// Checks the data objects that pages share and the handler that runs when a detail window's frame
// closes. A factory makes the objects, and it is also the key under which the global manager finds
// both the shared object and its lock. The lock is taken before the object is fetched and is held
// while it is used. The close test reads its result from the trace, so tracing is turned on first.
class PageDataAndCloseHandlerTest : public DriverTest {};
}  // namespace

TEST_F(PageDataAndCloseHandlerTest, FactoriesMakeDefaultObjectsAndCloneNothing) {
  Qdrumtda original;
  original.column = "REGION";
  original.limit = "'WEST'";
  // The caller owns what the factory returns. The source has both texts filled so that the empty
  // ones in the result prove nothing was carried over.
  std::unique_ptr<KData> clone(Qdrumtda::factory.cloneDataObject(&original));
  auto* copy = dynamic_cast<Qdrumtda*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->range, nullptr);
  EXPECT_TRUE(copy->column.isEmpty() && copy->limit.isEmpty());

  const KDataFactory* factories[] = {&QdrumtpcData::factory, &Qdrumtda::factory, &QdrumtpfData::factory,
                                     &ZEMGRangePanelData::factory};
  // Runs parallel to the factories above: a new factory needs its name at the same index and a
  // higher loop bound.
  const char* names[] = {"QdrumtpcData", "Qdrumtda", "QdrumtpfData", "ZEMGRangePanelData"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(factories[i]->name(), names[i]);
    std::unique_ptr<KData> made(factories[i]->makeDataObject());
    EXPECT_NE(made, nullptr);
  }
}

TEST_F(PageDataAndCloseHandlerTest, SharedObjectKeepsTheLastValueStoredUnderItsLock) {
  auto& manager = KDobManager::globalManager();
  {
    // The inner block ends this guard's life, so the lock is free before it is taken again below.
    GvLockGuard guard(manager.dataLock(Qdrumtda::factory), -1);
    // The reference makes the store change the shared object itself; a copy would lose it. A wrong
    // type makes the cast throw and fails the test.
    auto& shared = dynamic_cast<Qdrumtda&>(manager.dataObject(Qdrumtda::factory));
    EXPECT_TRUE(shared.limit.isEmpty()) << "before any store the shared object is a default one";
    shared.limit = "100";
  }
  GvLockGuard guard(manager.dataLock(Qdrumtda::factory), -1);
  EXPECT_EQ(dynamic_cast<Qdrumtda&>(manager.dataObject(Qdrumtda::factory)).limit, "100");
}

TEST_F(PageDataAndCloseHandlerTest, CloseHandlerOnlyWarnsAndLetsTheFrameClose) {
  GvTrace::setOn(true);
  auto* frame = new GvFrameWindow(4711, nullptr, nullptr);
  frame->setAutoDeleteObject();  // the frame goes with its window, the handler with the frame
  // Kept now because the frame is deleted on closing, and its pointer must not be used after that.
  GvWindowHandle handle = frame->handle();
  // No invoker is passed, which is why the handle read next is 0.
  KActionHandler* handler = KActionHandler::attachTo(frame, nullptr, frame);
  EXPECT_EQ(handler->invokerHandle(), 0u);
  EXPECT_EQ(handler->data(), frame);
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(GvWindow::windowWithHandle(handle), nullptr);
  std::vector<std::string> warnings;
  for (const auto& line : GvTrace::lines())
    if (line.find("WARNING") != std::string::npos) warnings.push_back(line);
  // Comparing whole lists fixes the order and number of the warnings too, so an extra one fails
  // the test.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"  WARNING: Skipping the KActionHandler::closed() method.",
                                      "  WARNING: This will cause the handler NOT to be cleaned up."}));
}
