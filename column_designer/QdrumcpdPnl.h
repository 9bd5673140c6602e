#pragma once
// The column value-distribution page, third page of the column notebook: the initial number of
// distinct values and the average length of a value. A figure left empty is held as -1.

#include <memory>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/framework/ZEMGUnsignedIntegerValidator.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class QdrumtccObject;

class QdrumcpdPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvEditHandler {
 public:
  static constexpr unsigned long pageId = 42037;
  static constexpr unsigned long QDRUMCPD_ENTRY_DISTINCT = 101;
  static constexpr unsigned long QDRUMCPD_ENTRY_AVERAGE = 102;
  static constexpr unsigned long QDRUMCPD_TEXT_AVERAGE = 106;
  static constexpr unsigned long QDRUMCPD_TEXT_DISTINCT = 107;

  static QdrumcpdPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumcpdPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumcpdPnl() override;
  const char* kind() const override { return "page"; }

  int accept();
  GvRectangle mapDialogRect(const GvRectangle& dialogRect) override;

 protected:
  // ZEMGEventHandler:
  bool zemgInit(GvEvent& event) override;
  bool zemgSave(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgColEnableVarField(GvEvent& event) override;
  bool zemgColDisableVarField(GvEvent& event) override;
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
  // Declared before the entries they check, so that they outlive them.
  std::unique_ptr<ZEMGUnsignedIntegerValidator> averageValidator;
  std::unique_ptr<ZEMGUnsignedIntegerValidator> distinctValidator;
  YvStaticText averageLabel;
  YvEntryField distinctEntry;
  int distinctValues = 0;
  YvStaticText distinctLabel;
  YvEntryField averageEntry;
  int averageLength = 0;
};
