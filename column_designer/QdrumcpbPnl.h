#pragma once
// The column statistics page, fifth page of the column notebook: the catalog statistics the owning
// table holds for the column (number of distinct values, second highest and second lowest value). It
// writes nothing back; what is typed here lasts until the page loads again.

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class QdrumtccObject;

class QdrumcpbPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvEditHandler {
 public:
  static constexpr unsigned long pageId = 42049;
  static constexpr unsigned long QDRUMCPB_TEXT_DISTINCT = 107;
  static constexpr unsigned long QDRUMCPB_ENTRY_DISTINCT = 108;
  static constexpr unsigned long QDRUMCPB_TEXT_HIGH2KEY = 109;
  static constexpr unsigned long QDRUMCPB_ENTRY_HIGH2KEY = 110;
  static constexpr unsigned long QDRUMCPB_TEXT_LOW2KEY = 111;
  static constexpr unsigned long QDRUMCPB_ENTRY_LOW2KEY = 112;

  static QdrumcpbPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumcpbPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumcpbPnl() override;
  const char* kind() const override { return "page"; }

  int accept();

 protected:
  // ZEMGEventHandler:
  bool zemgSetTable(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSave(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  // GvEditHandler:
  bool edit(GvControlEvent& event) override;

 private:
  void setupControls();

  QdrumtccObject* row = nullptr;  // not owned
  YvStaticText distinctLabel;
  YvEntryField distinctEntry;
  int distinctValues = 0;
  YvStaticText highLabel;
  YvEntryField highEntry;
  GvString secondHighest;
  YvStaticText lowLabel;
  YvEntryField lowEntry;
  GvString secondLowest;
};
