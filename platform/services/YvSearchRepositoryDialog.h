#pragma once
// The repository search dialog: the person types a name pattern, searches the request's class and
// chooses objects, which go to the request's owner as search results. It keeps its own copy of the
// request; it goes away when it is closed or has delivered.
//
// The name pattern reaches a query only through its placeholder "##FULLNAME##", which stands inside a
// quoted literal: every quote of the pattern is doubled, so a pattern can never end the literal. A
// request with a query is answered by the query (YvSearchQuery) run against the current repository,
// one without by the objects of the class whose full name matches the pattern.
//
// At the window the person types the pattern (entry 47301), presses Search (47302), picks one of the
// objects found (list 47303, their full names) and presses Choose (47304), or Cancel (47305).

#include <vector>

#include "gavel/GvCommandHandler.h"
#include "kit/YvEntryField.h"
#include "kit/YvListBox.h"
#include "kit/YvMultiCellCanvas.h"
#include "kit/YvPushButton.h"
#include "presentation/YvFrameWindow.h"
#include "repository/YvModelCollection.h"
#include "services/popOrSearchData.h"

class YvHalvernObject;

class YvSearchRepositoryDialog : public YvFrameWindow, public GvCommandHandler {
 public:
  static constexpr unsigned long windowId = 47300;
  static constexpr unsigned long patternEntry = 47301;
  static constexpr unsigned long searchButton = 47302;
  static constexpr unsigned long foundList = 47303;
  static constexpr unsigned long chooseButton = 47304;
  static constexpr unsigned long cancelButton = 47305;
  static constexpr const char* placeholder = "##FULLNAME##";

  explicit YvSearchRepositoryDialog(popOrSearchData* request);
  ~YvSearchRepositoryDialog() override;

  // Shown, the dialog takes the focus into its pattern entry, as the person's next input goes there.
  GvWindow& show(bool visible = true) override;
  const popOrSearchData& request() const { return request_; }
  // The person searches with a name pattern ('%' any run, '_' one character): answers what was found.
  const std::vector<YvHalvernObject*>& search(const GvString& namePattern);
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
  YvMultiCellCanvas canvas_;
  YvEntryField pattern_;
  YvPushButton search_;
  YvListBox list_;
  YvPushButton choose_;
  YvPushButton cancel_;
  popOrSearchData request_;
  GvWindowHandle ownerHandle_;
  GvString effectiveQuery_;
  std::vector<YvHalvernObject*> found_;
};
