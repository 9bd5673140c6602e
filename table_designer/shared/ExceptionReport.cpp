/*
 * Shows an escaped exception in a message box and turns the button pressed into the handler's
 * answer.
 */
#include "qdrum/table_designer/shared/ExceptionReport.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/services/HVException.h"

namespace qdr {
bool ExceptionReport::handle(GvException& exception, GvEvent& event, const char* traceSignature) {
  GvTraceScope scope(traceSignature, __LINE__);
  unsigned long count = exception.textCount();
  // Texts count from 0, so of three texts this takes number 2. The test for zero keeps `count - 1`
  // from wrapping round.
  GvString insert = count == 0 ? GvString("No error text available") : exception.text(count - 1);
  YvMessageBox box(HVException("QDR2294I", 1, insert.c_str()), event.window(), 0);
  box.setTitle(exception.name());
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(2, false),
                 YvMessageBox::Button(0, false));
  box.show();
  return box.response() == 1;
}
}  // namespace qdr
