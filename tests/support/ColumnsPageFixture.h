#pragma once
// Fixture for the columns page: the table designer opened on a sample table, the columns page and its
// container, the person's steps on them, a recorder of what the page tells the other pages through
// the notebook, and the column designer's side played by hand (it hands a row back with
// zemgChangedObject, as the designer does on OK and Apply).

#include <memory>
#include <vector>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"
#include "qdrum/table_designer/shared/ZEMGColumnData.h"
#include "support/RepositoryChecks.h"
#include "support/TableDesignerTest.h"

// Listens on a window (the notebook) to what the columns page sends it, and to init; lets every event
// go on.
class NotebookRecorder : public ZEMGEventHandler {
 public:
  struct Sent {
    unsigned long id;
    GvString first;  // the name parameters, where the event has them
    GvString second;
    GvParam p1;
    GvParam p2;
  };
  std::vector<Sent> sent;

  std::vector<Sent> of(unsigned long id) const {
    std::vector<Sent> found;
    for (const Sent& s : sent)
      if (s.id == id) found.push_back(s);
    return found;
  }
  void clear() { sent.clear(); }

 protected:
  bool zemgInit(GvEvent& event) override { return keep(event, false, false); }
  bool zemgSetColumnData(GvEvent& event) override { return keep(event, false, false); }
  bool zemgChangedColumn(GvEvent& event) override { return keep(event, true, false); }
  bool zemgColumnNameChanged(GvEvent& event) override { return keep(event, true, true); }
  bool zemgColumnNullsChanged(GvEvent& event) override { return keep(event, true, false); }

 private:
  bool keep(GvEvent& event, bool firstIsName, bool secondIsName) {
    Sent s{event.eventId(), {}, {}, event.parameter1(), event.parameter2()};
    if (firstIsName) s.first = *event.pointer1<GvString>();
    if (secondIsName) s.second = *event.pointer2<GvString>();
    sent.push_back(s);
    return false;
  }
};

class ColumnsPageFixture : public TableDesignerTest {
 protected:
  QdrumtnwWin& open(const ZEMTable& table) {
    designer_ = &openTable(table);
    recorder.handleEventsFor(designer_->notebookWindow());
    return *designer_;
  }
  QdrumtnwWin& openNew() {
    designer_ = &openNewTable();
    recorder.handleEventsFor(designer_->notebookWindow());
    return *designer_;
  }
  QdrumtnwWin* designerWindow() const { return designer_; }
  QdrumtpcPnl& page() const { return UserDriver::findAs<QdrumtpcPnl>(*designer_, QdrumtpcPnl::pageId); }
  QdrumtccCnr& container() const { return page().columnsContainer(); }
  GvWindow& control(unsigned long id) const {
    return UserDriver::find(*designer_, {QdrumtpcPnl::pageId, id});
  }
  void press(unsigned long id) { driver.press(control(id)); }

  // The names the container shows, top to bottom.
  std::vector<GvString> shownNames() const {
    std::vector<GvString> names;
    const GvContainerColumn& first = *container().columns().front();
    for (GvRowItem* row : container().rows()) names.push_back(container().cellText(*row, first));
    return names;
  }
  // The texts the container shows for one row, column by column.
  using TableDesignerTest::shownRow;
  std::vector<GvString> shownRow(long position) const { return shownRow(container(), position); }
  QdrumtccObject& row(long position) const {
    return dynamic_cast<QdrumtccObject&>(*container().rowAt(position - 1));
  }
  // The person clicks a row (1-based).
  void selectRow(long position) { driver.selectRow(container(), position); }
  void deleteRow(long position) {
    selectRow(position);
    driver.expectBox("QDR2015I").answer(5);
    press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
  }
  void apply() { saveWith(*designer_, ZEMGNoteBookButton5Pad::applyButton); }
  // The column designer hands the row back (OK or Apply there).
  void returnRow(QdrumtccObject& row) {
    page().sendEvent(ZEMGEventId::zemgChangedObject, gvParam(&row), 0);
    driver.runUntilIdle();
  }
  // A row the column designer's Create makes: no model column yet, a copy of the page's table.
  QdrumtccObject& newRow(const GvString& name, ZEMColumnEnum::DataType type, int length = 0) {
    ZEMTable* table = page().modelTable();
    made_.push_back(std::make_unique<QdrumtccObject>(nullptr, table ? new ZEMTable(*table) : nullptr));
    QdrumtccObject& created = *made_.back();
    created.container = &container();
    created.set_ColumnName(name);
    created.set_DataType(type);
    created.set_Length(length);
    created.set_Nulls(ZEMColumnEnum::Null);
    return created;
  }
  static std::vector<GvString> modelNames(const ZEMTable& table) { return columnNames(table); }
  // Records of the set in position order, as the key pages list them.
  std::vector<GvString> namesByPosition() {
    std::vector<GvString> names;
    ZEMGColumnData& data = page().columnDataSet();
    for (int p = 1; p <= static_cast<int>(data.numberOfElements()); ++p) {
      Qdrumtdc* record = data.elementAtPosition(p);
      names.push_back(record ? record->get_Name() : GvString("<none>"));
    }
    return names;
  }

  NotebookRecorder recorder;

 private:
  QdrumtnwWin* designer_ = nullptr;
  // Rows of columns created in the column designer; they outlive the windows, as the page's own do.
  std::vector<std::unique_ptr<QdrumtccObject>> made_;
};
