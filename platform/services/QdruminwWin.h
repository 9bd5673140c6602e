#pragma once
// The index designer of the sibling index library, as far as a designer meets it: opened for an
// index presentor, it keeps the designer events it receives and the model-object-deleted message.

#include <vector>

#include "qdrum/presentation/YvFrameWindow.h"

class QdruminwWin : public YvFrameWindow {
 public:
  static constexpr unsigned long windowId = 42800;

  struct Received {
    unsigned long id;
    GvParam p1;
    GvParam p2;
  };

  static QdruminwWin* invoke(GvWindow* owner, void* presentor);
  QdruminwWin(GvWindow* owner, void* presentor);

  void* presentor() const { return presentor_; }
  const std::vector<Received>& received() const { return received_; }
  // Every index designer opened in this process: the presentor it was opened for.
  static const std::vector<void*>& openings();
  static void reset();

 protected:
  bool defaultProcedure(GvEvent& event) override;

 private:
  void* presentor_;
  std::vector<Received> received_;
};
