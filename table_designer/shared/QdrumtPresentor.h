#pragma once
// The table presentor: how a caller outside the library opens the table designer for a repository table
// or a new one. It also serves as page data: pages read the model table (`modelObject`) and the
// target-version code (`rdbVersion`) from it.

#include <memory>

#include "qdrum/gavel/GvTypes.h"
#include "qdrum/gavel/GvWindow.h"
#include "qdrum/presentation/QdrurWa.h"

class GvWindow;
class ZEMTable;

class QdrumtPresentor : public QdrurWa {
 public:
  QdrumtPresentor(void* model, GvBoolean unused, int releaseCode);
  QdrumtPresentor(GvBoolean unused, int releaseCode);
  ~QdrumtPresentor() override;

  // Brings the window already open for the table forward, or opens the designer. Answers true.
  // Defined with the table window, on the floor above the pages.
  GvBoolean open() override;
  // The designer window this presentor opened, null when it opened none.
  GvWindow* getWindowForNewObject();

  // The model table a presentor (possibly null) gives its readers, and its target-version code.
  static ZEMTable* tableOf(const QdrumtPresentor* presentor);
  static int versionOf(const QdrumtPresentor* presentor);
  // The window that took the table over; the presentor no longer deletes it.
  ZEMTable* releaseTable();

 private:
  void checkTableComplete() const;

  GvWindowHandle openedWindowHandle = 0;
  // The wrapper made by the last open() while no window has taken it over.
  std::unique_ptr<ZEMTable> unclaimedTable_;
};
