#pragma once
// The product notebook. When the person turns a page the notebook's page handler is asked first
// (isValidPage for the page being left); once the new page shows, showPage is called.

#include "qdrum/gavel/GvNotebook.h"

class YvNotebook;

class YvPageHandler {
 public:
  virtual ~YvPageHandler() = default;
  // True lets the person leave `page`.
  virtual bool isValidPage(GvPageHandle, YvNotebook&) { return true; }
  // `page` is now on top.
  virtual void showPage(GvPageHandle, YvNotebook&) {}
};

class YvNotebook : public GvNotebook, public YvPageHandler {
 public:
  static constexpr unsigned long defaultStyle = 0;

  YvNotebook(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
             unsigned long style = defaultStyle);

  GvNotebook& turnToPage(GvPageHandle page) override;
  // The page that was on top before the last turn, 0 when there was none.
  GvPageHandle previousTopPage() const { return previousTop_; }
  // The person clicks a page's tab: the notebook takes the focus, then turns unless the page check keeps
  // the current page (answers false then).
  bool userTurnToPage(GvPageHandle page);

 private:
  GvPageHandle previousTop_ = 0;
};
