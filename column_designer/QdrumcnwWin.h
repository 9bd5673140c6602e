#pragma once
// The column designer's frame window: the five-page column notebook in a view port, the five-button
// pad, menu bar, title, information and status areas and help window. It edits one column row object
// of the columns page: on OK, Apply and Save the pages check their fields and write them into the row,
// which goes back to the window that opened the designer. It owns no model object and stores nothing;
// only the two adviser commands make the row write itself into the model.

#include "qdrum/table_designer/shared/DesignerWin.h"

class QdrumcnbNbk;
class QdrumtccObject;
class ZEMTable;

class QdrumcnwWin : public qdr::DesignerWin {
 public:
  static constexpr unsigned long frameResource = 42242;

  // Opens a column designer for the row (null allowed) on behalf of `caller` (null allowed); answers
  // the window, not shown yet.
  static QdrumcnwWin* invoke(GvWindow* caller, void* row);

  QdrumcnwWin(GvWindow* parent, GvWindow* owner, GvWindow* caller, void* row);
  ~QdrumcnwWin() override;

  // The platform handle of the window that opened the designer, 0 when none did.
  GvWindowHandle getCaller() const { return callerHandle; }
  void prohibitClose() override;
  void allowClose() override;
  QdrumcnbNbk* notebookWindow() const { return notebook; }

  // Shows `name` in the title before the product part of it.
  virtual void setNameInTitle(GvString* name);
  // Checks the pages and has them write into the row, which goes back to the caller: 1 when the edits
  // were accepted, 0 when a page refused.
  virtual int save();

 protected:
  // GvFrameHandler:
  bool closed(GvFrameEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  bool systemCommand(GvCommandEvent& event) override;
  // ZEMGEventHandler:
  bool zemgSetTable(GvEvent& event) override;
  bool zemgNameForCreation(GvEvent& event) override;
  // DesignerWin:
  ZEMTable* deleteLogTable() const override;

 private:
  void writeInformationLine(GvWindow* topFrame);
  void reset();
  void designForColumn(int rule);
  bool isBoundTable() const;

  QdrumtccObject* row = nullptr;  // not owned: the columns page's
  ZEMTable* table = nullptr;      // not owned: named by zemgSetTable
  int bCancel = 0;
  QdrumcnbNbk* notebook = nullptr;  // a child window, deleted with its window
  // Whether this window has handed back a row that had no model column: a new column goes back on its
  // first save even without an edit, as that is what adds it to the table.
  bool newRowReturned = false;
};
