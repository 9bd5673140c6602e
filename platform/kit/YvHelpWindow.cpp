/*
 * Keeps process-wide records beside the help window objects: a journal that show calls, tutorials
 * and product information append to, and a map from frame handle to the help window registered
 * last for it. Constructors add to the map and destructors take out only their own entry, while
 * helpWindowFor looks up a window's frame in it. Requests are only recorded here; titles and
 * library names are stored in the object.
 */
#include "qdrum/kit/YvHelpWindow.h"

#include <algorithm>
#include <map>

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvReset.h"
#include "qdrum/gavel/GvResourceLibrary.h"

namespace {
std::vector<YvHelpWindow::Entry>& entries() {
  static std::vector<YvHelpWindow::Entry> journal;
  return journal;
}
std::set<GvString>& missingLibraries() {
  static std::set<GvString> missing;
  return missing;
}
std::map<GvWindowHandle, YvHelpWindow*>& helpWindows() {
  static std::map<GvWindowHandle, YvHelpWindow*> windows;
  return windows;
}
}  // namespace

YvHelpWindow::YvHelpWindow(unsigned long helpResourceId, GvWindow* frame)
    : frame_(frame), frameHandle_(frame ? frame->handle() : 0), resourceId_(helpResourceId) {
  // A later help window for the same frame replaces the earlier one in the map; without a frame
  // the handle is 0 and nothing is registered.
  if (frameHandle_) helpWindows()[frameHandle_] = this;
}

YvHelpWindow::~YvHelpWindow() {
  auto found = helpWindows().find(frameHandle_);
  // The pointer check keeps an older help window's destruction from unregistering the newer one
  // that took over its frame.
  if (found != helpWindows().end() && found->second == this) helpWindows().erase(found);
}

YvHelpWindow& YvHelpWindow::addLibrary(const GvString& name) {
  // The check comes before the append, so a throw leaves the library list unchanged.
  if (missingLibraries().count(name)) throw GvException("help library not found: " + name);
  libraries_.push_back(name);
  return *this;
}

YvHelpWindow& YvHelpWindow::setTitle(unsigned long textId) {
  title_ = GvResourceLibrary::text(textId);
  return *this;
}

YvHelpWindow& YvHelpWindow::show(unsigned long panelId) {
  record({frameHandle_, Request::panel, panelId, {}});
  return *this;
}

YvHelpWindow& YvHelpWindow::showGeneralHelp() {
  record({frameHandle_, Request::generalHelp, 0, {}});
  return *this;
}

YvHelpWindow& YvHelpWindow::showContents() {
  record({frameHandle_, Request::contents, 0, {}});
  return *this;
}

YvHelpWindow* YvHelpWindow::helpWindowFor(GvWindow* window) {
  GvWindow* frame = window ? window->frameWindow() : nullptr;
  if (!frame) return nullptr;
  auto found = helpWindows().find(frame->handle());
  return found == helpWindows().end() ? nullptr : found->second;
}

void YvHelpWindow::record(const Entry& entry) {
  entries().push_back(entry);
}

const std::vector<YvHelpWindow::Entry>& YvHelpWindow::journal() {
  return entries();
}

void YvHelpWindow::setLibraryMissing(const GvString& name, bool missing) {
  if (missing)
    missingLibraries().insert(name);
  else
    missingLibraries().erase(name);
}

// The frame map is left alone: its entries belong to help windows, which remove themselves on
// destruction.
void YvHelpWindow::reset() {
  entries().clear();
  missingLibraries().clear();
}

namespace {
const GvReset::Registration registration(&YvHelpWindow::reset);
}  // namespace

HelpTutorial::HelpTutorial(const GvString& fileName) {
  YvHelpWindow::record({0, YvHelpWindow::Request::tutorial, 0, fileName});
}

void YvProductInfo::showLogo(GvWindow* owner, int mode) {
  YvHelpWindow::record({owner ? owner->handle() : 0,
                        YvHelpWindow::Request::productInformation,
                        static_cast<unsigned long>(mode),
                        {}});
}
