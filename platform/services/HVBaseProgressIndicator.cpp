/*
 * Keeps a list of buttons by window handle, with the enabled state each had, so that a derived
 * indicator can disable them before its work and put them back after it.
 */
#include "qdrum/services/HVBaseProgressIndicator.h"

HVBaseProgressIndicator::HVBaseProgressIndicator(unsigned long id, GvWindow* parent, GvWindow* owner,
                                                 const GvRectangle& rect)
    : YvFrameWindow(id, parent, owner, rect) {}

HVBaseProgressIndicator::~HVBaseProgressIndicator() = default;

HVBaseProgressIndicator& HVBaseProgressIndicator::associateButton(GvWindow* button) {
  if (button) buttons_.push_back({button->handle(), button->id(), button->isEnabled()});
  return *this;
}

std::vector<unsigned long> HVBaseProgressIndicator::associatedButtonIds() const {
  std::vector<unsigned long> ids;
  for (const auto& associated : buttons_) ids.push_back(associated.id);
  return ids;
}

void HVBaseProgressIndicator::disableAssociatedButtons() {
  for (auto& associated : buttons_) {
    // The button is looked up by its handle each time, and one that is no longer found is skipped.
    if (GvWindow* button = windowWithHandle(associated.button)) {
      // The state is taken afresh, as it may have changed since the button was associated. A
      // second call before the restore would record the buttons as disabled.
      associated.wasEnabled = button->isEnabled();
      button->disable();
    }
  }
}

void HVBaseProgressIndicator::restoreAssociatedButtons() {
  for (const auto& associated : buttons_)
    if (GvWindow* button = windowWithHandle(associated.button)) button->enable(associated.wasEnabled);
}
