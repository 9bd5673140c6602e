/*
 * Keeps the pages in a vector in the order added and remembers the top page by its handle. A page
 * stores its window as a window handle, which is looked up again at each use. Setting a page's
 * window or turning to a page ends in showOnlyTop, which shows the top page's window and hides
 * those of the others. The handle counter and the switch that refuses tab sizes are shared by all
 * notebooks.
 */
#include "qdrum/gavel/GvNotebook.h"

#include <algorithm>

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvReset.h"

namespace {
// One counter serves all notebooks, so a page handle of one notebook is not found in another.
// Starting above 0 leaves 0 free to mean no page.
GvPageHandle nextPageHandle = 0x100;
bool tabSizesRefused = false;
}  // namespace

GvNotebook::GvNotebook(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect)
    : GvWindow(id, parent, owner) {
  moveSizeTo(rect);
}

GvPageHandle GvNotebook::addLastPage(const PageSettings& settings) {
  GvPageHandle handle = nextPageHandle++;
  pages_.push_back({handle, settings});
  // Only the first page added becomes the top page; later ones wait for turnToPage.
  if (!top_) top_ = handle;
  return handle;
}

GvNotebook& GvNotebook::setWindow(GvPageHandle page, GvWindow* window) {
  auto found = std::find_if(pages_.begin(), pages_.end(), [page](const Page& p) { return p.handle == page; });
  if (found == pages_.end()) throw GvInvalidRequest("not a page of this notebook");
  found->window = window ? window->handle() : 0;
  // Applied at once, so that a window given to a page behind the top one is hidden right away.
  showOnlyTop();
  return *this;
}

GvWindow* GvNotebook::window(GvPageHandle page) const {
  const Page* found = find(page);
  return found ? windowWithHandle(found->window) : nullptr;
}

const GvNotebook::PageSettings& GvNotebook::pageSettings(GvPageHandle page) const {
  const Page* found = find(page);
  if (!found) throw GvInvalidRequest("not a page of this notebook");
  return found->settings;
}

GvPageHandle GvNotebook::firstPage() const {
  return pages_.empty() ? 0 : pages_.front().handle;
}

GvPageHandle GvNotebook::nextPage(GvPageHandle page) const {
  std::size_t position = positionOf(page);
  // The 1-based position of a page is also the 0-based index of the page after it. With three
  // pages, the first has position 1 and pages_[1] is the second; the last has position 3, which
  // equals the size, so the answer is 0.
  return position == 0 || position >= pages_.size() ? 0 : pages_[position].handle;
}

std::vector<GvPageHandle> GvNotebook::pages() const {
  std::vector<GvPageHandle> handles;
  for (const auto& page : pages_) handles.push_back(page.handle);
  return handles;
}

std::size_t GvNotebook::positionOf(GvPageHandle page) const {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].handle == page) return i + 1;
  return 0;
}

GvNotebook& GvNotebook::turnToPage(GvPageHandle page) {
  if (!find(page)) throw GvInvalidRequest("not a page of this notebook");
  top_ = page;
  showOnlyTop();
  return *this;
}

GvNotebook& GvNotebook::setPageButtonSize(GvSize size) {
  pageButtonSize_ = size;
  return *this;
}

GvNotebook& GvNotebook::setMajorTabSize(GvSize size) {
  if (tabSizesRefused) throw GvAccessError("the notebook refused the major tab size");
  majorTabSize_ = size;
  return *this;
}

GvNotebook& GvNotebook::setMinorTabSize(GvSize size) {
  if (tabSizesRefused) throw GvAccessError("the notebook refused the minor tab size");
  minorTabSize_ = size;
  return *this;
}

void GvNotebook::refuseTabSizes(bool refuse) {
  tabSizesRefused = refuse;
}

namespace {
const GvReset::Registration registration([] { GvNotebook::refuseTabSizes(false); });
}  // namespace

std::string GvNotebook::stateText() const {
  std::string state = " pages=" + std::to_string(pages_.size());
  if (std::size_t position = positionOf(top_)) state += " top=" + std::to_string(position);
  return state;
}

const GvNotebook::Page* GvNotebook::find(GvPageHandle page) const {
  auto found = std::find_if(pages_.begin(), pages_.end(), [page](const Page& p) { return p.handle == page; });
  return found == pages_.end() ? nullptr : &*found;
}

void GvNotebook::showOnlyTop() {
  for (const auto& page : pages_)
    if (GvWindow* pageWindow = windowWithHandle(page.window)) pageWindow->show(page.handle == top_);
}
