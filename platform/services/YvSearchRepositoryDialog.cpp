#include "services/YvSearchRepositoryDialog.h"

#include <algorithm>

#include "gavel/GvReset.h"
#include "gavel/GvResourceLibrary.h"
#include "kit/YvSearchResultsHandler.h"
#include "repository/YvRepository.h"
#include "services/YvSearchQuery.h"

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
      canvas_(windowId + 10, this, this),
      pattern_(patternEntry, &canvas_, &canvas_),
      search_(searchButton, &canvas_, &canvas_),
      list_(foundList, &canvas_, &canvas_),
      choose_(chooseButton, &canvas_, &canvas_),
      cancel_(cancelButton, &canvas_, &canvas_),
      request_(request ? *request : popOrSearchData()),
      ownerHandle_(request_.owner ? request_.owner->handle() : 0) {
  // Nobody keeps the dialog: it goes with its window.
  setAutoDeleteObject();
  setClient(&canvas_);
  pattern_.setLimit(254).setText("%");
  for (YvPushButton* button : {&search_, &choose_, &cancel_})
    button->setText(GvResourceLibrary::text(button->id()));
  canvas_.addToCell(&pattern_, 1, 1, 2, 1);
  canvas_.addToCell(&search_, 3, 1);
  canvas_.addToCell(&list_, 1, 2, 3, 1);
  canvas_.addToCell(&choose_, 1, 3);
  canvas_.addToCell(&cancel_, 2, 3);
  GvCommandHandler::handleEventsFor(&canvas_);
  requestLog().push_back(request_);
  openDialogs().push_back(handle());
}

YvSearchRepositoryDialog::~YvSearchRepositoryDialog() {
  std::erase(openDialogs(), handle());
  destroyWindow();
}

GvWindow& YvSearchRepositoryDialog::show(bool visible) {
  YvFrameWindow::show(visible);
  if (visible) pattern_.setFocus();
  return *this;
}

GvString YvSearchRepositoryDialog::substitutePattern(const GvString& query, const GvString& namePattern) {
  std::string escaped;
  for (char c : namePattern.str()) {
    escaped += c;
    if (c == '\'') escaped += '\'';
  }
  std::string text = query.str();
  const std::string mark = placeholder;
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + escaped.size()))
    text.replace(at, mark.size(), escaped);
  return GvString(text);
}

const std::vector<YvHalvernObject*>& YvSearchRepositoryDialog::search(const GvString& namePattern) {
  effectiveQuery_ = request_.query.isEmpty() ? GvString() : substitutePattern(request_.query, namePattern);
  found_.clear();
  list_.removeAll();
  if (!effectiveQuery_.isEmpty()) {
    found_ = YvSearchQuery(effectiveQuery_).evaluate(YvRepository::current());
  } else {
    auto matches = YvRepository::current().searchByName(request_.objectClass, namePattern);
    for (YvHalvernObject* object : *matches) found_.push_back(object);
  }
  for (YvHalvernObject* object : found_) list_.addAsLast(object->getFullName(), object);
  return found_;
}

bool YvSearchRepositoryDialog::command(GvCommandEvent& event) {
  switch (event.commandId()) {
    case searchButton:
      search(pattern_.text());
      return true;
    case chooseButton: {
      std::vector<YvHalvernObject*> chosen;
      for (long index : list_.selectedIndexes())
        chosen.push_back(static_cast<YvHalvernObject*>(list_.itemHandle(index)));
      // Nothing picked: the dialog waits for a choice.
      if (!chosen.empty()) choose(chosen);
      return true;
    }
    case cancelButton:
      cancel();
      return true;
    default:
      return false;
  }
}

void YvSearchRepositoryDialog::choose(const std::vector<YvHalvernObject*>& objects) {
  YvModelCollection chosen;
  for (YvHalvernObject* object : objects) chosen.add(object);
  GvWindowHandle self = handle();
  std::erase(openDialogs(), self);
  if (GvWindow* owner = windowWithHandle(ownerHandle_))
    owner->sendEvent(YvSearchResultsHandler::searchResultsId, gvParam(&chosen), gvParam(request_.target));
  if (GvWindow* still = windowWithHandle(self)) still->destroyWindow();
}

void YvSearchRepositoryDialog::cancel() {
  destroyWindow();
}

YvSearchRepositoryDialog* YvSearchRepositoryDialog::current() {
  for (auto it = openDialogs().rbegin(); it != openDialogs().rend(); ++it)
    if (auto* dialog = dynamic_cast<YvSearchRepositoryDialog*>(windowWithHandle(*it))) return dialog;
  return nullptr;
}

const std::vector<popOrSearchData>& YvSearchRepositoryDialog::requests() {
  return requestLog();
}

void YvSearchRepositoryDialog::reset() {
  requestLog().clear();
  openDialogs().clear();
}

namespace {
const GvReset::Registration registration(&YvSearchRepositoryDialog::reset);
}  // namespace
