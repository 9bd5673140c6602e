#pragma once
// What the designer notebooks and their pages do alike: a page made the window of its notebook page,
// tabs sized to the notebook's font, and the notebook shown alone in a frame of its own.

#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvWindow.h"
#include "qdrum/pagekit/KStandardHandler.h"
#include "qdrum/presentation/YvFrameWindow.h"

namespace qdr {
class NotebookSupport {
 public:
  // Makes the page with the notebook as parent, owner and third window, lets it go with its window, as
  // every notebook page does, and puts it into the notebook page.
  template <class Page>
  static Page* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
    auto* page = new Page(notebook, notebook, notebook, data);
    page->setAutoDeleteObject();
    notebook->setWindow(handle, page);
    return page;
  }

  // Asks with message "QDR2015I", titled `titleId`, whether the page's Delete goes ahead: Yes, and No
  // as the default. True for Yes.
  static bool confirmDeletion(GvWindow& page, unsigned long titleId);

  // Page buttons a character high and wide; major and minor tabs as wide as their widest text and two
  // average characters, as high as a character and two spacings. A page with neither kind of tab counts
  // for both; an access error of the notebook while a size is set leaves that size as it was.
  static void sizeTabs(GvNotebook& notebook);

  // The notebook alone in a frame of its own (resource `frameResource`), owned by `owner`'s frame and
  // centred over `owner` unless the frame restores a position; loaded and shown.
  template <class Notebook>
  static Notebook* inOwnFrame(unsigned long frameResource, GvWindow* owner, void* data) {
    GvWindow* ownerFrame = owner ? owner->frameWindow() : nullptr;
    // Both windows are deleted by the platform when the frame's window is destroyed.
    auto* frame = new YvFrameWindow(frameResource, GvWindow::desktopWindow(), ownerFrame, GvRectangle(),
                                    YvFrameWindow::defaultStyle & ~YvFrameWindow::styleSizeBorder);
    frame->setAutoDeleteObject();
    auto* notebook = new Notebook(frame, frame, GvRectangle(), owner, data);
    notebook->setAutoDeleteObject();
    frame->setClient(notebook);
    if (!frame->positionHandler().restore()) {
      GvRectangle rect(GvPoint{0, 0}, frame->frameSizeForClient(notebook->size()));
      GvRectangle over = owner ? owner->rect() : GvWindow::desktopWindow()->rect();
      frame->moveSizeTo(rect.centreAt(over.centre()));
    }
    notebook->sendEvent(KStandardEventId::getData, 0, 0);
    notebook->sendEvent(KStandardEventId::setDefaults, 0, 0);
    notebook->sendEvent(KStandardEventId::setControls, 0, 0);
    frame->setFocus();
    notebook->turnToPage(notebook->topPage());
    frame->show();
    return notebook;
  }
};
}  // namespace qdr
