#pragma once
// The page checks every page and panel runs before its data is taken over: the first check (6077) and
// the second (6076), each answered with the id of the first offending control or 0.
//
// Answers: 1 the page passed both checks (and its controls were copied into its data); 2 a check failed
// and the person declined to go to the control; 3 a check failed and the focus is now on the control.

#include <vector>

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvWindow.h"

class YvEntryField;
class YvNotebook;

namespace qdr {
class PageCheck {
 public:
  // A page's own exported check: both checks, then queryControls and setData to the page.
  static int acceptPage(GvWindow& page);
  // Like acceptPage, but ends with queryControls alone (pages and panels that keep no shared data).
  static int acceptPageWithoutData(GvWindow& page);
  // A notebook's check of one page: turns to the page before moving the focus; sends neither
  // queryControls nor setData.
  static int acceptNotebookPage(YvNotebook& notebook, GvPageHandle page);
  // Every page with a window in order until one answers other than 1; when all pass, queryControls and
  // setData to the notebook itself (which relays them to its pages).
  static int acceptNotebook(YvNotebook& notebook);

  // A page's first check of its entry fields: answers in `request` the id of the first of `fields` that
  // the request names (its parameter 1's low word; 0 names every control) and whose content is not
  // valid, else 0; true when one was found.
  static bool answerFirstInvalid(GvEvent& request, const std::vector<const YvEntryField*>& fields);

 private:
  // Runs one check on `page`; 0 when it passed, else 2 or 3 as above.
  static int runCheck(GvWindow& page, unsigned long checkId, const char* messageId, GvWindow& boxOwner,
                      GvParam pageHandle, YvNotebook* notebook, GvPageHandle notebookPage);
};
}  // namespace qdr
