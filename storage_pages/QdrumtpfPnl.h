#pragma once
// The physical-designs page of the table notebook: the physical designs that contain the table, in
// the framework's physical-design list control. Init fills the control from the table; for a new
// table it proposes the design the user profile remembers last. Save removes from the table the
// designs the control reports removed and then adds those it reports added.
//
// Ownership: the page owns the control and its page data object.

#include <memory>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/framework/ZEMGPhysicalDesignControl.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/pagekit/KStandardHandler.h"
#include "qdrum/table_designer/shared/QdrumtpfData.h"

class QdrumtPresentor;
class ZEMTable;

class QdrumtpfPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvEditHandler,
                    public GvCommandHandler {
 public:
  static constexpr unsigned long pageId = 42138;

  static QdrumtpfPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  // `data` is the table presentor (never null on this page).
  QdrumtpfPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtpfPnl() override;
  const char* kind() const override { return "page"; }

  int accept();
  const ZEMGPhysicalDesignControl& designControl() const { return control; }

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

 private:
  void setupControls();
  bool hasTable() const;
  void proposeRememberedDesign();

  ZEMTable* table;             // not owned
  QdrumtPresentor* presentor;  // not owned
  ZEMGPhysicalDesignControl control;
  std::unique_ptr<QdrumtpfData> pageData;
};
