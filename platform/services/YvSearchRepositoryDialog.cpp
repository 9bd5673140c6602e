/*
 * Searches the repository by name pattern, lists what was found and sends the chosen objects to
 * the window that asked. The request is copied at construction, and its query, if it has one,
 * decides between a query search and a plain search by class and name. Two process-wide lists
 * record the requests made and the handles of open dialogs; current() reads the second to find the
 * newest dialog still alive.
 */
#include "qdrum/services/YvSearchRepositoryDialog.h"

#include <algorithm>

#include "qdrum/gavel/GvReset.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvSearchResultsHandler.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/YvRepositoryQuery.h"

namespace {
std::vector<popOrSearchData>& requestLog() {
  static std::vector<popOrSearchData> log;
  return log;
}
std::vector<GvWindowHandle>& openDialogs() {
  static std::vector<GvWindowHandle> dialogs;
  return dialogs;
}
}  // namespace

YvSearchRepositoryDialog::YvSearchRepositoryDialog(popOrSearchData* request)
    : YvFrameWindow(windowId, desktopWindow(),
                    request && request->owner ? request->owner->frameWindow() : nullptr),
      request_(request ? *request : popOrSearchData()),
      ownerHandle_(request_.owner ? request_.owner->handle() : 0),
      patternEntry_(patternEntryId, this, this),
      searchButton_(searchButtonId, this, this),
      foundList_(foundListId, this, this),
      okButton_(ZEMGNoteBookButton5Pad::okButton, this, this),
      cancelButton_(ZEMGNoteBookButton5Pad::cancelButton, this, this) {
  // Nobody keeps the dialog: it goes with its window.
  setAutoDeleteObject();
  patternEntry_.setLimit(255);
  searchButton_.setText(GvResourceLibrary::text(ServicesTexts::search));
  okButton_.setText(GvResourceLibrary::text(ZEMGNoteBookButton5Pad::okButton));
  cancelButton_.setText(GvResourceLibrary::text(ZEMGNoteBookButton5Pad::cancelButton));
  GvCommandHandler::handleEventsFor(this);
  requestLog().push_back(request_);
  // Handles are kept rather than pointers, so an entry whose window is gone can be recognised by
  // looking it up.
  openDialogs().push_back(handle());
}

YvSearchRepositoryDialog::~YvSearchRepositoryDialog() {
  std::erase(openDialogs(), handle());
  destroyWindow();
}

// Puts the pattern in place of each placeholder, doubling its quotes so that it stays inside the
// literal around it: it's goes in as it''s.
GvString YvSearchRepositoryDialog::substitutePattern(const GvString& query, const GvString& namePattern) {
  std::string escaped;
  for (char c : namePattern.str()) {
    escaped += c;
    if (c == '\'') escaped += '\'';
  }
  std::string text = query.str();
  const std::string mark = placeholder;
  // The search resumes behind the inserted text, so a pattern that itself contains the placeholder
  // is not replaced again and the loop ends.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + escaped.size()))
    text.replace(at, mark.size(), escaped);
  return GvString(text);
}

const std::vector<YvHalvernObject*>& YvSearchRepositoryDialog::search(const GvString& namePattern) {
  effectiveQuery_ = request_.query.isEmpty() ? GvString() : substitutePattern(request_.query, namePattern);
  // The old results go before the query is parsed, so a refused query leaves both the list and the
  // result empty.
  found_.clear();
  foundList_.removeAll();
  if (!effectiveQuery_.isEmpty()) {
    found_ = YvRepositoryQuery(effectiveQuery_).evaluate(YvRepository::current());
  } else {
    auto matches = YvRepository::current().searchByName(request_.objectClass, namePattern);
    for (YvHalvernObject* object : *matches) found_.push_back(object);
  }
  // Each row carries its object as the item handle, which command() casts back when OK is pressed.
  for (YvHalvernObject* object : found_) foundList_.addAsLast(object->getFullName(), object);
  return found_;
}

GvWindow& YvSearchRepositoryDialog::show(bool visible) {
  YvFrameWindow::show(visible);
  if (visible) patternEntry_.setFocus();
  return *this;
}

bool YvSearchRepositoryDialog::command(GvCommandEvent& event) {
  switch (event.commandId()) {
    case searchButtonId:
      // An empty entry searches for everything, since % matches any run of characters.
      search(patternEntry_.text().isEmpty() ? GvString("%") : patternEntry_.text());
      return true;
    case ZEMGNoteBookButton5Pad::okButton: {
      std::vector<YvHalvernObject*> chosen;
      for (long index : foundList_.selectedIndexes())
        chosen.push_back(static_cast<YvHalvernObject*>(foundList_.itemHandle(index)));
      // With no row selected OK counts as handled, but the dialog stays open.
      if (!chosen.empty()) choose(chosen);
      return true;
    }
    case ZEMGNoteBookButton5Pad::cancelButton:
      cancel();
      return true;
    default:
      return false;
  }
}

void YvSearchRepositoryDialog::choose(const std::vector<YvHalvernObject*>& objects) {
  // This collection is local and the owner receives a pointer to it, so the receiver must take
  // what it needs before sendEvent() returns.
  YvModelCollection chosen;
  for (YvHalvernObject* object : objects) chosen.add(object);
  GvWindowHandle self = handle();
  // Taken off the list before the result is sent, so current() no longer answers this dialog while
  // the owner reacts.
  std::erase(openDialogs(), self);
  if (GvWindow* owner = windowWithHandle(ownerHandle_))
    owner->sendEvent(YvSearchResultsHandler::searchResultsId, gvParam(&chosen), gvParam(request_.target));
  // The owner's reaction may already have destroyed this window and, through automatic deletion,
  // this object. From here on only the local handle is used.
  if (GvWindow* still = windowWithHandle(self)) still->destroyWindow();
}

void YvSearchRepositoryDialog::cancel() {
  destroyWindow();
}

YvSearchRepositoryDialog* YvSearchRepositoryDialog::current() {
  // Walks from the newest entry back; the cast passes over handles that no longer lead to a dialog
  // of this class.
  for (auto it = openDialogs().rbegin(); it != openDialogs().rend(); ++it)
    if (auto* dialog = dynamic_cast<YvSearchRepositoryDialog*>(windowWithHandle(*it))) return dialog;
  return nullptr;
}

const std::vector<popOrSearchData>& YvSearchRepositoryDialog::requests() {
  return requestLog();
}

// Only the records are cleared; dialogs on screen stay open but are no longer found by current().
void YvSearchRepositoryDialog::reset() {
  requestLog().clear();
  openDialogs().clear();
}

namespace {
const GvReset::Registration registration(&YvSearchRepositoryDialog::reset);
}  // namespace
