#pragma once
// The table-space and database page of the table notebook: where the table lies. It shows the full
// names of the table space and of the database, lets the person choose either from the repository by
// a search restricted to the design's relational system, opens the chosen object in its own designer
// and takes over the table space the design adviser proposes. A database always follows the table
// space chosen; choosing a database gives up the table space. Nothing reaches the model before save,
// which writes a choice that differs from the table's, and takes from the table a table space that
// does not lie in the database the table then has.
//
// Ownership: the page owns its controls and its table-space and database objects (handles on the
// repository objects chosen); it deletes the one it replaces.

#include <memory>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvNoCharactersAllowed.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSearchResultsHandler.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/model/ZEMDatabase.h"
#include "qdrum/model/ZEMTablespace.h"
#include "qdrum/pagekit/KStandardHandler.h"

class ZEMTable;

class QdrumtptPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvEditHandler,
                    public GvCommandHandler,
                    public YvSearchResultsHandler,
                    public YvNoCharactersAllowed {
 public:
  static constexpr unsigned long pageId = 42180;
  static constexpr unsigned long QDRUMTPT_TEXT_HEADING = 101;
  static constexpr unsigned long QDRUMTPT_ENTRY_TABLESPACE = 102;
  static constexpr unsigned long QDRUMTPT_PUSH_SEARCH_TABLESPACE = 103;
  static constexpr unsigned long QDRUMTPT_TEXT_TABLESPACE = 104;
  static constexpr unsigned long QDRUMTPT_PUSH_OPEN_TABLESPACE = 105;
  static constexpr unsigned long QDRUMTPT_TEXT_DATABASE = 106;
  static constexpr unsigned long QDRUMTPT_ENTRY_DATABASE = 107;
  static constexpr unsigned long QDRUMTPT_PUSH_SEARCH_DATABASE = 108;
  static constexpr unsigned long QDRUMTPT_PUSH_OPEN_DATABASE = 109;
  static constexpr unsigned long QDRUMTPT_SET_TABLESPACE = 901;
  static constexpr unsigned long QDRUMTPT_SET_DATABASE = 902;

  static QdrumtptPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  // `data` is the table being designed (null for a new table).
  QdrumtptPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtptPnl() override;
  const char* kind() const override { return "page"; }

  int accept();

 protected:
  // ZEMGEventHandler:
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvEditHandler:
  bool edit(GvControlEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  // YvSearchResultsHandler:
  bool getRepSearchResults(GvEvent& event) override;

 private:
  void setupControls();
  void sendToInvoker(unsigned long eventId, GvParam p1, GvParam p2);
  void searchObject(const GvString& objectClass, YvEntryField* target);
  void tablespaceChosen(YvHalvernObject* object);
  void databaseChosen(YvHalvernObject* object);
  // Takes the table space with its database (possibly none) when the person agrees; 1 when taken.
  int addTablespaceName(const GvString& databaseName, const GvString& tablespaceName,
                        std::unique_ptr<ZEMDatabase> chosenDatabase,
                        std::unique_ptr<ZEMTablespace> chosenTablespace);
  bool displayWarning(unsigned long insert1, unsigned long insert2);
  bool displayWarning_SINGLE_TABLE_FOR_PARTIONED_TSPACE(const GvString& tableName,
                                                        const GvString& tablespaceName);
  void dropTablespaceOfAnotherDatabase();
  void openObject(const ZEMPhysicalDesignObject* object);
  void setButtons();
  bool hasTable() const;

  int modified = 0;
  GvWindowHandle invokerHandle = 0;
  ZEMTable* table;  // not owned
  YvSetCanvas tablespaceButtons;
  YvSetCanvas databaseButtons;
  YvStaticText headingText;
  YvStaticText tablespaceText;
  YvEntryField tablespaceEntry;
  GvString tablespaceName;
  YvPushButton openTablespaceButton;
  YvPushButton searchTablespaceButton;
  std::unique_ptr<ZEMTablespace> tablespace;
  YvStaticText databaseText;
  YvEntryField databaseEntry;
  YvPushButton openDatabaseButton;
  YvPushButton searchDatabaseButton;
  std::unique_ptr<ZEMDatabase> database;
  GvString databaseName;
};
