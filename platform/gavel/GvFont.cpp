#include "qdrum/gavel/GvFont.h"

#include <unordered_map>

#include "qdrum/gavel/GvReset.h"
#include "qdrum/gavel/GvWindow.h"

namespace {
// Fonts set on windows, by window handle. Handles are never reused, so an entry of a window that is
// gone finds nothing; such entries are dropped whenever a font is set.
std::unordered_map<GvWindowHandle, GvFont>& windowFonts() {
  static auto* fonts = new std::unordered_map<GvWindowHandle, GvFont>;
  return *fonts;
}
}  // namespace

GvFont::GvFont() : pointSize_(defaultPointSize), fixed_(false), vector_(false) {
  static const auto* systemProportional =
      new std::shared_ptr<const GvString>(std::make_shared<const GvString>("System Proportional"));
  name_ = *systemProportional;
}

GvFont::GvFont(const GvString& faceName, unsigned long pointSize, bool isFixed, bool vector, const void*)
    : name_(std::make_shared<const GvString>(faceName)),
      pointSize_(pointSize),
      fixed_(isFixed),
      vector_(vector) {}

GvFont GvFont::ofWindow(const GvWindow* window) {
  auto& fonts = windowFonts();
  if (fonts.empty()) return GvFont();
  for (const GvWindow* w = window; w; w = w->parent()) {
    auto found = fonts.find(w->handle());
    if (found != fonts.end()) return found->second;
  }
  return GvFont();
}

void GvFont::setForWindow(const GvWindow& window, const GvFont& font) {
  if (!window.isValid()) return;
  auto& fonts = windowFonts();
  std::erase_if(fonts, [](const auto& entry) { return GvWindow::windowWithHandle(entry.first) == nullptr; });
  fonts.insert_or_assign(window.handle(), font);
}

void GvFont::reset() {
  windowFonts().clear();
}

namespace {
const GvReset::Registration registration(&GvFont::reset);
}  // namespace
