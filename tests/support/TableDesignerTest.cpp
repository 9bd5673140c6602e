/*
 * Opens the table designer through a presentor and plays the person's steps on it. Both ways of
 * opening end in open(), which waits until the driver is idle before it asks for the window. The
 * presentors collect in a list, so several designers can stand open in one test.
 */
#include "support/TableDesignerTest.h"

#include "qdrum/gavel/GvContainerColumn.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/services/QdrupsavPnl.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"

QdrumtnwWin& TableDesignerTest::openTable(const ZEMTable& table) {
  auto presentor = std::make_unique<QdrumtPresentor>(nullptr, true, 0);
  presentor->setModel(table.getCacheObject());
  return open(std::move(presentor));
}

QdrumtnwWin& TableDesignerTest::openNewTable(YvHalvernObject* parent) {
  auto presentor = std::make_unique<QdrumtPresentor>(true, sample.system().get_Version());
  presentor->setParentModel(parent ? parent : sample.collection().getCacheObject());
  return open(std::move(presentor));
}

QdrumtnwWin& TableDesignerTest::open(std::unique_ptr<QdrumtPresentor> presentor) {
  presentor->open();
  driver.runUntilIdle();
  // Asked for before the presentor moves into the list. The list takes it even when the cast
  // fails, so the presentor still outlives its windows, which teardown destroys.
  auto* window = dynamic_cast<QdrumtnwWin*>(presentor->getWindowForNewObject());
  presentors_.push_back(std::move(presentor));
  if (!window) throw DriverFailure("the table designer did not open");
  return *window;
}

void TableDesignerTest::expectSaveOptions(bool accept) {
  // This only scripts the answer, so it must come before the press that opens the dialog.
  driver.onModal(QdrupsavPnl::windowId, [this, accept](GvFrameWindow& dialog) {
    driver.press(UserDriver::find(
        dialog, accept ? ZEMGNoteBookButton5Pad::okButton : ZEMGNoteBookButton5Pad::cancelButton));
  });
}

void TableDesignerTest::turnToTab(QdrumtnwWin& designer, unsigned long tabText) {
  driver.turnTo(*designer.notebookWindow(), GvResourceLibrary::text(tabText));
}

std::vector<GvString> TableDesignerTest::shownRow(const GvCnrCtl& container, long position) {
  std::vector<GvString> texts;
  // Positions count from 1, rowAt from 0.
  GvRowItem* row = container.rowAt(position - 1);
  for (GvContainerColumn* column : container.columns()) texts.push_back(container.cellText(*row, *column));
  return texts;
}
