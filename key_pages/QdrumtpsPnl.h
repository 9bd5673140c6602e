#pragma once
// The foreign-keys page of the table notebook. A list of the table's foreign keys (a new-key entry
// first) and, for the key chosen there, its name, its parent table (found only by a repository search
// for a table of the design's relational system), one row per column of the parent's primary key in
// which the person chooses the child column of matching type, and the delete rule. Create, Modify and
// Delete queue foreign-key actions, performed on save; the page follows the columns page's column
// events and takes the design adviser's proposed key.
//
// The page keeps the foreign-key use counts of the column records exact: each record counts the listed
// definitions that choose its column.
//
// Ownership: the page owns its controls, its action list, its copy of the parent table shown and the
// parent-key column handles of its rows; the list box owns the definitions. The row controls are
// children of the row canvas that go with their windows: the page only keeps pointers to them.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "qdrum/framework/ZEMGActionList.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/key_pages/FKeyListBox.h"
#include "qdrum/key_pages/ForeignKeyMatching.h"
#include "qdrum/key_pages/KeyPageColumns.h"
#include "qdrum/key_pages/ZEMGConstraint.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvGroupBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvNoCharactersAllowed.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvSearchResultsHandler.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/kit/YvViewPort.h"
#include "qdrum/pagekit/KStandardHandler.h"

class QdrumtPresentor;
class ZEMGForeignKeyAction;

class QdrumtpsPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvSelectHandler,
                    public GvCommandHandler,
                    public GvEditHandler,
                    public YvSearchResultsHandler,
                    public YvNoCharactersAllowed {
 public:
  static constexpr unsigned long pageId = 42165;
  // Controls. 105 names two labels and 120 the row canvas and the Modify button: a path tells them apart.
  static constexpr unsigned long QDRUMTPS_LIST_KEYS = 101;
  static constexpr unsigned long QDRUMTPS_TEXT_HEADING2 = 102;
  static constexpr unsigned long QDRUMTPS_TEXT_PARENT = 105;
  static constexpr unsigned long QDRUMTPS_ENTRY_PARENT = 111;
  static constexpr unsigned long QDRUMTPS_PUSH_SEARCH = 112;
  static constexpr unsigned long QDRUMTPS_RADIO_SETNULL = 114;
  static constexpr unsigned long QDRUMTPS_RADIO_CASCADE = 115;
  static constexpr unsigned long QDRUMTPS_RADIO_RESTRICT = 116;
  static constexpr unsigned long QDRUMTPS_TEXT_CHILD = 118;
  static constexpr unsigned long QDRUMTPS_PUSH_CREATE = 119;
  static constexpr unsigned long QDRUMTPS_CANVAS_ROWS = 120;
  static constexpr unsigned long QDRUMTPS_PUSH_MODIFY = 120;
  static constexpr unsigned long QDRUMTPS_PUSH_DELETE = 121;
  static constexpr unsigned long QDRUMTPS_VIEWPORT = 122;
  static constexpr unsigned long QDRUMTPS_RADIO_NOACTION = 123;
  static constexpr unsigned long QDRUMTPS_TEXT_NAME = 124;
  static constexpr unsigned long QDRUMTPS_ENTRY_NAME = 125;
  static constexpr unsigned long QDRUMTPS_TEXT_KEYS = 126;
  static constexpr unsigned long QDRUMTPS_GROUP = 4001;
  static constexpr unsigned long QDRUMTPS_CANVAS_LIST = 4002;
  static constexpr unsigned long QDRUMTPS_CANVAS_NAME = 4003;
  static constexpr unsigned long QDRUMTPS_CANVAS_HEADINGS = 4004;
  static constexpr unsigned long QDRUMTPS_SET_RULES = 4005;
  static constexpr unsigned long QDRUMTPS_CANVAS_DEFINITION = 4006;
  static constexpr unsigned long QDRUMTPS_SET_BUTTONS = 4007;
  // A row r (2, 5, 8, ...) shows its parent-key column in label r + 200, its choice in combo box r + 201.
  static constexpr int firstRow = 2;
  static constexpr int rowStep = 3;
  static constexpr int labelOffset = 200;
  static constexpr int choiceOffset = 201;
  // The combo box of the row of a definition's pair (0-based).
  static unsigned long choiceIdOfPair(std::size_t pair) {
    return static_cast<unsigned long>(firstRow + static_cast<int>(pair) * rowStep + choiceOffset);
  }

  static QdrumtpsPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  // `data` is the table presentor.
  QdrumtpsPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtpsPnl() override;
  const char* kind() const override { return "page"; }

  // The page check: both checks, then the controls taken over.
  int accept();

  // Whether the child column may match the parent-key column (ForeignKeyMatching's rule).
  static bool matchColumns(const ZEMColumn* parentColumn, const Qdrumtdc* childColumn);
  // One row per column of the parent's primary key, each offering the matching child columns.
  void buildViewport(const ZEMTable* parentTable);
  void addRowForViewport(int row, const GvString& label, const ZEMGColumnList& candidates,
                         const GvString& chosen);
  void cleanupMatchingColViewPort();
  void cleanupPkeyColsAndMatchingColViewPort();
  void enableFKDefinition(bool enable);
  // Create, Modify and Delete by the state of the controls; for other modules (the page's own commands
  // set the buttons themselves).
  void setButtons();
  bool isDuplicateFK() const;
  bool hasDuplicateColumns() const;
  void replaceColumnNameinCombos(const GvString& oldName, const GvString& newName);

  FKeyListBox& keys() { return keyList; }
  const std::vector<YvComboBox*>& rowChoices() const { return comboList; }
  const std::vector<YvStaticText*>& rowLabels() const { return staticTextList; }
  const ZEMGActionList& actionList() const { return actions; }

 protected:
  // ZEMGEventHandler:
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgChangedColumn(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  bool zemgCheckForTableDefChange(GvEvent& event) override;
  bool zemgSetColumnData(GvEvent& event) override;
  bool zemgColumnNameChanged(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvSelectHandler:
  bool selected(GvControlEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  // GvEditHandler:
  bool edit(GvControlEvent& event) override;
  // YvSearchResultsHandler:
  bool getRepSearchResults(GvEvent& event) override;

 private:
  void setupControls();
  void sendToInvoker(unsigned long eventId, GvParam p1, GvParam p2);
  void search();
  void createKey();
  void modifyKey();
  void deleteKey();
  void showKey(long index);
  void selectKey(long index);
  void showIfNotShown(long index);
  bool refusedByChecks(bool creating);
  // The queued creation of a key not made yet, or null.
  ZEMGForeignKeyAction* pendingCreation(const ZEMGConstraint& definition) const;
  // Whether the rows shown were matched with the definition's own parent and its key's columns.
  bool rowsMatchParentOf(const ZEMGConstraint& definition) const;
  // Whether the save can make the listed key as the list shows it: a child column of the table for
  // every pair (a column deleted since leaves the pair without one), and for a key not yet in the
  // model a parent whose primary key is still the one the pairs were matched with (another designer
  // may have changed it). The first pair without a child column, 0-based.
  std::optional<std::size_t> pairWithoutChild(const ZEMGConstraint& definition) const;
  static bool matchesParentKey(const ZEMGConstraint& definition);
  // The first listed key that cannot be made, or 0.
  long firstKeyThatCannotBeMade() const;
  void message(const char* messageId, unsigned long title, std::vector<GvString> inserts = {});
  // The pairs of the rows shown, counting each chosen column as a foreign-key member.
  ZEMGForeignKeyList pairsOfRows();
  void count(const ZEMGConstraint& definition, bool up);
  GvString uniquePlaceholder(const GvString& name) const;
  void queue(ZEMGForeignKeyAction* action);
  void detachFromCombos();
  void removeRows();
  struct RuleButton {
    unsigned long id;
    char rule;
    YvRadioButton* button;
  };
  std::array<RuleButton, 4> ruleButtons();
  void selectRule(char rule);
  char defaultRule() const;
  static GvString labelOf(const ZEMColumn& column);

  GvWindowHandle invokerHandle = 0;
  QdrumtPresentor* presentor = nullptr;  // not owned
  int versionCode = 0;
  ZEMTable* table = nullptr;  // not owned
  ZEMGActionList actions;
  YvGroupBox groupBox;
  YvMultiCellCanvas definitionArea;
  YvMultiCellCanvas listArea;
  YvMultiCellCanvas nameArea;
  YvMultiCellCanvas headingArea;
  YvViewPort viewPort;
  YvMultiCellCanvas rowCanvas;
  YvSetCanvas ruleSet;
  YvSetCanvas buttonRow;
  YvStaticText listHeading;
  FKeyListBox keyList;
  YvPushButton createButton;
  YvPushButton modifyButton;
  YvPushButton deleteButton;
  YvStaticText nameLabel;
  YvEntryField nameField;
  GvString nameText;
  YvStaticText parentLabel;
  YvEntryField parentField;
  GvString parentNameText;
  YvPushButton searchButton;
  YvStaticText parentKeyHeading;
  YvStaticText secondHeading;
  YvStaticText childHeading;
  YvRadioButton restrictButton;
  char deleteRule = 0;
  YvRadioButton cascadeButton;
  YvRadioButton setNullButton;
  YvRadioButton noActionButton;
  std::optional<ZEMTable> currentPrimaryTable;
  std::vector<YvComboBox*> comboList;         // not owned: windows of the row canvas
  std::vector<YvStaticText*> staticTextList;  // not owned: windows of the row canvas
  std::vector<ZEMColumn> columnList;
  int tableDefChanged = 0;
  qdr::KeyPageColumns columns;
  qdr::ForeignKeyMatching matching{columns};
  ZEMGConstraint* selectedConstraint = nullptr;  // the list box's
  std::vector<ZEMColumn> currentPrimaryKeyColumns;
};
