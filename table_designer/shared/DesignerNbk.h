#pragma once
// What the table and column notebooks have in common: pages added with the designer pages' tab
// attributes and a help panel each, tabs sized to the font, the pages checked before the frame saves
// and when the person leaves one, the page left behind taking over its controls, the standard requests
// and the save passed on to the pages, and help naming the top page's panel to the frame. Each notebook
// makes its own pages and answers its own designer events.

#include <utility>
#include <vector>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvFrameHandler.h"
#include "qdrum/kit/YvNotebook.h"
#include "qdrum/pagekit/KStandardHandler.h"

namespace qdr {
class DesignerNbk : public YvNotebook,
                    public GvFrameHandler,
                    public ZEMGEventHandler,
                    public KStandardHandler {
 public:
  ~DesignerNbk() override;

  void sizeTabs();

  // YvPageHandler: a page is left only when it passes its checks.
  bool isValidPage(GvPageHandle page, YvNotebook& notebook) override;
  void showPage(GvPageHandle page, YvNotebook& notebook) override;

 protected:
  using PageMaker = GvWindow* (*)(GvNotebook* notebook, GvPageHandle& handle, void* data);
  template <class Page>
  static GvWindow* makePage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
    return Page::asPage(notebook, handle, data);
  }

  // `frame` is the designer frame the notebook reports to (null allowed).
  DesignerNbk(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* frame);

  // Adds a page at the end (tab text `tabText`, help panel `helpPanel`) into `handle` and its window,
  // made by `make` with `data`; answers the window.
  GvWindow* addDesignerPage(GvPageHandle& handle, unsigned long tabText, unsigned long helpPanel,
                            PageMaker make, void* data);
  GvWindow* frameWindowOfNotebook() const;

  // GvFrameHandler:
  bool closed(GvFrameEvent& event) override;
  // ZEMGEventHandler:
  bool zemgIDForPageHelp(GvEvent& event) override;
  bool zemgSave(GvEvent& event) override;
  // KStandardHandler: passed on to every page.
  bool setControls(GvEvent& event) override;
  bool setDefaults(GvEvent& event) override;
  bool getData(GvEvent& event) override;
  bool setData(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;

 private:
  GvWindowHandle frameHandle = 0;
  std::vector<std::pair<GvPageHandle, unsigned long>> helpPanels_;
};
}  // namespace qdr
