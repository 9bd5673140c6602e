#pragma once
// The column workload page, fourth page of the column notebook: how often the column is updated, used
// as a join column, in where clauses, with range predicates and in sorting clauses, each on a scale
// from 0 to 10 or left unset (-1), with the category of each frequency beside it.

#include <array>
#include <memory>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSpinHandler.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/kit/YvTextSpinButton.h"
#include "qdrum/pagekit/KStandardHandler.h"

class QdrumtccObject;

class QdrumcpwPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvEditHandler,
                    public GvSpinHandler {
 public:
  static constexpr unsigned long pageId = 42040;
  // The five frequencies in their order: update, join, where clause, range predicates, sorting.
  enum Frequency { update, join, whereClause, rangePredicates, sorting, frequencies };
  static constexpr unsigned long spinIds[frequencies] = {124, 120, 122, 126, 128};
  static constexpr unsigned long categoryIds[frequencies] = {108, 109, 110, 111, 112};
  static constexpr unsigned long labelIds[frequencies] = {107, 119, 121, 125, 127};
  static constexpr unsigned long QDRUMCPW_TEXT_UPDATE_HEADING = 104;
  static constexpr unsigned long QDRUMCPW_TEXT_SCALE = 103;
  static constexpr unsigned long QDRUMCPW_TEXT_USAGE_HEADING = 102;
  // The highest frequency on the scale; the item after it is the unset one.
  static constexpr int highest = 10;

  static QdrumcpwPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumcpwPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumcpwPnl() override;
  const char* kind() const override { return "page"; }

  int accept();
  GvRectangle mapDialogRect(const GvRectangle& dialogRect) override;

 protected:
  // ZEMGEventHandler:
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
  // GvSpinHandler:
  bool spinEnded(GvControlEvent& event) override;

 private:
  void setupControls();
  void showCategory(Frequency which, long index);
  // The item index of a spin button's text: its number for "0" to "10", the unset item's otherwise.
  static long indexOfItem(const GvString& itemText);

  QdrumtccObject* row = nullptr;  // not owned
  std::array<int, frequencies> values{};
  std::unique_ptr<YvStaticText> updateHeading;
  std::unique_ptr<YvStaticText> scaleText;
  std::unique_ptr<YvStaticText> usageHeading;
  std::array<std::unique_ptr<YvStaticText>, frequencies> labels;
  std::array<std::unique_ptr<YvTextSpinButton>, frequencies> spins;
  std::array<std::unique_ptr<YvEntryField>, frequencies> categories;
};
