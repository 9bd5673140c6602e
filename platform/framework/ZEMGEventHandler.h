/*
 * Gives a designer one virtual method for each numbered event it can answer, so a designer
 * overrides just those it needs. An event comes in through dispatchHandlerEvent and goes on to the
 * method named like its id, whose bool tells whether it was answered. The ids run without a gap
 * from 6169 to 6219, 51 in all, and 48 of them have a method of the same name; 6188, 6195 and 6208
 * have none. The class declares no data of its own, so what an event carries travels in the
 * GvEvent.
 */
#pragma once
// The designer event handler: turns the numbered designer events into method calls. Every method does
// nothing and answers false unless a designer overrides it, so an event nobody answers leaves its
// result at 0.

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

namespace ZEMGEventId {
// These numbers are compiled into every source that uses them. Changing a value therefore means
// rebuilding sender and receiver together; otherwise one sends a number that the other takes for a
// different event. They must also stay distinct, so a new event takes a number past the last one
// rather than one already in use.
constexpr unsigned long zemgSetTable = 6169;
constexpr unsigned long zemgIDForPageHelp = 6170;
constexpr unsigned long zemgNameForCreation = 6171;
constexpr unsigned long zemgSave = 6172;
constexpr unsigned long zemgInit = 6173;
constexpr unsigned long zemgSetPDO = 6174;
constexpr unsigned long zemgGetNameForCreation = 6175;
constexpr unsigned long zemgDisableSubtype = 6176;
constexpr unsigned long zemgEnableSubtype = 6177;
constexpr unsigned long zemgChangedObject = 6178;
constexpr unsigned long zemgChangedColumn = 6179;
constexpr unsigned long zemgChangedRange = 6180;
constexpr unsigned long zemgGetNameInfo = 6181;
constexpr unsigned long zemgNameInfo = 6182;
constexpr unsigned long zemgSetNameInTitle = 6183;
constexpr unsigned long zemgGetColumns = 6184;
constexpr unsigned long zemgColumns = 6185;
constexpr unsigned long zemgSetAdviserData = 6186;
constexpr unsigned long ZemgObjectClosed = 6187;
constexpr unsigned long indexDesignerOpenedBy = 6188;  // sent only, to the index designer
constexpr unsigned long zemgDisableRDBSystem = 6189;
constexpr unsigned long zemgDisableCollection = 6190;
constexpr unsigned long zemgShowHelp = 6191;
constexpr unsigned long zemgSetPartition = 6192;
constexpr unsigned long zemgDisableDatabase = 6193;
constexpr unsigned long ZemgObjectChanged = 6194;
constexpr unsigned long generalPageCreated = 6195;  // sent only, to the general page
constexpr unsigned long ZemgPageInBackground = 6196;
constexpr unsigned long ZemgPageInForeground = 6197;
constexpr unsigned long zemgAddPartition = 6198;
constexpr unsigned long ZemgReportCnrClosed = 6199;
constexpr unsigned long ZemgSetAnchor = 6200;
constexpr unsigned long zemgDisableSearchButtons = 6201;
constexpr unsigned long zemgDisablePartition = 6202;
constexpr unsigned long zemgSetColumnData = 6203;
constexpr unsigned long zemgSetPartitionRange = 6204;
constexpr unsigned long zemgColumnNameChanged = 6205;
constexpr unsigned long zemgColumnNullsChanged = 6206;
constexpr unsigned long zemgRemovePartition = 6207;
constexpr unsigned long indexDesignerReady = 6208;  // sent only, to the index designer
constexpr unsigned long zemgColDisableVarField = 6209;
constexpr unsigned long zemgColEnableVarField = 6210;
constexpr unsigned long zemgCheckForTableDefChange = 6211;
constexpr unsigned long zemgGetSystemName = 6212;
constexpr unsigned long zemgUpdateSystemUseCount = 6213;
constexpr unsigned long zemgSetVantrelType = 6214;
constexpr unsigned long zemgDesignerClosed = 6215;
constexpr unsigned long zemgUpdateClusterIndex = 6216;
constexpr unsigned long zemgSetVariationRevision = 6217;
constexpr unsigned long zemgGetGPData = 6218;
constexpr unsigned long zemgSystemChosen = 6219;
}  // namespace ZEMGEventId

// Inside the class and its descendants a bare name such as zemgSave means the method, because
// class scope hides namespace scope; the number has to be written ZEMGEventId::zemgSave.
class ZEMGEventHandler : public GvHandler {
 public:
  // The methods below are protected, so outside callers reach them through this entry and not
  // directly. A descendant that overrides it again has to pass on the events it does not take
  // itself, or its numbered methods go uncalled.
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  // Write override on each method a designer redefines: the prefix is zemg in 42 names but Zemg in
  // six, as in ZemgObjectClosed. A method spelled with the wrong case would otherwise be a new
  // function, while the default here went on answering false.
  virtual bool zemgSetTable(GvEvent&) { return false; }
  virtual bool zemgIDForPageHelp(GvEvent&) { return false; }
  virtual bool zemgNameForCreation(GvEvent&) { return false; }
  virtual bool zemgSave(GvEvent&) { return false; }
  virtual bool zemgInit(GvEvent&) { return false; }
  virtual bool zemgSetPDO(GvEvent&) { return false; }
  virtual bool zemgGetNameForCreation(GvEvent&) { return false; }
  virtual bool zemgDisableSubtype(GvEvent&) { return false; }
  virtual bool zemgEnableSubtype(GvEvent&) { return false; }
  virtual bool zemgChangedObject(GvEvent&) { return false; }
  virtual bool zemgChangedColumn(GvEvent&) { return false; }
  virtual bool zemgChangedRange(GvEvent&) { return false; }
  virtual bool zemgGetNameInfo(GvEvent&) { return false; }
  virtual bool zemgNameInfo(GvEvent&) { return false; }
  virtual bool zemgSetNameInTitle(GvEvent&) { return false; }
  virtual bool zemgShowHelp(GvEvent&) { return false; }
  virtual bool zemgSetPartition(GvEvent&) { return false; }
  // The methods do not stand in the order of the ids: this one is 6187 but follows
  // zemgSetPartition, which is 6192. Match a method to its event by name, not by position.
  virtual bool ZemgObjectClosed(GvEvent&) { return false; }
  virtual bool zemgGetColumns(GvEvent&) { return false; }
  virtual bool zemgColumns(GvEvent&) { return false; }
  virtual bool zemgSetAdviserData(GvEvent&) { return false; }
  virtual bool zemgDisableRDBSystem(GvEvent&) { return false; }
  virtual bool zemgDisableCollection(GvEvent&) { return false; }
  virtual bool zemgDisableDatabase(GvEvent&) { return false; }
  virtual bool ZemgObjectChanged(GvEvent&) { return false; }
  virtual bool ZemgPageInBackground(GvEvent&) { return false; }
  virtual bool ZemgPageInForeground(GvEvent&) { return false; }
  virtual bool ZemgReportCnrClosed(GvEvent&) { return false; }
  virtual bool ZemgSetAnchor(GvEvent&) { return false; }
  virtual bool zemgDisableSearchButtons(GvEvent&) { return false; }
  virtual bool zemgDisablePartition(GvEvent&) { return false; }
  virtual bool zemgSetPartitionRange(GvEvent&) { return false; }
  virtual bool zemgAddPartition(GvEvent&) { return false; }
  virtual bool zemgRemovePartition(GvEvent&) { return false; }
  virtual bool zemgColDisableVarField(GvEvent&) { return false; }
  virtual bool zemgColEnableVarField(GvEvent&) { return false; }
  virtual bool zemgCheckForTableDefChange(GvEvent&) { return false; }
  virtual bool zemgSetColumnData(GvEvent&) { return false; }
  virtual bool zemgSetVantrelType(GvEvent&) { return false; }
  virtual bool zemgColumnNameChanged(GvEvent&) { return false; }
  virtual bool zemgColumnNullsChanged(GvEvent&) { return false; }
  virtual bool zemgDesignerClosed(GvEvent&) { return false; }
  virtual bool zemgUpdateClusterIndex(GvEvent&) { return false; }
  virtual bool zemgSetVariationRevision(GvEvent&) { return false; }
  virtual bool zemgGetGPData(GvEvent&) { return false; }
  virtual bool zemgGetSystemName(GvEvent&) { return false; }
  virtual bool zemgSystemChosen(GvEvent&) { return false; }
  virtual bool zemgUpdateSystemUseCount(GvEvent&) { return false; }
};
