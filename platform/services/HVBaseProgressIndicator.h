#pragma once
// A progress indicator: a small frame that runs a service's work. Buttons associated with it are
// disabled while it runs and get their earlier state back when it ends.

#include <vector>

#include "qdrum/presentation/YvFrameWindow.h"

class HVBaseProgressIndicator : public YvFrameWindow {
 public:
  HVBaseProgressIndicator(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect);
  ~HVBaseProgressIndicator() override;
  const char* kind() const override { return "progress indicator"; }

  HVBaseProgressIndicator& associateButton(GvWindow* button);
  std::vector<unsigned long> associatedButtonIds() const;

 protected:
  void disableAssociatedButtons();
  void restoreAssociatedButtons();

 private:
  struct Associated {
    GvWindowHandle button;
    unsigned long id;
    bool wasEnabled;
  };
  std::vector<Associated> buttons_;
};
