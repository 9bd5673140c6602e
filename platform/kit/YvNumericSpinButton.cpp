/*
 * The field's text is the only store of the value: value() parses it and clamps the result on each
 * read, and no separate number is kept. The program's setters, the spin steps and the corrections
 * after typing all write through storeText. Text above the range is corrected at once by
 * textEdited, other text only when the field loses the focus in defaultProcedure. A spin moves by
 * ones and notifies after each step, so handlers may run, and change the value, in the middle of
 * it.
 */
#include "qdrum/kit/YvNumericSpinButton.h"

#include <algorithm>
#include <cstdlib>

#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvSpinHandler.h"

YvNumericSpinButton::YvNumericSpinButton(unsigned long id, GvWindow* parent, GvWindow* owner,
                                         const GvRectangle& rect, unsigned long style)
    : GvEditControl(id, parent, owner, rect, style, defaultLimit) {
  enableTabStop();
  storeText(GvString::number(lowest_));
}

long YvNumericSpinButton::clamped(long value) const {
  // std::clamp is undefined when its upper bound lies below its lower one; the inner max rules
  // that out.
  return std::clamp(value, lowest_, std::max(lowest_, highest_));
}

YvNumericSpinButton& YvNumericSpinButton::setRange(long lowest, long highest) {
  lowest_ = lowest;
  highest_ = std::max(lowest, highest);
  // The bounds are replaced first, so the old text is read against the new range: with 50 shown, a
  // range of 60..80 shows 60.
  storeText(GvString::number(clamped(value())));
  return *this;
}

YvNumericSpinButton& YvNumericSpinButton::setValue(long value) {
  storeText(GvString::number(clamped(value)));
  return *this;
}

long YvNumericSpinButton::typedNumber() const {
  const std::string shown = text().str();
  // Reading stops at the first character that is no digit, so "12a" gives 12. It also stops after
  // 18 digits, which fit a 64-bit long.
  std::size_t digits = 0;
  while (digits < shown.size() && digits < 18 && shown[digits] >= '0' && shown[digits] <= '9') ++digits;
  if (digits == 0) return lowest_;
  return std::stol(shown.substr(0, digits));
}

long YvNumericSpinButton::value() const {
  return clamped(typedNumber());
}

void YvNumericSpinButton::textEdited() {
  // In a range of 0..100, typing 1, 5, 0 passes through 1 and 15 and then turns 150 into 100.
  if (typedNumber() > highest_) storeText(GvString::number(value()));
}

// The comparison is by text, not by number, so "007" is also rewritten as "7". The base class gets
// the event in either case.
bool YvNumericSpinButton::defaultProcedure(GvEvent& event) {
  // More digits may still lift a number below the range into it: it is put right only when the person
  // leaves the field.
  if (event.eventId() == GvEventId::lostFocus && text() != GvString::number(value()))
    storeText(GvString::number(value()));
  return GvEditControl::defaultProcedure(event);
}

bool YvNumericSpinButton::userSpinTo(long target) {
  GvDispatchScope keepAlive;
  if (!userFocus()) return false;
  // Clamping comes before the steps are counted: spinning up from the highest value asks for one
  // more, gets the highest back and takes no step, yet still reports spinEnded.
  target = clamped(target);
  // As many steps as the way is long, even if a handler moves the value back meanwhile.
  for (long steps = std::abs(target - value()); steps > 0 && value() != target && takesInput(); --steps) {
    // Read anew in each round, because a handler of the last editChange may have set another
    // value.
    long now = value();
    storeText(GvString::number(now < target ? now + 1 : now - 1));
    notify(GvEventId::editChange);
  }
  // A handler may have made takesInput() false during the spin; then the spin counts as failed and
  // spinEnded is not sent.
  if (!takesInput()) return false;
  notify(GvEventId::spinEnded);
  return true;
}

GvSize YvNumericSpinButton::contentMinimumSize() const {
  GvFont metrics = font();
  // Room for at most 11 digits plus three characters: a limit of 4 gives 7 average widths, a limit
  // of 20 gives 14.
  long digits = static_cast<long>(std::min<std::size_t>(limit(), 11));
  return {(digits + 3) * metrics.averageCharacterWidth(), metrics.characterHeight() + 8};
}

std::string YvNumericSpinButton::stateText() const {
  return " value=" + std::to_string(value()) + " range=" + std::to_string(lowest_) + ".." +
         std::to_string(highest_) + GvEditControl::stateText();
}
