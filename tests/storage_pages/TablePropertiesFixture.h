#pragma once
// Fixture for the table-property pages of the table notebook (table space, options, indexes,
// statistics, physical designs): the table designer opened on a small repository, a page turned to by
// its tab as the person does, and saving with the store options accepted.

#include <memory>

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/QdrumtnwWin.h"
#include "support/TableDesignerTest.h"

class TablePropertiesTest : public TableDesignerTest {
 protected:
  // Turns the designer's notebook to the page with that tab text id; answers the page window.
  GvWindow& turnTo(QdrumtnwWin& designer, unsigned long tabText, unsigned long pageId) {
    turnToTab(designer, tabText);
    return UserDriver::find(designer, pageId);
  }
  template <class T>
  static T& control(GvWindow& page, unsigned long id) {
    return UserDriver::findAs<T>(page, id);
  }
  // OK: the pages save, the table is stored and the window closes.
  void pressOk(QdrumtnwWin& designer) { saveWith(designer); }
  // A fresh handle on a stored table of the sample's collection, read from the repository again.
  static std::unique_ptr<ZEMTable> storedTable(const GvString& name) {
    return std::unique_ptr<ZEMTable>(
        ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", "SYSADM", "PRODSYS")));
  }
};
