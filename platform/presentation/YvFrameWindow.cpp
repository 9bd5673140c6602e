/*
 * Builds the product frame on GvFrameWindow and tracks the frames by handle in a process-wide
 * list. The constructor titles the frame from its resource text and lists it; windowDestroying
 * takes the handle out of the frame directory and the list again. Size calculations add the
 * decorations around a client, and notifications gather in the frame itself while they are
 * enabled.
 */
#include "qdrum/presentation/YvFrameWindow.h"

#include <algorithm>

#include "qdrum/gavel/GvReset.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvMenuBar.h"
#include "qdrum/presentation/YvFrameDirectory.h"

namespace {
std::vector<GvWindowHandle>& windowListEntries() {
  static std::vector<GvWindowHandle> entries;
  return entries;
}
}  // namespace

YvFrameWindow::YvFrameWindow(unsigned long resourceId, GvWindow* parent, GvWindow* owner,
                             const GvRectangle& rect, unsigned long style, int, int)
    : GvFrameWindow(resourceId, parent, owner, rect),
      resourceId_(resourceId),
      style_(style),
      positionHandler_(this, resourceId) {
  setText(GvResourceLibrary::text(resourceId));
  addToWindowList();
}

YvFrameWindow::~YvFrameWindow() {
  // Once a base destructor runs, this class's windowDestroying can no longer be reached, so the
  // window is destroyed here.
  destroyWindow();
}

YvFrameWindow& YvFrameWindow::setIcon(unsigned long iconId) {
  icon_ = iconId;
  return *this;
}

GvSize YvFrameWindow::frameSizeForClient(GvSize client) const {
  long menu = YvMenuBar::menuBarOf(this) ? titleBarHeight : 0;
  // A 200 by 100 client with a menu bar and no extensions needs 208 by 156: 8 for the borders each
  // way, and 24 each for title and menu.
  return {client.width + 2 * borderWidth,
          client.height + 2 * borderWidth + titleBarHeight + menu + extensionsHeight()};
}

GvSize YvFrameWindow::minimumSize() const {
  GvSize own = GvWindow::minimumSize();
  if (!client()) return own;
  return frameSizeForClient(client()->minimumSize()).maximum(own);
}

GvRectangle YvFrameWindow::bestFit(const GvRectangle& rect, const GvRectangle& desktop) {
  // The size is cut to the desktop first, which keeps the upper bounds below from falling under
  // the lower ones, as std::clamp requires. On a desktop from 0 to 1000, a 300 wide frame at left
  // 900 moves to 700.
  long width = std::min(rect.width(), desktop.width());
  long height = std::min(rect.height(), desktop.height());
  long left = std::clamp(rect.left(), desktop.left(), desktop.right() - width);
  long bottom = std::clamp(rect.bottom(), desktop.bottom(), desktop.top() - height);
  return GvRectangle(GvPoint{left, bottom}, GvSize{width, height});
}

YvFrameWindow& YvFrameWindow::removeFromWindowList() {
  std::erase(windowListEntries(), handle());
  return *this;
}

YvFrameWindow& YvFrameWindow::addToWindowList() {
  // An invalid window is not listed, and a repeated call does not list a handle twice.
  if (isValid() && std::find(windowListEntries().begin(), windowListEntries().end(), handle()) ==
                       windowListEntries().end())
    windowListEntries().push_back(handle());
  return *this;
}

std::vector<GvWindowHandle> YvFrameWindow::windowList() {
  return windowListEntries();
}

YvFrameWindow& YvFrameWindow::enableNotification(bool enabled) {
  notifying_ = enabled;
  return *this;
}

YvFrameWindow& YvFrameWindow::notifyObservers(unsigned long id, GvParam data1, GvParam data2) {
  // A notification sent while disabled is dropped, not held back until enabling.
  if (notifying_) notifications_.push_back({id, data1, data2});
  return *this;
}

std::string YvFrameWindow::stateText() const {
  std::string state;
  if (!infoArea_.text().isEmpty()) state += " info=\"" + infoArea_.text().str() + "\"";
  if (!statusArea_.versionText().isEmpty()) state += " version=\"" + statusArea_.versionText().str() + "\"";
  if (isModal()) state += " modal";
  return state;
}

void YvFrameWindow::reset() {
  windowListEntries().clear();
}

namespace {
const GvReset::Registration registration(&YvFrameWindow::reset);
}  // namespace

void YvFrameWindow::windowDestroying() {
  // Both removals go by handle, so they come before the base class handles the destruction.
  YvFrameDirectory::current().unregisterWindow(handle());
  removeFromWindowList();
  GvFrameWindow::windowDestroying();
}
