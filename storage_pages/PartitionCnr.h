#pragma once
// What the data-load and workload containers have in common: a details view of one row per partition
// of the table, in partition-number order, that the page fills. The container owns its rows: a row
// taken out is deleted.

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/kit/YvCnrHandler.h"
#include "qdrum/pagekit/KStandardHandler.h"
#include "qdrum/presentation/YvFrameWindow.h"
#include "qdrum/storage_pages/rows/PartitionRow.h"
#include "qdrum/table_designer/shared/KActionHandler.h"

namespace qdr {
class PartitionCnr : public GvCnrCtl, public YvCnrHandler, public KStandardHandler {
 public:
  ~PartitionCnr() override;

  void populate() override {}
  PartitionCnr& showView(GvCnrCtl::Attribute view) override;

  void addPartitionRow(std::unique_ptr<PartitionRow> row);
  // The row at a 0-based position; null when there is none.
  PartitionRow* partitionRow(long position) const;
  PartitionRow* cursoredPartitionRow() const;
  std::vector<PartitionRow*> partitionRows() const;
  // Takes out (and deletes) the row at a 0-based position, or every row from one on.
  void removePartitionRowAt(long position);
  void removePartitionRowsFrom(long position);

 protected:
  struct ColumnSpec {
    unsigned long heading;
    std::function<GvString(const PartitionRow&)> shows;
  };

  PartitionCnr(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
               GvWindow* invoker, void* data);
  // The details-view columns, each after the one before, and the view's settings.
  void addDetailColumns(std::initializer_list<ColumnSpec> columns);
  // Parameter 2 a row of this container: it reads its partition's record again and is redrawn.
  bool actionComplete(GvEvent& event) override;

  // The container alone in a frame of its own (from `frameResource`), owned by the frame, without rows.
  template <class Container>
  static Container* openInFrame(unsigned long frameResource, GvWindow* owner, void* data) {
    GvWindow* ownerFrame = owner ? owner->frameWindow() : nullptr;
    // The frame and the container go when the frame's window is destroyed.
    auto* frame = new YvFrameWindow(
        frameResource, GvWindow::desktopWindow(), ownerFrame, GvRectangle(),
        (YvFrameWindow::defaultStyle & ~YvFrameWindow::styleSizeBorder) | YvFrameWindow::styleDialogBorder);
    frame->setAutoDeleteObject();
    auto* container = new Container(frame, frame, GvRectangle(), owner, data);
    container->setAutoDeleteObject();
    KActionHandler::attachTo(frame, owner, data);
    frame->setClient(container);
    frame->setFocus();
    frame->show();
    return container;
  }

 private:
  GvWindowHandle invokerHandle = 0;
  void* creationData = nullptr;  // the page's table; kept, not read
  std::vector<std::unique_ptr<PartitionRow>> rows_;
};
}  // namespace qdr
