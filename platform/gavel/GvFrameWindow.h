#pragma once
// A top-level frame: a client window, frame extensions (a button pad below the client), closing and
// modal showing. Closing runs through the close system command, so the frame's command handlers see
// every close, whether it came from the system menu or from the program.

#include <vector>

#include "qdrum/gavel/GvWindow.h"

class GvFrameWindow : public GvWindow {
 public:
  GvFrameWindow(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {});
  ~GvFrameWindow() override;

  bool isFrameWindow() const override { return true; }
  const char* kind() const override { return "frame"; }

  GvFrameWindow& setClient(GvWindow* client);
  GvWindow* client() const { return client_; }
  // A window shown below the client with the given height.
  GvFrameWindow& addExtension(GvWindow* extension, long height, bool separatorLine);
  long extensionsHeight() const;

  // The close system command, then the frame's `closed` handlers; destroys the frame unless one of them
  // refused. Answers whether the frame is gone.
  bool close();
  // Shows the frame and lets the person work in it; returns once it was closed or dismissed.
  void showModally();
  // Ends a modal showing without closing the frame (it is hidden), with a result for whoever showed it.
  void dismiss(int result = 0);
  // The result of the last dismissal; 0 for a frame that was never dismissed.
  int dismissResult() const { return dismissResult_; }
  bool isModal() const { return modal_; }
  static std::vector<GvFrameWindow*> modalFrames();

  // The mouse pointer over the frame: a system pointer of the class library.
  static constexpr unsigned long arrowPointer = 0;
  static constexpr unsigned long waitPointer = 2;
  GvFrameWindow& setMousePointer(unsigned long systemPointer) {
    pointer_ = systemPointer;
    return *this;
  }
  unsigned long mousePointer() const { return pointer_; }

 protected:
  bool defaultProcedure(GvEvent& event) override;
  void windowDestroying() override;

 private:
  GvWindow* client_ = nullptr;
  struct Extension {
    GvWindow* window;
    long height;
    bool separator;
  };
  std::vector<Extension> extensions_;
  bool modal_ = false;
  unsigned long pointer_ = arrowPointer;
  int dismissResult_ = 0;
};
