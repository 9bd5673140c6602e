/*
 * Opens the column designer, unless a window for the presentor's repository object can be brought
 * forward.
 */
#include "qdrum/table_designer/QdrumcPresentor.h"

#include "qdrum/column_designer/QdrumcnwWin.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/PresentorOpening.h"

QdrumcPresentor::QdrumcPresentor(void* model, GvBoolean) : QdrurWa(model, 0) {
  QDR_TRACE("QdrumcPresentor::QdrumcPresentor(void*,GvBoolean)");
}

QdrumcPresentor::QdrumcPresentor(GvBoolean) : QdrurWa(0) {
  QDR_TRACE("QdrumcPresentor::QdrumcPresentor(GvBoolean)");
}

QdrumcPresentor::~QdrumcPresentor() {
  QDR_TRACE("QdrumcPresentor::~QdrumcPresentor()");
}

GvBoolean QdrumcPresentor::open() {
  QDR_TRACE("QdrumcPresentor::open()");
  // Without a model there is nothing to look up, so a new window opens each time. When a window
  // came forward, open() ends here and creates no second one.
  if (YvHalvernObject* model = getModel(); model && qdr::PresentorOpening::bringForward(model)) return true;
  QdrumcnwWin* window = QdrumcnwWin::invoke(nullptr, modelObject);
  window->setPtrPresentor(this);
  // Nobody shows the designer for this caller: it shows itself, as a window of its own.
  window->show();
  window->setFocus();
  return true;
}
