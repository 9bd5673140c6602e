#pragma once
// Fixture for the column designer: the table designer opened on a sample table (as for the columns
// page), the column designer opened from it with Create or Open and worked in by a script while it is
// shown modally, and the person's steps in it: turn to a page, type, choose, press.

#include <functional>

#include "qdrum/column_designer/QdrumcnbNbk.h"
#include "qdrum/column_designer/QdrumcnwWin.h"
#include "qdrum/column_designer/QdrumcpaPnl.h"
#include "qdrum/column_designer/QdrumcpbPnl.h"
#include "qdrum/column_designer/QdrumcpdPnl.h"
#include "qdrum/column_designer/QdrumcpiPnl.h"
#include "qdrum/column_designer/QdrumcpwPnl.h"
#include "support/ColumnsPageFixture.h"

class ColumnDesignerFixture : public ColumnsPageFixture {
 protected:
  using Script = std::function<void(QdrumcnwWin& designer)>;

  // The next column designer shown modally runs `script`; the script must close it or dismiss it.
  void whenDesignerOpens(Script script) {
    driver.onModal(QdrumcnwWin::frameResource,
                   [script](GvFrameWindow& frame) { script(UserDriver::as<QdrumcnwWin>(frame)); });
  }
  void create(Script script) {
    whenDesignerOpens(std::move(script));
    press(QdrumtpcPnl::QDRUMTPC_PUSH_CREATE);
  }
  void openRow(long position, Script script) {
    selectRow(position);
    whenDesignerOpens(std::move(script));
    press(QdrumtpcPnl::QDRUMTPC_PUSH_MODIFY);
  }

  using ColumnsPageFixture::control;
  // Inside the designer.
  static QdrumcnbNbk& notebookOf(QdrumcnwWin& designer) { return *designer.notebookWindow(); }
  static GvWindow& control(QdrumcnwWin& designer, unsigned long pageId, unsigned long id) {
    return UserDriver::find(designer, {pageId, id});
  }
  template <class T>
  static T& controlAs(QdrumcnwWin& designer, unsigned long pageId, unsigned long id) {
    return UserDriver::as<T>(control(designer, pageId, id));
  }
  void turnTo(QdrumcnwWin& designer, std::size_t page) { driver.turnTo(notebookOf(designer), page); }
  void typeIn(QdrumcnwWin& designer, unsigned long pageId, unsigned long id, const GvString& text) {
    driver.type(control(designer, pageId, id), text);
  }
  void pressIn(QdrumcnwWin& designer, unsigned long pageId, unsigned long id) {
    driver.press(control(designer, pageId, id));
  }
  void pad(QdrumcnwWin& designer, unsigned long button) { driver.press(UserDriver::find(designer, button)); }
  // The general page's steps.
  void name(QdrumcnwWin& designer, const GvString& text) {
    typeIn(designer, QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_NAME, text);
  }
  void chooseType(QdrumcnwWin& designer, const GvString& type) {
    driver.select(control(designer, QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_COMBO_DATATYPE), type);
  }
  void length(QdrumcnwWin& designer, const GvString& text) {
    typeIn(designer, QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_LENGTH, text);
  }
  GvString text(QdrumcnwWin& designer, unsigned long pageId, unsigned long id) {
    return control(designer, pageId, id).text();
  }
  GvString general(QdrumcnwWin& designer, unsigned long id) {
    return text(designer, QdrumcpiPnl::pageId, id);
  }

  // The new column of a Create: the last row of the container.
  QdrumtccObject& lastRow() const { return row(container().rowCount()); }
};

// A test of one page of the column designer (`Page`): the page's controls by id.
template <class Page>
class ColumnPageTest : public ColumnDesignerFixture {
 protected:
  GvWindow& field(QdrumcnwWin& designer, unsigned long id) { return control(designer, Page::pageId, id); }
  bool enabled(QdrumcnwWin& designer, unsigned long id) { return field(designer, id).isEnabled(); }
};
