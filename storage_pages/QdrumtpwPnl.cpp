/*
 * Adds a random-update flag of the table to the partition rows that the base page manages. The
 * flag travels from the table through loadTableValues to randomUpdate_, through setControls and
 * queryControls to and from the check box, and back through saveTableValues.
 */
#include "qdrum/storage_pages/QdrumtpwPnl.h"

#include "qdrum/detail_windows/QdrumtxwWin.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"

namespace {
// A fixed text of the page, not a resource.
constexpr const char* randomUpdateText = "Random update";
// Target versions up to this code know no random updates.
constexpr int lastVersionWithoutRandomUpdate = 257;

// A plain function handed to the base constructor, because a virtual call made there would not
// reach this class yet.
std::unique_ptr<qdr::PartitionCnr> makeContainer(qdr::PartitionPnl* page, ZEMTable* table) {
  return std::make_unique<QdrumtcwCnr>(page, page, GvRectangle(), page, table);
}
}  // namespace

QdrumtpwPnl* QdrumtpwPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtpwPnl>(notebook, handle, data);
}

// The base is built before the members, so it takes the table from data and not from presentor.
// versionCode does read presentor, which must stay declared before it.
QdrumtpwPnl::QdrumtpwPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : qdr::PartitionPnl(pageId, parent, owner, invoker,
                        QdrumtPresentor::tableOf(static_cast<QdrumtPresentor*>(data)), &makeContainer),
      presentor(static_cast<QdrumtPresentor*>(data)),
      versionCode(QdrumtPresentor::versionOf(presentor)),
      randomCheck(QDRUMTPW_CHECK_RANDOM, this, this) {
  QDR_TRACE("QdrumtpwPnl::QdrumtpwPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
}

QdrumtpwPnl::~QdrumtpwPnl() {
  QDR_TRACE("QdrumtpwPnl::~QdrumtpwPnl()");
}

void QdrumtpwPnl::setupControls() {
  placeControls(3);
  addToCell(&randomCheck, 2, 2, 3);
  randomCheck.setText(randomUpdateText);
  // Code 258 keeps the box; 257 hides it. The hidden box still exists, so its selection goes on
  // carrying the loaded flag.
  if (versionCode > lastVersionWithoutRandomUpdate) return;
  removeFromCell(&randomCheck);
  randomCheck.setMinimumSize({0, 0});
  randomCheck.sizeTo({0, 0});
  randomCheck.hide();
}

std::unique_ptr<qdr::PartitionRow> QdrumtpwPnl::makeRow() const {
  return std::make_unique<QdrumtcwObject>();
}

void QdrumtpwPnl::openDetails(qdr::PartitionRow& row) {
  QdrumtxwWin::invoke(this, &row)->showModally();
}

void QdrumtpwPnl::loadTableValues() {
  randomUpdate_ = table()->get_randomUpdate();
}

void QdrumtpwPnl::saveTableValues() {
  // A table deleted from the model takes no flag.
  if (hasModelTable()) table()->set_randomUpdate(static_cast<short>(randomUpdate_));
}

bool QdrumtpwPnl::setControls(GvEvent&) {
  randomCheck.select(randomUpdate_ != 0);
  return false;
}

bool QdrumtpwPnl::queryControls(GvEvent&) {
  // A loaded value other than 0 or 1 becomes 1 here.
  randomUpdate_ = randomCheck.isSelected() ? 1 : 0;
  return true;
}
