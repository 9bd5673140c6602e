/*
 * Runs a page's two checks through events and turns a failure into a message box and, if wanted, a
 * jump to the control. All the accept methods go through `runCheck`, where 0 means passed, and map
 * a full pass to 1. Data is taken over only after the checks, so a failed check leaves it as it
 * was.
 */
#include "qdrum/table_designer/shared/PageCheck.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/kit/YvNotebook.h"
#include "qdrum/pagekit/KStandardHandler.h"
#include "qdrum/services/HVException.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace qdr {

int PageCheck::runCheck(GvWindow& page, unsigned long checkId, const char* messageId, GvWindow& boxOwner,
                        GvParam pageHandle, YvNotebook* notebook, GvPageHandle notebookPage) {
  GvParam offending = page.sendEvent(checkId, 0, pageHandle);
  if (offending == 0) return 0;
  YvMessageBox box(HVException(messageId), &boxOwner, 0);
  box.setTitle(DesignerTexts::pageCheckTitle);
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(2, false), YvMessageBox::Button());
  box.show();
  // Any response but 1 counts as declining, and neither page nor focus is changed.
  if (box.response() != 1) return 2;
  // The page is turned first, so that the control to be focused is on the page on top.
  if (notebook && notebook->topPage() != notebookPage) notebook->turnToPage(notebookPage);
  // A control id that names no control of the page moves no focus; the answer stays 3.
  if (GvWindow* control = page.windowWithId(static_cast<unsigned long>(offending & 0xFFFF)))
    control->setFocus();
  return 3;
}

int PageCheck::acceptPageWithoutData(GvWindow& page) {
  QDR_TRACE("qdr::PageCheck::acceptPageWithoutData(GvWindow&)");
  // A failure here returns at once, so the person never gets two message boxes for one attempt.
  if (int failed = runCheck(page, KStandardEventId::validateControls, "QDR2289E", page, 0, nullptr, 0))
    return failed;
  if (int failed = runCheck(page, KStandardEventId::requiredControls, "QDR2291E", page, 0, nullptr, 0))
    return failed;
  page.sendEvent(KStandardEventId::queryControls);
  return 1;
}

int PageCheck::acceptPage(GvWindow& page) {
  QDR_TRACE("qdr::PageCheck::acceptPage(GvWindow&)");
  int answer = acceptPageWithoutData(page);
  // Follows the `queryControls` sent by `acceptPageWithoutData`, so the page passes on what its
  // controls now hold.
  if (answer == 1) page.sendEvent(KStandardEventId::setData);
  return answer;
}

int PageCheck::acceptNotebookPage(YvNotebook& notebook, GvPageHandle page) {
  QDR_TRACE("qdr::PageCheck::acceptNotebookPage(YvNotebook&,GvPageHandle)");
  GvWindow* pageWindow = page ? notebook.window(page) : nullptr;
  // A page handle of 0 or a page without a window has no controls to check and counts as passed.
  if (!pageWindow) return 1;
  auto handleParam = static_cast<GvParam>(page);
  if (int failed = runCheck(*pageWindow, KStandardEventId::validateControls, "QDR2289E", notebook,
                            handleParam, &notebook, page))
    return failed;
  if (int failed = runCheck(*pageWindow, KStandardEventId::requiredControls, "QDR2291E", notebook,
                            handleParam, &notebook, page))
    return failed;
  return 1;
}

int PageCheck::acceptNotebook(YvNotebook& notebook) {
  QDR_TRACE("qdr::PageCheck::acceptNotebook(YvNotebook&)");
  for (GvPageHandle page : notebook.pages()) {
    if (!notebook.window(page)) continue;
    if (int answer = acceptNotebookPage(notebook, page); answer != 1) return answer;
  }
  // Sent after the loop, so one failing page keeps the data of all pages from being taken over.
  notebook.sendEvent(KStandardEventId::queryControls);
  notebook.sendEvent(KStandardEventId::setData);
  return 1;
}

bool PageCheck::answerFirstInvalid(GvEvent& request, const std::vector<const YvEntryField*>& fields) {
  request.setResult(0);
  unsigned short named = request.parameter1Low();
  for (const YvEntryField* field : fields) {
    // With fields 101 and 102 both invalid, a request naming 0 is answered 101 and one naming 102
    // is answered 102. A request naming an id outside `fields` keeps the result 0.
    if ((named == 0 || named == field->id()) && !field->isContentValid()) {
      request.setResult(static_cast<GvParam>(field->id()));
      return true;
    }
  }
  return false;
}
}  // namespace qdr
