#pragma once
// The product frame window: a frame built from a resource id, with the presentor link, information and
// status areas, the desktop's window list, observer notifications and its position handler.

#include <memory>
#include <vector>

#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/gavel/GvHelpHandler.h"
#include "qdrum/kit/YvInfoArea.h"
#include "qdrum/presentation/FLRPositionHandler.h"
#include "qdrum/presentation/FLRStatusArea.h"
#include "qdrum/presentation/FLRUserMsgHandler.h"
#include "qdrum/presentation/FLRView.h"

class YvFrameWindow : public GvFrameWindow,
                      public virtual FLRView,
                      public FLRUserMsgHandler,
                      public GvHelpHandler {
 public:
  // Frame style options the designers use.
  static constexpr unsigned long defaultStyle = 0x0F;
  static constexpr unsigned long styleSizeBorder = 0x01;
  static constexpr unsigned long styleDialogBorder = 0x10;

  // Frame decorations, in the platform's units: a border on every side, the title bar and menu bar.
  static constexpr long borderWidth = 4;
  static constexpr long titleBarHeight = 24;

  YvFrameWindow(unsigned long resourceId, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
                unsigned long style = defaultStyle, int extraA = 0, int extraB = 1);
  ~YvFrameWindow() override;

  const char* kind() const override { return "frame"; }
  unsigned long resourceId() const { return resourceId_; }
  unsigned long style() const { return style_; }

  YvInfoArea& infoArea() { return infoArea_; }
  FLRStatusArea& statusArea() { return statusArea_; }
  FLRPositionHandler& positionHandler() { return positionHandler_; }
  YvFrameWindow& setIcon(unsigned long iconId);
  unsigned long icon() const { return icon_; }

  // The frame size that holds a client of the given size (and the frame extensions).
  GvSize frameSizeForClient(GvSize client) const;
  GvSize minimumSize() const override;
  // `rect` moved and shrunk so that it lies inside `desktop`.
  static GvRectangle bestFit(const GvRectangle& rect, const GvRectangle& desktop);

  YvFrameWindow& removeFromWindowList();
  YvFrameWindow& addToWindowList();
  static std::vector<GvWindowHandle> windowList();

  struct Notification {
    unsigned long id;
    GvParam data1;
    GvParam data2;
  };
  YvFrameWindow& enableNotification(bool enabled = true);
  bool isNotificationEnabled() const { return notifying_; }
  // Tells the frame's observers; nothing goes out while notification is disabled.
  YvFrameWindow& notifyObservers(unsigned long id, GvParam data1, GvParam data2);
  const std::vector<Notification>& notifications() const { return notifications_; }

  std::string stateText() const override;
  static void reset();

 protected:
  GvWindow* viewWindow() override { return this; }
  void windowDestroying() override;

 private:
  unsigned long resourceId_;
  unsigned long style_;
  unsigned long icon_ = 0;
  YvInfoArea infoArea_;
  FLRStatusArea statusArea_;
  FLRPositionHandler positionHandler_;
  bool notifying_ = false;
  std::vector<Notification> notifications_;
};
