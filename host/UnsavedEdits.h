#pragma once
// Which table designers may hold edits the person has not stored, so that leaving the host does not
// drop them without a word. A designer is marked when the person changes something in it, or in a
// window opened from it (the column designer, a search, a detail window): types, chooses in a combo
// box or spin button, checks, presses a button other than Cancel and Help that opens no window, takes
// what a search found, or chooses Delete or an adviser command. Turning pages, selecting in lists and
// containers, searching and the designer's own button pad are no edits (OK and Apply store, and a
// store that succeeds clears the mark).

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "qdrum/gavel/GvWindow.h"

class UnsavedEdits {
 public:
  // What the person did at a control.
  enum class Input { typed, chosen, checked, pressed };

  // The designer that `input` to `control` changes (through the windows opened from it), or 0 when
  // the input changes nothing. A press that only opens a window is no edit of its own either: the
  // caller marks the designer once it knows the press opened none.
  GvWindowHandle designerFor(const GvWindow& control, Input input) const;
  // The person changed something in `designer` (0: nothing to mark).
  void mark(GvWindowHandle designer);
  // The person chose menu command `item` of `frame`.
  void noteCommand(const GvWindow& frame, unsigned long item);
  // Takes in the stores that finished since the last call: one that succeeded clears its designer.
  void noteStores();

  // The open designers marked, in the order they were opened.
  std::vector<GvWindowHandle> designers() const;
  // The designers by the names their titles show, "INVENT.PART, NEWTABLE"; a name that two of them
  // show is followed by the window's handle.
  static std::string names(const std::vector<GvWindowHandle>& designers);
  // How many edits were marked so far: a refusal to quit holds until another is made.
  std::size_t count() const { return count_; }

 private:
  std::set<GvWindowHandle> marked_;
  std::size_t count_ = 0;
  std::size_t storesSeen_ = 0;
};
