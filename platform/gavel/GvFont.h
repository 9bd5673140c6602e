#pragma once
// A font by face name and point size, with fixed metrics so that layouts are the same everywhere:
// for a point size p (0 means the face's default of 10)
//   character height       p + 6          (16 at 10 points)
//   average character width 7 p / 10      (7 at 10 points)
//   vertical spacing        p / 5          (2 at 10 points), the small metric added above and below a tab
//   text width              length x average character width
// Every face has these metrics; the face name and the flags are kept as given.
//
// A window's current font is the font set on it, else the one set on its nearest ancestor, else the
// default font ("System Proportional", 10 points).

#include <cstddef>
#include <memory>

#include "qdrum/gavel/GvString.h"

class GvWindow;

class GvFont {
 public:
  static constexpr unsigned long defaultPointSize = 10;

  GvFont();
  // `vector` and `presentationSpace` are recorded; they change no metric.
  GvFont(const GvString& faceName, unsigned long pointSize, bool isFixed = false, bool vector = false,
         const void* presentationSpace = nullptr);

  const GvString& name() const { return *name_; }
  unsigned long pointSize() const { return pointSize_; }
  bool isFixed() const { return fixed_; }
  bool isVector() const { return vector_; }

  long characterHeight() const { return effectiveSize() + 6; }
  long averageCharacterWidth() const { return effectiveSize() * 7 / 10; }
  long verticalSpacing() const { return effectiveSize() / 5; }
  long textWidth(const GvString& text) const {
    return static_cast<long>(text.characterCount()) * averageCharacterWidth();
  }

  friend bool operator==(const GvFont& a, const GvFont& b) {
    return *a.name_ == *b.name_ && a.pointSize_ == b.pointSize_ && a.fixed_ == b.fixed_;
  }

  // The current font of a window (see above); the default font for null.
  static GvFont ofWindow(const GvWindow* window);
  static void setForWindow(const GvWindow& window, const GvFont& font);
  // Forgets every font set on a window (between tests).
  static void reset();

 private:
  long effectiveSize() const { return static_cast<long>(pointSize_ ? pointSize_ : defaultPointSize); }

  // Shared: fonts are copied for every size a control calculates.
  std::shared_ptr<const GvString> name_;
  unsigned long pointSize_;
  bool fixed_;
  bool vector_;
};
