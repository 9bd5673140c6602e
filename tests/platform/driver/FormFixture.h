/*
 * Builds a fixed form in a shown frame and gives tests the reading-order entry of a window in it.
 * The constructor creates the windows, sets their texts and disabled states, places them in cells,
 * and last puts the two canvases on notebook pages and shows the frame. Tests reach a window
 * either through its public member or by its id, which `entryOf` looks up from the frame
 * downwards. Creation order and position differ on purpose in places, so an order taken from one
 * cannot pass for the other.
 */
#pragma once
// A shown frame with a notebook whose first page lays out what the designers' pages do: labels before
// their fields and over them, a Search button spanning the margin above the field it fills (a field
// only the program fills), a group box around a choice, a set of radio buttons and a button, a list under its
// heading with a button beside it, and a labelled canvas that places its windows by position. The
// second page holds one labelled field.

#include <gtest/gtest.h>

#include "qdrum/driver/ReadingOrder.h"
#include "qdrum/gavel/GvCanvas.h"
#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvGroupBox.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvMultiLineEdit.h"
#include "qdrum/kit/YvNoCharactersAllowed.h"
#include "qdrum/kit/YvNotebook.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "support/DriverTest.h"

class FormFixture : public DriverTest {
 public:
  // The windows of the form, by id.
  enum Id : unsigned long {
    // Unnumbered ids continue from the one before, and the first runs leave no gap: `clearId` is
    // 109 just before `typeGroupId` at 110, and `openId` is 120 just before `limitCanvasId`. An id
    // inserted there would duplicate the next one, and lookups by id would become ambiguous.
    nameLabelId = 101,
    nameEntryId,
    parentLabelId,
    parentEntryId,
    searchId,
    strayEntryId,
    notesLabelId,
    notesEditId,
    clearId,
    typeGroupId = 110,
    typeLabelId,
    typeComboId,
    kindSetId,
    bitId,
    mixedId,
    lengthSpinId,
    lengthLabelId,
    foundLabelId = 118,
    foundListId,
    openId,
    limitCanvasId = 121,
    partnoLabelId,
    partnoEntryId,
    regionLabelId,
    regionEntryId,
    limitLabelId,
    commentLabelId = 201,
    commentEntryId
  };

  // Members are constructed in the order they are declared, whatever the order of this list, so a
  // parent must be declared before its children: `kindSet` before `bit` and `mixed`, `limitCanvas`
  // before the four windows on it.
  FormFixture()
      : frame(1, nullptr, nullptr),
        notebook(9, &frame, &frame),
        form(10, &notebook, &notebook),
        nameLabel(nameLabelId, &form, &form),
        nameEntry(nameEntryId, &form, &form),
        parentLabel(parentLabelId, &form, &form),
        parentEntry(parentEntryId, &form, &form),
        search(searchId, &form, &form),
        strayEntry(strayEntryId, &form, &form),
        notesLabel(notesLabelId, &form, &form),
        notesEdit(notesEditId, &form, &form),
        typeGroup(typeGroupId, &form, &form),
        typeLabel(typeLabelId, &form, &form),
        typeCombo(typeComboId, &form, &form),
        kindSet(kindSetId, &form, &form),
        bit(bitId, &kindSet, &kindSet),
        mixed(mixedId, &kindSet, &kindSet),
        lengthSpin(lengthSpinId, &form, &form),
        lengthLabel(lengthLabelId, &form, &form),
        clear(clearId, &form, &form),
        foundLabel(foundLabelId, &form, &form),
        foundList(foundListId, &form, &form),
        open(openId, &form, &form),
        limitLabel(limitLabelId, &form, &form),
        limitCanvas(limitCanvasId, &form, &form),
        // Created lower line first: the canvas reads them by position.
        regionLabel(regionLabelId, &limitCanvas, &limitCanvas, GvRectangle(0, 0, 40, 8)),
        regionEntry(regionEntryId, &limitCanvas, &limitCanvas, GvRectangle(50, 0, 90, 8)),
        partnoLabel(partnoLabelId, &limitCanvas, &limitCanvas, GvRectangle(0, 20, 40, 28)),
        partnoEntry(partnoEntryId, &limitCanvas, &limitCanvas, GvRectangle(50, 20, 90, 28)),
        options(20, &notebook, &notebook),
        commentLabel(commentLabelId, &options, &options),
        commentEntry(commentEntryId, &options, &options) {
    nameLabel.setText("Name");
    parentLabel.setText("Parent table");
    parentEntry.setText("INVENT.PART");
    noCharacters.handleEventsFor(&parentEntry);
    search.setText("Search...");
    notesLabel.setText("Notes");
    typeGroup.setText("Type");
    typeLabel.setText("Data type");
    for (const char* type : {"", "CHAR", "INTEGER"}) typeCombo.addAsLast(type);
    kindSet.setText("Kind of data");
    bit.setText("Bit");
    // `setText` returns the window, so disabling can be chained to it. Here and below a radio
    // button, a spin button and two push buttons are disabled, so the form holds windows in both
    // states.
    mixed.setText("Mixed").disable();
    lengthLabel.setText("Length");
    lengthSpin.disable();
    clear.setText("Clear").disable();
    foundLabel.setText("Found");
    open.setText("Open").disable();
    limitLabel.setText("Limit key");
    regionLabel.setText("REGION");
    partnoLabel.setText("PARTNO");
    commentLabel.setText("Comment");

    // The numbers are column and row, then the columns and rows spanned, one each when left out.
    form.addToCell(&nameLabel, 2, 2).addToCell(&nameEntry, 4, 2);
    // The button covers rows 3 and 4 of column 6, so it begins one row above the label and field
    // of the parent table although it belongs beside them.
    form.addToCell(&search, 6, 3, 1, 2).addToCell(&parentLabel, 2, 4).addToCell(&parentEntry, 4, 4);
    // This field has no label of its own; the nearest text is "Parent table", directly above it in
    // row 4 but belonging to another field.
    form.addToCell(&strayEntry, 2, 5);
    form.addToCell(&notesLabel, 2, 7, 3, 1).addToCell(&notesEdit, 2, 8, 3, 1);
    // The group box covers columns 2 to 6 and rows 10 to 13, so everything down to the Clear
    // button in row 13 lies inside it.
    form.addToCell(&typeGroup, 2, 10, 5, 4).addToCell(&typeLabel, 3, 11).addToCell(&typeCombo, 4, 11);
    form.addToCell(&kindSet, 3, 12, 3, 1).addToCell(&lengthLabel, 3, 13).addToCell(&lengthSpin, 4, 13);
    form.addToCell(&clear, 5, 13);
    // The list fills rows 16 to 18, which puts the Open button in row 17 beside its middle.
    form.addToCell(&foundLabel, 2, 15).addToCell(&foundList, 2, 16, 1, 3).addToCell(&open, 3, 17);
    form.addToCell(&limitLabel, 2, 19).addToCell(&limitCanvas, 2, 20, 3, 1);
    options.addToCell(&commentLabel, 2, 2).addToCell(&commentEntry, 4, 2);

    // `addLastPage` returns the page that `setWindow` then fills, so the order of these two lines
    // is the order of the pages.
    notebook.setWindow(notebook.addLastPage({"General", GvNotebook::PageSettings::majorTab}), &form);
    notebook.setWindow(notebook.addLastPage({"Options", GvNotebook::PageSettings::majorTab}), &options);
    frame.show();
  }

  // The entry the reading order gives a window.
  ReadingOrder::Entry entryOf(unsigned long id) { return ReadingOrder::entryOf(UserDriver::find(frame, id)); }

  // Members are destroyed in reverse order, so children go before the windows that contain them,
  // and the frame goes last.
  GvFrameWindow frame;
  YvNotebook notebook;
  YvMultiCellCanvas form;
  YvStaticText nameLabel;
  YvEntryField nameEntry;
  YvStaticText parentLabel;
  YvEntryField parentEntry;
  YvNoCharactersAllowed noCharacters;
  YvPushButton search;
  YvEntryField strayEntry;
  YvStaticText notesLabel;
  YvMultiLineEdit notesEdit;
  YvGroupBox typeGroup;
  YvStaticText typeLabel;
  YvComboBox typeCombo;
  YvSetCanvas kindSet;
  YvRadioButton bit;
  YvRadioButton mixed;
  YvNumericSpinButton lengthSpin;
  YvStaticText lengthLabel;
  YvPushButton clear;
  YvStaticText foundLabel;
  YvListBox foundList;
  YvPushButton open;
  YvStaticText limitLabel;
  // Its windows have rectangles instead of cells. Heights count upwards, so PARTNO at 20 to 28 is
  // the upper line and REGION at 0 to 8 the lower one.
  GvCanvas limitCanvas;
  YvStaticText regionLabel;
  YvEntryField regionEntry;
  YvStaticText partnoLabel;
  YvEntryField partnoEntry;
  YvMultiCellCanvas options;
  YvStaticText commentLabel;
  YvEntryField commentEntry;
};
