#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// What the repository search dialog chose: p1 the chosen objects (a YvModelCollection*, valid while the
// event lasts), p2 the entry field the search was made for.
class YvSearchResultsHandler : public GvHandler {
 public:
  static constexpr unsigned long searchResultsId = 6300;
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool getRepSearchResults(GvEvent&) { return false; }
};
