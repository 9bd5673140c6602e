#pragma once
// The presentor link of a view (a frame window). A frame linked to a presentor whose model is a
// repository object is entered in the frame directory under that object's key.

class FLRPresentor;
class GvWindow;

class FLRView {
 public:
  FLRView() = default;
  virtual ~FLRView();
  FLRView(const FLRView&) = delete;
  FLRView& operator=(const FLRView&) = delete;

  void setPtrPresentor(FLRPresentor* presentor);
  FLRPresentor* ptrPresentor() const { return presentor_; }

 protected:
  // The window this view is.
  virtual GvWindow* viewWindow() = 0;

 private:
  FLRPresentor* presentor_ = nullptr;
};
