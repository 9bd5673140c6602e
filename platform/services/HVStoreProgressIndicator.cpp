/*
 * Runs a store in two steps. Starting it adds a record to a process-wide journal, disables the
 * buttons and posts an event to the indicator itself; when that event arrives, the store runs. The
 * outcome, good or bad, goes into the journal record and a result object, the buttons are
 * restored, and the window is destroyed before the owner is told.
 */
#include "qdrum/services/HVStoreProgressIndicator.h"

#include <exception>

#include "qdrum/gavel/GvReset.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/HVPIMessageHandler.h"

namespace {
constexpr unsigned long runStore = GvEventId::userBase + 900;

std::vector<HVStoreProgressIndicator::Record>& records() {
  static std::vector<HVStoreProgressIndicator::Record> journal;
  return journal;
}
}  // namespace

HVStoreProgressIndicator::HVStoreProgressIndicator(const PISequence& objects, GvWindow* parent,
                                                   GvWindow* owner, const GvRectangle& rect)
    : HVBaseProgressIndicator(windowId, parent, owner, rect), objects_(objects) {
  // The indicator goes with its window once the store has finished.
  setAutoDeleteObject();
}

HVStoreProgressIndicator& HVStoreProgressIndicator::setOptions(const StoreDataObject& options) {
  options_ = options;
  return *this;
}

void HVStoreProgressIndicator::start() {
  Record record;
  record.objects.assign(objects_.begin(), objects_.end());
  record.options = options_;
  record.buttons = associatedButtonIds();
  record.rect = rect();
  record.owner = owner() ? owner()->handle() : 0;
  records().push_back(record);
  // Place in the journal counted from 1: the first record gives 1 and is found again at index 0.
  // An index stays good when later starts make the vector move its records, where a pointer would
  // not.
  record_ = records().size();
  disableAssociatedButtons();
  show();
  // Posted rather than called, so start returns to its caller before the store begins.
  postEvent(runStore);
}

bool HVStoreProgressIndicator::defaultProcedure(GvEvent& event) {
  if (event.eventId() != runStore) return HVBaseProgressIndicator::defaultProcedure(event);
  run();
  return true;
}

void HVStoreProgressIndicator::run() {
  auto result = std::make_unique<PIStoreResult>();
  std::vector<YvHalvernObject*> roots;
  for (const PIObject& item : objects_) {
    // Items without an object are left out. If none remain, the repository is not called and the
    // store counts as successful.
    if (item.object) roots.push_back(item.object);
  }
  // Whatever goes wrong ends as a failed store: the repository has rolled its transaction back.
  try {
    if (!roots.empty()) YvRepository::current().store(roots);
  } catch (RKException* failure) {
    // Repository failures are thrown as pointers, so the catcher must delete them; the unique_ptr
    // does so even if copying the text throws.
    std::unique_ptr<RKException> owned(failure);
    result->failed = true;
    result->text = owned->getText();
  } catch (const HVException& failure) {
    result->failed = true;
    result->text = failure.getUserMessage();
  } catch (const GvException& failure) {
    result->failed = true;
    result->text = failure.textCount() != 0 ? failure.text(0) : GvString(failure.name());
  } catch (const std::exception& failure) {
    result->failed = true;
    result->text = failure.what();
  } catch (...) {
    result->failed = true;
    result->text = "The store failed for a reason the repository did not give";
  }
  Record& record = records()[record_ - 1];
  record.finished = true;
  record.failed = result->failed;
  record.failure = result->text;
  restoreAssociatedButtons();
  // Copied to a local first, since the indicator goes with its window and its fields must not be
  // read after destroyWindow.
  GvWindowHandle ownerHandle = record.owner;
  destroyWindow();
  // The owner may have closed while the store ran, so it is looked up anew; without one, the
  // result is freed here and the journal alone keeps the outcome.
  GvWindow* ownerWindow = windowWithHandle(ownerHandle);
  if (!ownerWindow) return;
  PIStoreResult* handedBack = result.get();
  GvEvent complete(HVPIMessageHandler::storeComplete, result->failed ? 1 : 0, gvParam(handedBack));
  // A receiver that answers the message deletes the result; nobody answering leaves it to us.
  if (ownerWindow->sendEvent(complete)) result.release();
}

const std::vector<HVStoreProgressIndicator::Record>& HVStoreProgressIndicator::journal() {
  return records();
}

void HVStoreProgressIndicator::reset() {
  records().clear();
}

namespace {
const GvReset::Registration registration(&HVStoreProgressIndicator::reset);
}  // namespace
