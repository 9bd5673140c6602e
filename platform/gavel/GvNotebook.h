#pragma once
// A notebook: pages in order, each with a handle, settings (tab text and attributes) and a window; the
// window of the top page shows, the others are hidden.

#include <cstdint>
#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/gavel/GvWindow.h"

using GvPageHandle = std::uintptr_t;

class GvNotebook : public GvWindow {
 public:
  class PageSettings {
   public:
    // Page attributes: which tab a page carries.
    static constexpr unsigned long majorTab = 0x01;
    static constexpr unsigned long minorTab = 0x02;
    static constexpr unsigned long autoPageSize = 0x04;
    static constexpr unsigned long statusTextOn = 0x08;

    PageSettings(const GvString& tabText, unsigned long attributes)
        : tabText_(tabText), attributes_(attributes) {}
    const GvString& tabText() const { return tabText_; }
    unsigned long attributes() const { return attributes_; }
    bool hasMajorTab() const { return attributes_ & majorTab; }
    bool hasMinorTab() const { return attributes_ & minorTab; }

   private:
    GvString tabText_;
    unsigned long attributes_;
  };

  GvNotebook(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {});
  const char* kind() const override { return "notebook"; }

  // Adds a page at the end, without a window; answers its handle.
  GvPageHandle addLastPage(const PageSettings& settings);
  GvNotebook& setWindow(GvPageHandle page, GvWindow* window);
  GvWindow* window(GvPageHandle page) const;
  const PageSettings& pageSettings(GvPageHandle page) const;
  std::size_t numberOfPages() const { return pages_.size(); }
  // Pages in notebook order (a page cursor).
  GvPageHandle firstPage() const;
  GvPageHandle nextPage(GvPageHandle page) const;  // 0 after the last
  std::vector<GvPageHandle> pages() const;
  std::size_t positionOf(GvPageHandle page) const;  // 1-based, 0 when not a page

  GvPageHandle topPage() const { return top_; }
  // Turns to a page as the program does (no page checks).
  virtual GvNotebook& turnToPage(GvPageHandle page);

  // Tab sizes; a test can make the platform refuse them with an access error.
  GvNotebook& setPageButtonSize(GvSize size);
  GvNotebook& setMajorTabSize(GvSize size);
  GvNotebook& setMinorTabSize(GvSize size);
  GvSize pageButtonSize() const { return pageButtonSize_; }
  GvSize majorTabSize() const { return majorTabSize_; }
  GvSize minorTabSize() const { return minorTabSize_; }
  // Test hook: while on, setting the major or minor tab size throws GvAccessError.
  static void refuseTabSizes(bool refuse);

  std::string stateText() const override;

 private:
  struct Page {
    GvPageHandle handle;
    PageSettings settings;
    GvWindowHandle window = 0;
  };
  const Page* find(GvPageHandle page) const;
  void showOnlyTop();

  std::vector<Page> pages_;
  GvPageHandle top_ = 0;
  GvSize pageButtonSize_;
  GvSize majorTabSize_;
  GvSize minorTabSize_;
};
