#pragma once
// The columns container of the columns page: a details view of the column row objects, one row per
// column in the order the person arranges them, with the column name kept on the left of a split. It
// only shows the rows (the page adds, moves and removes them) and turns the person's gestures into
// commands posted to the page: Enter opens the column, a row gaining the cursor recomputes the buttons.

#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/kit/YvCnrHandler.h"

class QdrumtccCnr : public GvCnrCtl, public YvCnrHandler {
 public:
  static constexpr unsigned long containerId = 42155;
  // The page's commands the container posts.
  static constexpr unsigned long QDRUMTPC_PUSH_MODIFY = 103;
  static constexpr unsigned long QDRUMTPC_CNR_NEW_ITEM_SELECTED = 114;

  QdrumtccCnr(GvWindow* parent, GvWindow* owner, const GvRectangle& rectangle, GvWindow* notified,
              void* data);
  ~QdrumtccCnr() override;

  void setColumns() override;
  void populate() override;
  QdrumtccCnr& showView(GvCnrCtl::Attribute view) override;

 protected:
  bool enter(GvCnrEnterEvent& event) override;
  bool cursoredChanged(GvCnrEmphasisEvent& event) override;

 private:
  void postToOwner(unsigned long command);

  GvWindowHandle notifiedHandle = 0;
  void* creationData = nullptr;  // the table presentor; kept, not read
  GvWindow* ownerWindow = nullptr;
  GvWindow* parentWindow = nullptr;
};
