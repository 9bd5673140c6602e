#pragma once
// The settings designer of a repository object that has no designer of its own here (a shared data
// element, for instance): a frame that shows the object's name in its title and each of its
// attributes as a line. It goes with its window.

#include <memory>
#include <vector>

#include "qdrum/kit/YvStaticText.h"
#include "qdrum/presentation/YvFrameWindow.h"

class YvHalvernObject;

class FLRSettingsWindow : public YvFrameWindow {
 public:
  static constexpr unsigned long windowId = 47400;
  // The attribute lines are labels from this id on.
  static constexpr unsigned long firstLineId = 101;

  // Opens and shows the window for `object`.
  static FLRSettingsWindow* open(YvHalvernObject* object);
  ~FLRSettingsWindow() override;

  // The keys of the objects settings were opened for, oldest first.
  static const std::vector<GvString>& openedKeys();
  static void reset();

 private:
  explicit FLRSettingsWindow(YvHalvernObject* object);

  std::vector<std::unique_ptr<YvStaticText>> lines_;
};
