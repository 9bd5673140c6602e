#pragma once
// The help window of a frame: help libraries and the panels shown. Every request is kept in a journal
// (the help viewer itself is outside this platform).

#include <set>
#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/gavel/GvWindow.h"

class YvHelpWindow {
 public:
  enum class Request { panel, generalHelp, contents, tutorial, productInformation };
  struct Entry {
    GvWindowHandle frame;
    Request request;
    unsigned long panel;  // the panel id, or 0
    GvString detail;      // a tutorial file name and the like
  };

  YvHelpWindow(unsigned long helpResourceId, GvWindow* frame);
  ~YvHelpWindow();
  YvHelpWindow(const YvHelpWindow&) = delete;
  YvHelpWindow& operator=(const YvHelpWindow&) = delete;

  // Throws GvException when the library cannot be found.
  YvHelpWindow& addLibrary(const GvString& name);
  YvHelpWindow& setTitle(unsigned long textId);
  const GvString& title() const { return title_; }
  const std::vector<GvString>& libraries() const { return libraries_; }
  YvHelpWindow& show(unsigned long panelId);
  YvHelpWindow& showGeneralHelp();  // help type 1
  YvHelpWindow& showContents();     // help type 2

  // The help window of a window's frame, null when there is none.
  static YvHelpWindow* helpWindowFor(GvWindow* window);
  static void record(const Entry& entry);
  static const std::vector<Entry>& journal();
  // Test hook: help libraries that cannot be found (tests make "qdrhelp.hlp" missing to see it
  // ignored).
  static void setLibraryMissing(const GvString& name, bool missing = true);
  static void reset();

 private:
  GvWindow* frame_;
  GvWindowHandle frameHandle_;
  unsigned long resourceId_;
  GvString title_;
  std::vector<GvString> libraries_;
};

// The tutorial file viewer.
class HelpTutorial {
 public:
  explicit HelpTutorial(const GvString& fileName);
};

// The product information window.
class YvProductInfo {
 public:
  static void showLogo(GvWindow* owner, int mode);
};
