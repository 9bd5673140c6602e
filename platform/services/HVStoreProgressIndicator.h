#pragma once
// The store service under its progress indicator: writes the objects to the repository and reports
// completion to its owner with user message 1055 (p1 non-zero when the store failed, p2 a
// PIStoreResult the receiver deletes). The work starts from the event queue, as the real service
// runs apart from the window that asked; the indicator goes away when it is done.

#include <vector>

#include "qdrum/services/HVBaseProgressIndicator.h"
#include "qdrum/services/PISequence.h"
#include "qdrum/services/StoreDataObject.h"

class HVStoreProgressIndicator : public HVBaseProgressIndicator {
 public:
  static constexpr unsigned long windowId = 47200;

  struct Record {
    std::vector<PIObject> objects;
    StoreDataObject options;
    std::vector<unsigned long> buttons;
    GvRectangle rect;
    GvWindowHandle owner = 0;
    bool finished = false;
    bool failed = false;
    GvString failure;
  };

  HVStoreProgressIndicator(const PISequence& objects, GvWindow* parent, GvWindow* owner,
                           const GvRectangle& rect);
  HVStoreProgressIndicator& setOptions(const StoreDataObject& options);
  void start();

  // Every store started in this process, oldest first.
  static const std::vector<Record>& journal();
  static void reset();

 protected:
  bool defaultProcedure(GvEvent& event) override;

 private:
  void run();

  PISequence objects_;
  StoreDataObject options_;
  std::size_t record_ = 0;
};
