#include "driver/UserDriver.h"

#include <sstream>

#include "driver/DriverFailure.h"
#include "gavel/GvApplication.h"
#include "gavel/GvNotebook.h"
#include "gavel/GvResourceLibrary.h"
#include "gavel/GvTrace.h"
#include "kit/YvEnvironment.h"
#include "kit/YvFrameDirectory.h"
#include "kit/YvFrameWindow.h"
#include "kit/YvGUI.h"
#include "kit/YvHelpWindow.h"
#include "model/ZEMPDDSystem.h"
#include "pagekit/KDobManager.h"
#include "presentation/FLRPositionHandler.h"
#include "presentation/WFIconicList.h"
#include "repository/YvRepository.h"
#include "services/HVOpenProgressIndicator.h"
#include "services/HVStoreProgressIndicator.h"
#include "services/QdruminwWin.h"
#include "services/YvSearchRepositoryDialog.h"
#include "services/ZemgTypedAdviser.h"

namespace {
std::string boxText(const GvMessageBoxRequest& request) {
  std::string text = request.messageId.isEmpty() ? std::string("(no id)") : request.messageId.str();
  for (const auto& insert : request.inserts) text += " \"" + insert.str() + "\"";
  return text;
}

bool offersResponse(const GvMessageBoxRequest& request, int response) {
  if (response == 0) return true;  // closing the box
  for (const auto& button : request.buttons) {
    unsigned long kind = button.kindOrText;
    if (kind == 0) continue;
    int answer = kind == 33041 ? 5 : static_cast<int>(kind);
    if (answer == response) return true;
  }
  return false;
}

void destroyLeftoverWindows() {
  for (GvWindow* window : std::vector<GvWindow*>(GvWindow::desktopWindow()->children()))
    window->destroyWindow();
  GvApplication::current().flushDeletions();
}
}  // namespace

UserDriver::UserDriver() {
  resetPlatform();
  GvInteraction::install(this);
}

UserDriver::~UserDriver() {
  destroyLeftoverWindows();
  GvInteraction::install(nullptr);
  resetPlatform();
}

BoxExpectation& UserDriver::expectBox(const GvString& messageId) {
  return boxes_.emplace_back(messageId);
}

void UserDriver::onModal(unsigned long windowId, ModalScript script) {
  modals_.emplace_back(windowId, std::move(script));
}

std::size_t UserDriver::runUntilIdle(std::size_t maxSteps) {
  return GvApplication::current().processEvents(maxSteps);
}

std::vector<std::string> UserDriver::leftovers() {
  std::vector<std::string> left;
  for (const auto& box : boxes_) left.push_back("expected message box never shown: " + box.describe());
  for (const auto& modal : modals_)
    left.push_back("modal window never shown: " + std::to_string(modal.first));
  for (GvFrameWindow* frame : GvFrameWindow::modalFrames())
    left.push_back("modal window still open: " + std::to_string(frame->id()));
  boxes_.clear();
  modals_.clear();
  return left;
}

int UserDriver::answerMessageBox(const GvMessageBoxRequest& request) {
  if (boxes_.empty()) fail("unexpected message box: " + boxText(request) + " \"" + request.text.str() + "\"");
  BoxExpectation expected = boxes_.front();
  boxes_.pop_front();
  if (std::string difference = expected.mismatch(request); !difference.empty())
    fail("message box " + boxText(request) + " is not the expected " + expected.describe() + ":" +
         difference);
  if (!offersResponse(request, expected.response()))
    fail("message box " + boxText(request) + " has no button answering " +
         std::to_string(expected.response()));
  shown_.push_back({request, expected.response()});
  return expected.response();
}

void UserDriver::runModal(GvWindow& window) {
  if (modals_.empty()) fail("a modal window nobody scripted: " + describeWindow(window));
  auto [windowId, script] = std::move(modals_.front());
  modals_.pop_front();
  if (windowId != window.id())
    fail("modal window " + std::to_string(window.id()) + " shown where " + std::to_string(windowId) +
         " was expected");
  GvWindowHandle handle = window.handle();
  auto* frame = dynamic_cast<GvFrameWindow*>(&window);
  if (!frame) fail("a modal window that is not a frame");
  script(*frame);
  GvWindow* still = GvWindow::windowWithHandle(handle);
  if (still && frame->isModal()) fail("the modal script left window " + std::to_string(windowId) + " open");
}

void UserDriver::fail(const std::string& what) {
  failures_.push_back(what);
  throw DriverFailure(what);
}

std::string UserDriver::describeWindow(const GvWindow& window) {
  std::ostringstream line;
  line << window.kind() << " " << window.id();
  if (!window.text().isEmpty()) line << " \"" << window.text() << "\"";
  if (!window.isEnabled()) line << " disabled";
  if (!window.isVisible()) line << " hidden";
  if (window.hasFocus()) line << " focus";
  line << window.stateText();
  return line.str();
}

namespace {
void describeTree(const GvWindow* window, int depth, bool showingOnly, std::ostringstream& out) {
  if (showingOnly && !window->isVisible()) return;
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << UserDriver::describeWindow(*window) << "\n";
  if (const auto* notebook = dynamic_cast<const GvNotebook*>(window)) {
    for (GvPageHandle page : notebook->pages()) {
      out << std::string(static_cast<std::size_t>(depth + 1) * 2, ' ') << "tab " << notebook->positionOf(page)
          << " \"" << notebook->pageSettings(page).tabText() << "\""
          << (page == notebook->topPage() ? " top" : "") << "\n";
    }
  }
  for (const GvWindow* child : window->children()) describeTree(child, depth + 1, showingOnly, out);
}
}  // namespace

std::string UserDriver::describe(const GvWindow* root, bool showingOnly) {
  std::ostringstream out;
  if (root) describeTree(root, 0, showingOnly, out);
  return out.str();
}

void UserDriver::resetPlatform() {
  destroyLeftoverWindows();
  GvApplication::current().reset();
  GvTrace::reset();
  GvResourceLibrary::reset();
  GvNotebook::refuseTabSizes(false);
  YvFrameDirectory::current().reset();
  YvFrameWindow::reset();
  YvHelpWindow::reset();
  YvEnvironment::reset();
  FLRPositionHandler::reset();
  YvGUI::current().reset();
  WFIconicList::reset();
  HVStoreProgressIndicator::reset();
  HVOpenProgressIndicator::reset();
  YvSearchRepositoryDialog::reset();
  QdruminwWin::reset();
  ZemgAdviserJournal::reset();
  KDobManager::globalManager().reset();
  GvWindow::setExceptionHandler(nullptr);
  ZEMPDDSystem::reset();
  YvRepository::resetCurrent();
}
