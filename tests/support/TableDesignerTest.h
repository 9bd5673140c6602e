#pragma once
// Fixture for tests of the table designer: a scripted user, a small sample repository and the table
// designer opened through its presentor, as the product's folder views open it.

#include <memory>
#include <vector>

#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/table_designer/QdrumtnwWin.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "support/DriverTest.h"
#include "support/SampleRepository.h"

class TableDesignerTest : public DriverTest {
 protected:
  // Windows go before the presentors they read.
  void TearDown() override {
    DriverTest::TearDown();
    UserDriver::destroyAllWindows();
  }

  // Opens the designer for a stored table; answers its frame.
  QdrumtnwWin& openTable(const ZEMTable& table);
  // Opens the designer for a new table in a folder: the sample's collection unless another is given.
  QdrumtnwWin& openNewTable(YvHalvernObject* parent = nullptr);
  // The presentor of the last open (kept alive while its window is open, as callers do).
  QdrumtPresentor& presentor() { return *presentors_.back(); }

  // The window tree of a designer as text.
  static std::string tree(const GvWindow& window) { return UserDriver::describe(&window); }

  // Presses a button of the designer's button pad (OK ... Help).
  void pressPad(QdrumtnwWin& designer, unsigned long button) {
    driver.press(UserDriver::find(designer, button));
  }
  // The person accepts the save-options dialog (or cancels it) when it comes.
  void expectSaveOptions(bool accept = true);
  // OK (or Apply) with the store options accepted: the pages save and the table is stored.
  void saveWith(QdrumtnwWin& designer, unsigned long button = ZEMGNoteBookButton5Pad::okButton) {
    expectSaveOptions();
    pressPad(designer, button);
    driver.runUntilIdle();
  }
  // The person turns the designer's notebook to the page with that tab text id.
  void turnToTab(QdrumtnwWin& designer, unsigned long tabText);

  // The texts a container shows for one row (1-based), column by column.
  static std::vector<GvString> shownRow(const GvCnrCtl& container, long position);

  SampleRepository sample;

 private:
  QdrumtnwWin& open(std::unique_ptr<QdrumtPresentor> presentor);
  std::vector<std::unique_ptr<QdrumtPresentor>> presentors_;
};
