#pragma once
// The table notebook: creates the table designer's pages in their fixed order, builds the repository
// page data every page receives with init, passes the designer and standard events on to all pages or to
// the pages concerned, checks the pages before the frame saves and answers help with the top page's
// panel.

#include <memory>

#include "qdrum/table_designer/shared/DesignerNbk.h"

class QdrumtPresentor;
class QdrumxpgPnl;
class ZEMGRepositoryPageData;
class ZEMTable;

class QdrumtnbNbk : public qdr::DesignerNbk {
 public:
  static constexpr unsigned long notebookId = 42263;
  // The pages' help panels.
  static constexpr unsigned long physicalDesignsHelp = 33002;
  static constexpr unsigned long optionsHelp = 33003;
  static constexpr unsigned long columnsHelp = 33004;
  static constexpr unsigned long primaryKeyHelp = 33005;
  static constexpr unsigned long uniqueKeysHelp = 33006;
  static constexpr unsigned long foreignKeysHelp = 33007;
  static constexpr unsigned long indexesHelp = 33008;
  static constexpr unsigned long tableSpaceHelp = 33009;
  static constexpr unsigned long checkConstraintsHelp = 33010;
  static constexpr unsigned long partitionsHelp = 33011;
  static constexpr unsigned long dataLoadHelp = 33013;
  static constexpr unsigned long workloadHelp = 33014;
  static constexpr unsigned long statisticsHelp = 33015;
  static constexpr unsigned long generalHelp = 33016;

  QdrumtnbNbk(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* frame, void* presentor);
  ~QdrumtnbNbk() override;

  // The notebook alone in a frame of its own.
  static QdrumtnbNbk* invoke(GvWindow* owner, void* presentor);

  int accept();
  int accept(GvPageHandle page);
  int GeneralPage() const { return generalPageFirst; }
  void setFocustoGeneralPage();

  ZEMTable* table() const { return table_; }
  GvPageHandle generalPageHandle() const { return generalPageHandle_; }

 protected:
  virtual void createPages();
  // ZEMGEventHandler:
  bool zemgNameForCreation(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgGetNameForCreation(GvEvent& event) override;
  bool zemgChangedColumn(GvEvent& event) override;
  bool zemgChangedRange(GvEvent& event) override;
  bool zemgShowHelp(GvEvent& event) override;
  bool zemgSetPartition(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  bool zemgAddPartition(GvEvent& event) override;
  bool zemgRemovePartition(GvEvent& event) override;
  bool zemgSetColumnData(GvEvent& event) override;
  bool zemgColumnNameChanged(GvEvent& event) override;
  bool zemgColumnNullsChanged(GvEvent& event) override;
  bool zemgGetSystemName(GvEvent& event) override;
  bool zemgUpdateSystemUseCount(GvEvent& event) override;

 private:
  struct PageEntry;
  static const PageEntry* pageTable(std::size_t& count);
  void fillRepositoryData(ZEMGRepositoryPageData& data) const;

  ZEMTable* table_ = nullptr;  // not owned
  QdrumtPresentor* presentor = nullptr;
  int versionCode = 0;
  GvPageHandle physicalDesignsPageHandle = 0;
  GvPageHandle optionsPageHandle = 0;
  GvPageHandle columnsPageHandle = 0;
  GvPageHandle primaryKeyPageHandle = 0;
  GvPageHandle uniqueKeysPageHandle = 0;
  GvPageHandle foreignKeysPageHandle = 0;
  GvPageHandle indexesPageHandle = 0;
  GvPageHandle tableSpacePageHandle = 0;
  GvPageHandle partitionsPageHandle = 0;
  GvPageHandle dataLoadPageHandle = 0;
  GvPageHandle workloadPageHandle = 0;
  GvPageHandle statisticsPageHandle = 0;
  GvPageHandle generalPageHandle_ = 0;
  GvPageHandle checkConstraintsPageHandle = 0;
  int generalPageFirst = 0;
  QdrumxpgPnl* generalPage = nullptr;
  // The record of the last init; kept until the next one, as the general page hands it back on save.
  std::unique_ptr<ZEMGRepositoryPageData> repositoryData_;
};
