#pragma once
// A numeric spin button: a value within a range, shown as decimal text in its field.
// - The person spins (userSpinTo): one step at a time towards the target, within the range; each step
//   changes the value and reports editChange; at the end comes spinEnded. Arrow presses are steps too.
// - The person types digits into the field (userType, as in an entry field): the limit is the number of
//   digits; each taken digit reports editChange. value() reads the typed number, kept within the range.
//   The field shows what value() reads: a typed number above the range shows as the highest value at
//   once, and one below it (or none) as the lowest when the person leaves the field.
// - The program's setValue and setRange keep the value within the range and report nothing.

#include "qdrum/gavel/GvEditControl.h"

class YvNumericSpinButton : public GvEditControl {
 public:
  static constexpr unsigned long defaultStyle = 0;
  static constexpr std::size_t defaultLimit = 11;

  YvNumericSpinButton(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
                      unsigned long style = defaultStyle);
  const char* kind() const override { return "numeric spin button"; }

  YvNumericSpinButton& setRange(long lowest, long highest);
  long lowest() const { return lowest_; }
  long highest() const { return highest_; }
  YvNumericSpinButton& setValue(long value);
  // The field's number (leading digits; the lowest value when it has none), kept within the range.
  long value() const;

  // The person spins to `target` (kept within the range).
  bool userSpinTo(long target);
  bool userSpinUp() { return userSpinTo(value() + 1); }
  bool userSpinDown() { return userSpinTo(value() - 1); }

  std::string stateText() const override;

 protected:
  bool acceptsCharacter(char32_t character) const override { return character >= '0' && character <= '9'; }
  void textEdited() override;
  bool defaultProcedure(GvEvent& event) override;
  GvSize contentMinimumSize() const override;

 private:
  long clamped(long value) const;
  // The number the field's leading digits read, unclamped; the lowest value without digits.
  long typedNumber() const;

  long lowest_ = 0;
  long highest_ = 100;
};
