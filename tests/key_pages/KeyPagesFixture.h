#pragma once
// Fixture for the key and constraint pages: the table designer opened on a sample table (with the
// columns page's helpers, whose events the key pages follow), keys and constraints the repository holds
// before the test, the person's turning to a page, and reading what the model holds.

#include <initializer_list>
#include <vector>

#include "qdrum/framework/ZEMGAddRemoveControl.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/model/ZEMUniqueKey.h"
#include "support/ColumnsPageFixture.h"

using Names = std::vector<GvString>;

class KeyPagesFixture : public ColumnsPageFixture {
 protected:
  // What the repository held before the test: keys made through the model and stored with the table.
  void primaryKey(ZEMTable& table, std::initializer_list<const char*> columns) {
    ZEMPrimaryKey key(ZEMKeyUOName("", table.get_Name() + "_primKey", "", "", "", "", "", ""), &table);
    for (const char* name : columns) key.addColumn(SampleRepository::column(table, name));
    sample.repository().store(table.getCacheObject());
  }
  void uniqueKey(ZEMTable& table, std::initializer_list<const char*> columns) {
    Names names(columns.begin(), columns.end());
    GvString identity;
    for (const GvString& name : names) identity += (identity.isEmpty() ? "" : "!") + name;
    ZEMUniqueKey key(ZEMKeyUOName("", identity, "", "", "", "", "", ""), &table);
    for (const GvString& name : names) key.addColumn(SampleRepository::column(table, name));
    sample.repository().store(table.getCacheObject());
  }
  void foreignKey(ZEMTable& child, const GvString& name, ZEMTable& parent,
                  std::initializer_list<const char*> columns, char rule = 'R') {
    ZEMForeignKey key(ZEMKeyUOName("", name, "", "", "", "", "", ""), &child, &parent);
    key.set_ConstraintName(name);
    key.set_DeleteOption(rule);
    for (const char* column : columns) key.addColumn(SampleRepository::column(child, column), ZEMColumn());
    sample.repository().store(child.getCacheObject());
  }

  // The person turns the notebook to the page and works there.
  template <class Page>
  Page& onPage() {
    QdrumtnbNbk& notebook = *designerWindow()->notebookWindow();
    for (GvPageHandle handle : notebook.pages())
      // A person clicks the tab only when the page is not on top already.
      if (dynamic_cast<Page*>(notebook.window(handle)) && handle != notebook.topPage())
        driver.turnTo(notebook, notebook.positionOf(handle));
    return pageOf<Page>();
  }
  // The notebook's page of that class (page ids repeat as control ids elsewhere in the window).
  template <class Page>
  Page* findPage() const {
    QdrumtnbNbk& notebook = *designerWindow()->notebookWindow();
    for (GvPageHandle handle : notebook.pages())
      if (auto* page = dynamic_cast<Page*>(notebook.window(handle))) return page;
    return nullptr;
  }
  template <class Page>
  Page& pageOf() const {
    Page* page = findPage<Page>();
    if (!page) throw DriverFailure("the notebook has no such page");
    return *page;
  }
  GvWindow& on(GvWindow& page, unsigned long id) const { return UserDriver::find(page, id); }

  void ok() { saveWith(*designerWindow()); }
  void reset() { pressPad(*designerWindow(), ZEMGNoteBookButton5Pad::resetButton); }

  // The column designer's part of a rename and of a nullability change, handed back to the columns page.
  void renameColumn(long position, const GvString& newName) {
    QdrumtccObject& changed = row(position);
    GvString oldName;
    changed.get_ColumnName(oldName);
    changed.set_OldName(oldName);
    changed.set_ColumnName(newName);
    changed.set_NameChanged(1);
    returnRow(changed);
  }
  void changeNulls(long position, ZEMColumnEnum::Nullable nullable) {
    QdrumtccObject& changed = row(position);
    changed.set_Nulls(nullable);
    changed.set_NullsChanged(1);
    returnRow(changed);
  }

  static Names items(const GvListBox& list) {
    Names texts;
    for (long i = 0; i < list.count(); ++i) texts.push_back(list.itemText(i));
    return texts;
  }
  static Names available(ZEMGAddRemoveControl& control) { return items(control.availableList()); }
  static Names selected(ZEMGAddRemoveControl& control) { return items(control.selectedList()); }
  static Names namesOf(ZEMPDOList<ZEMColumn> columns) { return columnNames(std::move(columns)); }
  // The model's primary key of the table (empty when it has none) and its unique keys.
  static Names primaryKeyOf(const ZEMTable& table) {
    ZEMPrimaryKey key;
    return table.get_PrimaryKey(key) ? namesOf(key.get_ListOfColumns()) : Names{};
  }
  static std::vector<Names> uniqueKeysOf(const ZEMTable& table) {
    std::vector<Names> keys;
    ZEMPDOList<ZEMUniqueKey> list = table.get_UniqueKeys();
    for (ZEMUniqueKey* key = list.first(); key; key = list.next())
      keys.push_back(namesOf(key->get_ListOfColumns()));
    return keys;
  }
  std::size_t objectsOf(const char* className) const {
    return sample.repository().objectsOfClass(className).size();
  }
  Qdrumtdc& recordOf(const GvString& name) { return *page().columnDataSet().elementWithKey(name); }
};
