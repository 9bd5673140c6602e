#pragma once
// The repository search dialog: the person types a name pattern, searches the request's class and
// chooses objects, which go to the request's owner as search results. It keeps its own copy of the
// request; it goes away when it is closed or has delivered.
//
// A request without a query searches the class by full name; a request with one is answered by the
// query (YvRepositoryQuery) evaluated against the current repository. The name pattern reaches a query
// only through its placeholder "##FULLNAME##", which stands inside a quoted literal: every quote of the
// pattern is doubled, so a pattern can never end the literal.
//
// At the window the person types the pattern into entry 101, presses Search (102), picks a found name
// in list 103 and presses OK to take it, or Cancel (the button pad's ids).

#include <vector>

#include "qdrum/framework/ZEMGNoteBookButton5Pad.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/presentation/YvFrameWindow.h"
#include "qdrum/repository/YvModelCollection.h"
#include "qdrum/services/popOrSearchData.h"

class YvHalvernObject;

class YvSearchRepositoryDialog : public YvFrameWindow, public GvCommandHandler {
 public:
  static constexpr unsigned long windowId = 47300;
  static constexpr unsigned long patternEntryId = 101;
  static constexpr unsigned long searchButtonId = 102;
  static constexpr unsigned long foundListId = 103;
  static constexpr const char* placeholder = "##FULLNAME##";

  explicit YvSearchRepositoryDialog(popOrSearchData* request);
  ~YvSearchRepositoryDialog() override;

  // Shown, the dialog becomes the active window, with the focus in its pattern entry.
  GvWindow& show(bool visible = true) override;

  const popOrSearchData& request() const { return request_; }
  // The person searches with a name pattern ('%' any run, '_' one character): answers what was found.
  // A malformed query is refused with RKException*.
  const std::vector<YvHalvernObject*>& search(const GvString& namePattern);
  // What the last search found.
  const std::vector<YvHalvernObject*>& found() const { return found_; }
  // The request's query with the pattern in place of its placeholder; empty without a query.
  const GvString& effectiveQuery() const { return effectiveQuery_; }
  // The person chooses these objects: the results go to the owner and the dialog goes away.
  void choose(const std::vector<YvHalvernObject*>& objects);
  void cancel();

  static GvString substitutePattern(const GvString& query, const GvString& namePattern);
  // The newest dialog still open, null when none is.
  static YvSearchRepositoryDialog* current();
  // Every request a dialog was made for, oldest first.
  static const std::vector<popOrSearchData>& requests();
  static void reset();

 protected:
  bool command(GvCommandEvent& event) override;

 private:
  popOrSearchData request_;
  GvWindowHandle ownerHandle_;
  GvString effectiveQuery_;
  std::vector<YvHalvernObject*> found_;
  YvEntryField patternEntry_;
  YvPushButton searchButton_;
  YvListBox foundList_;
  YvPushButton okButton_;
  YvPushButton cancelButton_;
};
