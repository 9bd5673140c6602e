#pragma once
// The limit-value dialog panel: the name of one partitioning column and its limit value, for another
// module of the product. Its data travels through the shared page data object of class Qdrumtda: the
// panel's own copy is filled from a key range when it is built, replaced by the shared object on get
// data and copied into it on set data, each under the page-data manager's lock for Qdrumtda::factory.
// Laid out in dialog units.

#include <memory>

#include "qdrum/gavel/GvCanvas.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class Qdrumtda;
class ZEMKeyRange;

class QdrumtxrPnl : public GvCanvas, public KStandardHandler, public GvEditHandler {
 public:
  static constexpr unsigned long panelId = 42233;
  static constexpr unsigned long QDRUMTXR_TEXT_COLUMN = 101;
  static constexpr unsigned long QDRUMTXR_ENTRY_LIMIT = 103;
  static constexpr std::size_t limitLength = 20;
  // The canvas styles of the two hosts.
  static constexpr GvCanvas::Style pageStyle = 0x1;
  static constexpr GvCanvas::Style frameStyle = 0x2;

  QdrumtxrPnl(GvWindow* parent, GvWindow* owner, GvCanvas::Style style, GvWindow* invoker, void* data);
  ~QdrumtxrPnl() override;
  const char* kind() const override { return "panel"; }

  // The panel alone in a modal frame of its own; answers the frame's dismissal result.
  static int invoke(GvWindow* owner, void* data);
  static QdrumtxrPnl* asPage(GvNotebook* notebook, GvPageHandle& page, void* data);
  // The page check, with set data.
  int accept();

  GvRectangle mapDialogRect(const GvRectangle& dialogRect) override;
  const Qdrumtda& ownData() const { return *ownData_; }

 protected:
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool setDefaults(GvEvent& event) override;
  bool getData(GvEvent& event) override;
  bool setData(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvEditHandler:
  bool edit(GvControlEvent& event) override;

 private:
  void setupControls();

  int modified_ = 0;
  GvWindowHandle invokerHandle_;
  ZEMKeyRange* range_;  // the caller's
  YvStaticText columnLabel_;
  std::unique_ptr<Qdrumtda> ownData_;
  YvEntryField limitEntry_;
};
