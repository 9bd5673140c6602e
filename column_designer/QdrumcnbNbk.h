#pragma once
// The column notebook: creates the column designer's five pages (general, options, value distribution,
// workload, statistics) on the column row object, passes the frame's events on to all pages or to the
// pages concerned, checks the pages before the frame saves and when the person leaves one, and answers
// help with the top page's panel.

#include "qdrum/table_designer/shared/DesignerNbk.h"

class QdrumcpiPnl;
class QdrumtccObject;

class QdrumcnbNbk : public qdr::DesignerNbk {
 public:
  static constexpr unsigned long notebookId = 42243;
  // The pages' help panels.
  static constexpr unsigned long generalHelp = 33502;
  static constexpr unsigned long optionsHelp = 33503;
  static constexpr unsigned long distributionHelp = 33504;
  static constexpr unsigned long workloadHelp = 33505;
  static constexpr unsigned long statisticsHelp = 33506;

  QdrumcnbNbk(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* frame, void* row);
  ~QdrumcnbNbk() override;

  // The notebook alone in a frame of its own, owned by `owner`'s frame.
  static QdrumcnbNbk* invoke(GvWindow* owner, void* row);

  // Every page's checks in page order: 1 when all pass, else the failing page's 2 or 3.
  int accept();
  // One page's checks: 1 passed, 2 refused, 3 refused and the focus moved to the offending control.
  int accept(GvPageHandle page);
  void setFocustoGeneralPage();

  GvPageHandle generalPageHandle() const { return generalPage_; }
  GvPageHandle optionsPageHandle() const { return optionsPage_; }
  GvPageHandle distributionPageHandle() const { return distributionPage_; }
  GvPageHandle workloadPageHandle() const { return workloadPage_; }
  GvPageHandle statisticsPageHandle() const { return statisticsPage_; }

 protected:
  virtual void createPages();
  // ZEMGEventHandler:
  bool zemgSetTable(GvEvent& event) override;
  bool zemgNameForCreation(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgGetNameForCreation(GvEvent& event) override;
  bool zemgDisableSubtype(GvEvent& event) override;
  bool zemgEnableSubtype(GvEvent& event) override;

 private:
  struct PageEntry;
  // The general page must stay first and the options page second: the general page tells the page
  // after the first one about the data type.
  static const PageEntry* pageTable(std::size_t& count);

  QdrumtccObject* row = nullptr;  // not owned
  GvPageHandle generalPage_ = 0;
  GvPageHandle optionsPage_ = 0;
  GvPageHandle distributionPage_ = 0;
  GvPageHandle workloadPage_ = 0;
  GvPageHandle statisticsPage_ = 0;
  QdrumcpiPnl* generalPanel = nullptr;  // a page window, deleted with its window
};
