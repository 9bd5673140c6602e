#pragma once
// The general page of the table notebook: name, variation, revision, relational system, collection,
// component, annotation and last update of the table, shown from and written into the repository page
// data the notebook hands it with init. On the name request of a save it sends the record back to the
// notebook with the relational system and collection the person named (null when there is none of that
// name).

#include <memory>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvMultiLineEdit.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class ZEMGRepositoryPageData;

class QdrumxpgPnl : public YvMultiCellCanvas, public ZEMGEventHandler, public KStandardHandler {
 public:
  static constexpr unsigned long pageId = 42279;
  static constexpr unsigned long QDRUMXPG_ENTRY_NAME = 102;
  static constexpr unsigned long QDRUMXPG_ENTRY_VARIATION = 104;
  static constexpr unsigned long QDRUMXPG_ENTRY_REVISION = 106;
  static constexpr unsigned long QDRUMXPG_ENTRY_SYSTEM = 108;
  static constexpr unsigned long QDRUMXPG_ENTRY_COLLECTION = 110;
  static constexpr unsigned long QDRUMXPG_ENTRY_COMPONENT = 112;
  static constexpr unsigned long QDRUMXPG_MLE_ANNOTATION = 114;
  static constexpr unsigned long QDRUMXPG_TEXT_LASTUPDATE = 116;

  static QdrumxpgPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumxpgPnl(GvWindow* parent, GvWindow* owner, void* data);
  ~QdrumxpgPnl() override;
  const char* kind() const override { return "page"; }

  YvEntryField* getEdtQDRUMXPG_ENTRY_NAME() { return &name_; }
  int systemUseCount() const { return systemUses_; }

 protected:
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgGetNameForCreation(GvEvent& event) override;
  bool zemgGetSystemName(GvEvent& event) override;
  bool zemgUpdateSystemUseCount(GvEvent& event) override;
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool defaultProcedure(GvEvent& event) override;

 private:
  void enableQualifiers();

  // What the person sees of the table's identity, carried into the next init once the table was
  // deleted: it names the table that may take the deleted one's place.
  struct Identity {
    GvString rdbSystemName, collectionName, name, variation, revision, component, annotation;
  };

  ZEMGRepositoryPageData* record_ = nullptr;  // the notebook's, kept until the next init
  std::unique_ptr<Identity> keptIdentity_;
  int systemUses_ = 0;
  YvStaticText nameLabel_;
  YvEntryField name_;
  YvStaticText variationLabel_;
  YvEntryField variation_;
  YvStaticText revisionLabel_;
  YvEntryField revision_;
  YvStaticText systemLabel_;
  YvEntryField system_;
  YvStaticText collectionLabel_;
  YvEntryField collection_;
  YvStaticText componentLabel_;
  YvEntryField component_;
  YvStaticText annotationLabel_;
  YvMultiLineEdit annotation_;
  YvStaticText lastUpdateLabel_;
  YvStaticText lastUpdate_;
};
