#pragma once
// The index presentor: opens the index designer of the sibling index library for a repository index or
// a new one, or brings the window already open for the index forward.

#include <memory>

#include "qdrum/gavel/GvTypes.h"
#include "qdrum/gavel/GvWindow.h"
#include "qdrum/presentation/QdrurWa.h"

class ZEMIndex;

class QdrumiPresentor : public QdrurWa {
 public:
  QdrumiPresentor(void* model, GvBoolean unused, int releaseCode);
  QdrumiPresentor(GvBoolean unused, int releaseCode);
  ~QdrumiPresentor() override;

  GvBoolean open() override;
  GvWindow* getWindowForNewObject();

 private:
  GvWindowHandle openedWindowHandle = 0;
  // The index designer reads the wrapper through this presentor; the presentor keeps it.
  std::unique_ptr<ZEMIndex> index_;
};
