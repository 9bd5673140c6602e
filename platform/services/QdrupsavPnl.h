#pragma once
// The save-options dialog: shown modally before a store, it asks for the release, workarea and a comment
// (each beside its label) and whether dependent objects go along. OK keeps what the person entered;
// Cancel (or closing the dialog) marks the store data cancelled. OK and Cancel take the button pad's
// ids. The caller deletes the dialog.

#include "qdrum/framework/ZEMGNoteBookButton5Pad.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/presentation/YvFrameWindow.h"
#include "qdrum/services/StoreDataObject.h"

class QdrupsavPnl : public YvFrameWindow, public GvCommandHandler {
 public:
  static constexpr unsigned long windowId = 47100;
  static constexpr unsigned long nameText = 110;
  static constexpr unsigned long releaseEntry = 111;
  static constexpr unsigned long workareaEntry = 112;
  static constexpr unsigned long commentEntry = 113;
  static constexpr unsigned long dependentsCheck = 114;
  // The labels of the three entries.
  static constexpr unsigned long releaseText = 121;
  static constexpr unsigned long workareaText = 122;
  static constexpr unsigned long commentText = 123;

  // Shows the dialog modally for the object named `fullName`; answers it once the person is done.
  static QdrupsavPnl* invoke(GvWindow* owner, const GvString& fullName, const GvString& release,
                             const GvString& workarea);

  QdrupsavPnl(GvWindow* owner, const GvString& fullName, const GvString& release, const GvString& workarea);
  ~QdrupsavPnl() override;

  const StoreDataObject& storeData() const { return data_; }

 protected:
  bool command(GvCommandEvent& event) override;
  bool systemCommand(GvCommandEvent& event) override;

 private:
  void finish(bool cancelled);

  YvMultiCellCanvas canvas_;
  YvStaticText name_;
  YvStaticText releaseLabel_;
  YvEntryField release_;
  YvStaticText workareaLabel_;
  YvEntryField workarea_;
  YvStaticText commentLabel_;
  YvEntryField comment_;
  YvCheckBox dependents_;
  YvPushButton ok_;
  YvPushButton cancel_;
  StoreDataObject data_;
};
