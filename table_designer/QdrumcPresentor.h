#pragma once
// The column presentor: how a caller outside the library opens the column designer for a column row
// object (its `modelObject`, not owned) or for none. Its target-version code is always 0.

#include "qdrum/gavel/GvTypes.h"
#include "qdrum/presentation/QdrurWa.h"

class QdrumcPresentor : public QdrurWa {
 public:
  QdrumcPresentor(void* model, GvBoolean unused);
  explicit QdrumcPresentor(GvBoolean unused);
  ~QdrumcPresentor() override;

  // Brings the window already open for the presentor's repository object forward, or opens and shows
  // the column designer with no calling window. Answers true.
  GvBoolean open() override;
};
