#pragma once
// The designer library as the host uses it: loaded at run time through the presentation framework's
// presentor factory, never linked. It opens table designers through the library's table presentor
// and keeps each presentor while its window is open, as the product's folder views do.
//
// Before the library goes, every designer window and every platform object of the library must be
// gone: close() destroys the windows, deletes the presentors and drops the page data objects the
// library's factories made, then unloads the library.

#include <memory>
#include <string>
#include <vector>

#include "qdrum/presentation/FLRPresentor.h"
#include "qdrum/presentation/FLRPresentorFactory.h"

class GvWindow;
class YvHalvernObject;

class DesignerLibrary {
 public:
  // Loads the library; GvException when it cannot be loaded.
  explicit DesignerLibrary(const std::string& path);
  ~DesignerLibrary();
  DesignerLibrary(const DesignerLibrary&) = delete;
  DesignerLibrary& operator=(const DesignerLibrary&) = delete;

  // The library next to the executable (../lib/libqdrum.so), else the one the build names.
  static std::string defaultPath();

  // Opens the table designer for a repository table (or brings forward the one open for it); answers
  // the window the presentor opened, null when it brought one forward. Exceptions of the library pass.
  GvWindow* openTable(YvHalvernObject* table);
  // Opens the table designer for a new table whose parent folder is `parent`, for a target version.
  GvWindow* openNewTable(YvHalvernObject* parent, int releaseCode);

  // Deletes the presentors whose windows have gone.
  void dropClosedPresentors();
  std::size_t presentorCount() const { return presentors_.size(); }

  // Destroys every window, deletes the presentors and unloads the library. Safe to call twice.
  void close();
  bool isLoaded() const { return factory_ && factory_->isLoaded(); }

 private:
  GvWindow* open(std::unique_ptr<FLRPresentor> presentor);
  GvWindow* windowOf(FLRPresentor* presentor) const;

  std::unique_ptr<FLRPresentorFactory> factory_;
  std::vector<std::unique_ptr<FLRPresentor>> presentors_;
};
