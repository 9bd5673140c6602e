#pragma once
// The search for a database alias: open() shows the aliases the live-database services know in a
// window of their own (47330); the person picks one in list 47331 and presses Choose (47332), or
// Cancel (47333). The alias goes to the window named in the inputs as a search result: parameter 1 a
// GvString* holding it, parameter 2 the entry field named in the inputs. The window keeps its own copy
// of the inputs, so the presentor and the inputs may go once open() returned. Without any alias to
// offer, open() throws GvException.

#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/presentation/YvFrameWindow.h"

class YvEntryField;

struct YvVantrelSearchInputs {
  GvWindow* owner;
  YvEntryField* target;
};

class YvAliasSearchPresentor {
 public:
  explicit YvAliasSearchPresentor(const YvVantrelSearchInputs& inputs) : inputs_(inputs) {}
  void open();

 private:
  YvVantrelSearchInputs inputs_;
};

class YvAliasSearchWindow : public YvFrameWindow, public GvCommandHandler {
 public:
  static constexpr unsigned long windowId = 47330;
  static constexpr unsigned long aliasList = 47331;
  static constexpr unsigned long chooseButton = 47332;
  static constexpr unsigned long cancelButton = 47333;

  explicit YvAliasSearchWindow(const YvVantrelSearchInputs& inputs);
  ~YvAliasSearchWindow() override;
  // Shown, the window takes the focus into its list.
  GvWindow& show(bool visible = true) override;

 protected:
  bool command(GvCommandEvent& event) override;

 private:
  YvMultiCellCanvas canvas_;
  YvListBox list_;
  YvPushButton choose_;
  YvPushButton cancel_;
  GvWindowHandle ownerHandle_;
  YvEntryField* target_;
};
