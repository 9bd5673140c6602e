#include "host/DesignerLibrary.h"

#include <unistd.h>

#include <filesystem>

#include "qdrum/driver/UserDriver.h"
#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvWindow.h"
#include "qdrum/pagekit/KDobManager.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"

#ifndef QDRHOST_LIBRARY_PATH
#define QDRHOST_LIBRARY_PATH "libqdrum.so"
#endif

namespace {
constexpr const char* presentorClass = "QdrumtPresentor";
}  // namespace

DesignerLibrary::DesignerLibrary(const std::string& path)
    : factory_(std::make_unique<FLRPresentorFactory>(path)) {}

DesignerLibrary::~DesignerLibrary() {
  close();
}

std::string DesignerLibrary::defaultPath() {
  std::error_code failed;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (!failed) {
    std::filesystem::path beside = self.parent_path().parent_path() / "lib" / "libqdrum.so";
    if (std::filesystem::exists(beside, failed)) return beside.string();
  }
  return QDRHOST_LIBRARY_PATH;
}

GvWindow* DesignerLibrary::windowOf(FLRPresentor* presentor) const {
  // A non-virtual member of the library: reached through its exported symbol.
  static const std::string getWindow =
      FLRPresentorFactory::memberSymbol(presentorClass, "getWindowForNewObject", "v");
  // The factory made the presentor at this address: the presentor base is the class's primary base.
  return factory_->callMember<GvWindow*>(static_cast<void*>(presentor), getWindow);
}

GvWindow* DesignerLibrary::open(std::unique_ptr<FLRPresentor> presentor) {
  presentor->open();
  GvWindow* window = windowOf(presentor.get());
  // A presentor that opened no window (it brought an open one forward) is done.
  if (window) presentors_.push_back(std::move(presentor));
  return window;
}

GvWindow* DesignerLibrary::openTable(YvHalvernObject* table) {
  std::unique_ptr<FLRPresentor> presentor{
      factory_->createPresentor(presentorClass, sizeof(QdrumtPresentor), nullptr, true, 0)};
  presentor->setModel(table);
  return open(std::move(presentor));
}

GvWindow* DesignerLibrary::openNewTable(YvHalvernObject* parent, int releaseCode) {
  std::unique_ptr<FLRPresentor> presentor{
      factory_->createPresentor(presentorClass, sizeof(QdrumtPresentor), true, releaseCode)};
  presentor->setParentModel(parent);
  return open(std::move(presentor));
}

void DesignerLibrary::dropClosedPresentors() {
  GvApplication::current().flushDeletions();
  std::erase_if(presentors_, [this](const std::unique_ptr<FLRPresentor>& presentor) {
    return !isLoaded() || windowOf(presentor.get()) == nullptr;
  });
}

void DesignerLibrary::close() {
  if (!factory_) return;
  // Windows go before the presentors they read, and both before the code they run.
  UserDriver::destroyAllWindows();
  presentors_.clear();
  // The shared page data objects are of the library's classes.
  KDobManager::globalManager().reset();
  factory_.reset();
}
