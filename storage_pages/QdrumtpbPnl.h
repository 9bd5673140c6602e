#pragma once
// The statistics page of the table notebook: the catalog statistics recorded with the table's
// repository object (the status of its primary key, record length, cardinality, pages, the two
// percentages and the time of the last statistics run), display-only. The person can refresh them
// from a live database: the alias search picks a database alias, and Extract has the live-database
// services read the table's catalog statistics into its repository object, after which the page
// loads itself again. The page writes nothing at save.
//
// Ownership: the page owns its controls.

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvNoCharactersAllowed.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSearchResultsHandler.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class ZEMTable;

class QdrumtpbPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvEditHandler,
                    public GvCommandHandler,
                    public YvSearchResultsHandler,
                    public YvNoCharactersAllowed {
 public:
  static constexpr unsigned long pageId = 42214;
  static constexpr unsigned long QDRUMTPB_TEXT_RECLENGTH = 101;
  static constexpr unsigned long QDRUMTPB_TEXT_PCTROWCOMP = 102;
  static constexpr unsigned long QDRUMTPB_TEXT_NPAGES = 103;
  static constexpr unsigned long QDRUMTPB_TEXT_CARDINALITY = 104;
  static constexpr unsigned long QDRUMTPB_ENTRY_PCTROWCOMP = 106;
  static constexpr unsigned long QDRUMTPB_ENTRY_CARDINALITY = 108;
  static constexpr unsigned long QDRUMTPB_ENTRY_NPAGES = 109;
  static constexpr unsigned long QDRUMTPB_ENTRY_PCTPAGES = 110;
  static constexpr unsigned long QDRUMTPB_PUSH_EXTRACT = 111;
  static constexpr unsigned long QDRUMTPB_TEXT_TIME = 112;
  static constexpr unsigned long QDRUMTPB_TEXT_DATE = 113;
  static constexpr unsigned long QDRUMTPB_TEXT_STATUS = 114;
  static constexpr unsigned long QDRUMTPB_ENTRY_RECLENGTH = 115;
  static constexpr unsigned long QDRUMTPB_ENTRY_STATUS = 116;
  static constexpr unsigned long QDRUMTPB_TEXT_PCTPAGES = 117;
  static constexpr unsigned long QDRUMTPB_ENTRY_TIME = 118;
  static constexpr unsigned long QDRUMTPB_ENTRY_DATE = 119;
  static constexpr unsigned long QDRUMTPB_PUSH_SEARCH = 120;
  static constexpr unsigned long QDRUMTPB_TEXT_ALIAS = 121;
  static constexpr unsigned long QDRUMTPB_ENTRY_ALIAS = 122;
  static constexpr unsigned long QDRUMTPB_CANVAS_EXTRACT = 541;

  static QdrumtpbPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  // `data` is the table being designed (null for a new table).
  QdrumtpbPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtpbPnl() override;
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
  bool hasTable() const;
  void searchAlias();
  void extract();
  void showExtractionMessage(const char* messageId);

  int modified = 0;
  GvWindowHandle invokerHandle = 0;
  ZEMTable* table;  // not owned
  YvMultiCellCanvas extractionCanvas;
  YvStaticText statusText;
  YvEntryField statusEntry;
  GvString status;
  YvStaticText recLengthText;
  YvEntryField recLengthEntry;
  int recLength = 0;
  YvStaticText cardinalityText;
  YvEntryField cardinalityEntry;
  int cardinality = 0;
  YvStaticText pctPagesText;
  YvEntryField pctPagesEntry;
  short pctPages = 0;
  // Each label is made just before the entry it stands beside, so the order of input follows the grid.
  YvStaticText pctRowCompText;
  YvEntryField pctRowCompEntry;
  short pctRowComp = 0;
  YvStaticText nPagesText;
  YvEntryField nPagesEntry;
  int nPages = 0;
  YvStaticText timeText;
  YvEntryField timeEntry;
  GvString statisticsTime;
  YvStaticText dateText;
  YvEntryField dateEntry;
  GvString statisticsDate;
  YvStaticText aliasText;
  YvEntryField aliasEntry;
  GvString aliasName;
  YvPushButton extractButton;
  YvPushButton searchButton;
};
