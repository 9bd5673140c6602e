#include "host/UnsavedEdits.h"

#include <algorithm>
#include <map>

#include "host/WindowText.h"
#include "qdrum/detail_windows/DetailPnl.h"
#include "qdrum/services/HVStoreProgressIndicator.h"
#include "qdrum/services/YvAliasSearchPresentor.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/table_designer/QdrumtnwWin.h"

namespace {
// The buttons that change nothing wherever they are: Cancel and Help of the pads and dialogs.
constexpr unsigned long inertButtons[] = {ZEMGNoteBookButton5Pad::cancelButton,
                                          ZEMGNoteBookButton5Pad::helpButton, qdr::DetailPnl::cancelButton,
                                          qdr::DetailPnl::helpButton};
// A designer's own pad: OK and Apply store, Reset and Cancel give up the edits, Help shows help.
constexpr unsigned long padButtons[] = {ZEMGNoteBookButton5Pad::okButton, ZEMGNoteBookButton5Pad::applyButton,
                                        ZEMGNoteBookButton5Pad::resetButton,
                                        ZEMGNoteBookButton5Pad::cancelButton,
                                        ZEMGNoteBookButton5Pad::helpButton};
// The menu commands that change the table without storing it.
constexpr unsigned long editingCommands[] = {qdr::DesignerWin::deleteItem, qdr::DesignerWin::informItem,
                                             qdr::DesignerWin::validateItem, QdrumtnwWin::proposeItem};

// A search changes nothing until it delivers what was chosen.
struct SearchWindow {
  unsigned long windowId;
  unsigned long deliverButton;
};
constexpr SearchWindow searchWindows[] = {
    {YvSearchRepositoryDialog::windowId, ZEMGNoteBookButton5Pad::okButton},
    {YvAliasSearchWindow::windowId, YvAliasSearchWindow::chooseButton}};

template <std::size_t N>
bool isOneOf(unsigned long id, const unsigned long (&ids)[N]) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

bool isDesigner(const GvWindow& frame) {
  return WindowText::frameKind(frame) == "table";
}

GvWindow* frameOf(const GvWindow& window) {
  return const_cast<GvWindow&>(window).frameWindow();
}

// The frame itself when it is a designer, else the designer it was opened from: what the person did in
// the column designer or a search reaches the table designer's pages when it closes. 0 for none.
GvWindowHandle designerAbove(GvWindow& frame) {
  for (GvWindow* window = &frame; window;) {
    if (isDesigner(*window)) return window->handle();
    GvWindow* owner = window->owner();
    window = owner ? frameOf(*owner) : nullptr;
  }
  return 0;
}

// The name a designer's title shows before the product's part.
std::string nameOf(const GvWindow& frame) {
  std::string title = frame.text().str();
  return title.substr(0, title.find(" - "));
}
}  // namespace

GvWindowHandle UnsavedEdits::designerFor(const GvWindow& control, Input input) const {
  GvWindow* frame = frameOf(control);
  if (!frame) return 0;
  for (const SearchWindow& search : searchWindows) {
    if (frame->id() != search.windowId) continue;
    return input == Input::pressed && control.id() == search.deliverButton ? designerAbove(*frame) : 0;
  }
  if (input == Input::pressed) {
    if (isOneOf(control.id(), inertButtons)) return 0;
    if (isDesigner(*frame) && isOneOf(control.id(), padButtons)) return 0;
  }
  return designerAbove(*frame);
}

void UnsavedEdits::noteCommand(const GvWindow& frame, unsigned long item) {
  if (isOneOf(item, editingCommands)) mark(designerAbove(*frameOf(frame)));
}

void UnsavedEdits::mark(GvWindowHandle designer) {
  if (designer == 0) return;
  marked_.insert(designer);
  ++count_;
}

void UnsavedEdits::noteStores() {
  const auto& journal = HVStoreProgressIndicator::journal();
  for (; storesSeen_ < journal.size() && journal[storesSeen_].finished; ++storesSeen_) {
    if (!journal[storesSeen_].failed) marked_.erase(journal[storesSeen_].owner);
  }
}

std::vector<GvWindowHandle> UnsavedEdits::designers() const {
  std::vector<GvWindowHandle> open;
  for (GvWindowHandle handle : marked_) {
    if (const GvWindow* frame = GvWindow::windowWithHandle(handle); frame && frame->isValid())
      open.push_back(handle);
  }
  return open;
}

std::string UnsavedEdits::names(const std::vector<GvWindowHandle>& designers) {
  std::map<std::string, int> shown;
  for (GvWindowHandle handle : designers) ++shown[nameOf(*GvWindow::windowWithHandle(handle))];
  std::string text;
  for (GvWindowHandle handle : designers) {
    std::string name = nameOf(*GvWindow::windowWithHandle(handle));
    if (shown[name] > 1) name += " (" + std::to_string(handle) + ")";
    text += (text.empty() ? "" : ", ") + name;
  }
  return text;
}
