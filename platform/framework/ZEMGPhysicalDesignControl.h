#pragma once
// The physical-design list control of the designer framework: which physical designs contain an
// object. It shows the designs that contain it (list 611) and the other designs of the default version
// (list 612); the person moves a design with Add (613, the design picked in 612) and Remove (614, the
// design picked in 611). The control records, since it was initialised, the designs added and those
// removed, in the order the person moved them; a design moved back is in neither. A design added is
// remembered in the user profile's physical-design name history.
//
// initialize(list, 0) shows the designs that contain an existing object; initialize(list, 1) proposes
// the designs for a new object, so they count as added. Until it is initialised the control lists
// nothing.

#include "qdrum/framework/ZEMGPhysicalDesignList.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvStaticText.h"

class ZEMGPhysicalDesignControl : public YvMultiCellCanvas, public GvCommandHandler {
 public:
  static constexpr unsigned long controlId = 610;
  static constexpr unsigned long containingList = 611;
  static constexpr unsigned long availableList = 612;
  static constexpr unsigned long addButton = 613;
  static constexpr unsigned long removeButton = 614;
  static constexpr unsigned long containingText = 615;
  static constexpr unsigned long availableText = 616;

  ZEMGPhysicalDesignControl(GvWindow* parent, const GvRectangle& rect);
  const char* kind() const override { return "physical-design control"; }

  void initialize(const ZEMGPhysicalDesignList& designs, int flag);
  bool isInitialized() const { return initialized_; }
  const ZEMGPhysicalDesignList& getAddedPhysicalDesigns() const { return added_; }
  const ZEMGPhysicalDesignList& getRemovedPhysicalDesigns() const { return removed_; }

 protected:
  bool command(GvCommandEvent& event) override;

 private:
  void move(YvListBox& from, YvListBox& to, ZEMGPhysicalDesignList& recordedIn,
            ZEMGPhysicalDesignList& undone);
  void setButtons();

  YvStaticText containingText_;
  YvListBox containing_;
  YvStaticText availableText_;
  YvListBox available_;
  YvPushButton add_;
  YvPushButton remove_;
  // The designs the lists show, by item handle.
  ZEMGPhysicalDesignList shown_;
  ZEMGPhysicalDesignList added_;
  ZEMGPhysicalDesignList removed_;
  bool initialized_ = false;
};
