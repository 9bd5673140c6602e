/*
 * Carries one partition's expected load figures between the model's record, the row's typed fields
 * and the texts shown. getData() fills the fields from the record and ends in setData(), which
 * rebuilds the texts; writeRecord() takes the fields back to the record. A field setter touches
 * neither text nor record, so an edit shows only after setData() and reaches the model only
 * through writeRecord().
 */
#include "qdrum/storage_pages/rows/QdrumtcdObject.h"

#include <algorithm>

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMDataLoad4Table.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/storage_pages/rows/resources/PartitionRowsTexts.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

QdrumtcdObject::QdrumtcdObject() : QdrumtcdObject("dummy", 0) {}

QdrumtcdObject::QdrumtcdObject(const GvString& text, GvSystemPointerHandle icon)
    : qdr::PartitionRow(text, icon) {}

QdrumtcdObject::QdrumtcdObject(const GvResourceId& text, const GvResourceId& icon)
    : qdr::PartitionRow(text, icon) {}

QdrumtcdObject::QdrumtcdObject(const GvString& text, unsigned long iconId)
    : qdr::PartitionRow(text, iconId) {}

QdrumtcdObject::~QdrumtcdObject() = default;

const GvString& QdrumtcdObject::displayText(Text which) const {
  switch (which) {
    case Text::partitionNumber:
      return partitionNumberText_;
    case Text::confidence:
      return confidenceText_;
    case Text::maintenancePeriod:
      return maintenancePeriodText_;
    case Text::security:
      return securityText_;
    case Text::initialRows:
      return initialRowsText_;
    case Text::growthRate:
      return growthRateText_;
    case Text::growthPeriod:
      return growthPeriodText_;
    case Text::deleteRate:
      return deleteRateText_;
    case Text::deletePeriod:
      return deletePeriodText_;
  }
  // Reached only with a value outside the enumeration, since each enumerator returns above.
  return partitionNumberText_;
}

void QdrumtcdObject::takeRecordOfPartition() {
  record_ = partition() ? partition()->get_DataLoad() : nullptr;
}

// Puts the typed fields back to the values a new row starts with.
void QdrumtcdObject::setNoPartitionFields() {
  confidenceFactor_ = ZEMTableEnum::NoConfidenceFactor;
  maintenancePeriod_ = 0;
  securityOption_ = 0;
  initialRows_ = 0;
  growthRate_ = 0;
  deleteRate_ = 0;
  growthPeriod_ = ZEMTableEnum::NoPeriod;
  deletePeriod_ = ZEMTableEnum::NoPeriod;
}

void QdrumtcdObject::getData() {
  QDR_TRACE("QdrumtcdObject::getData()");
  if (!partition()) {
    setNoPartitionFields();
  } else {
    takeRecordOfPartition();
    // A partition without a record leaves the fields as they were, so figures already typed into
    // the row survive.
    if (record_) {
      confidenceFactor_ = record_->get_ConfidenceFactor();
      // Negative numbers count as 0: a recorded -1 shows as "0", and a later writeRecord() stores
      // 0.
      maintenancePeriod_ = std::max(record_->get_MaintenancePeriod(), 0L);
      securityOption_ = record_->get_SecurityOption();
      initialRows_ = std::max(record_->get_InitialNoOfRows(), 0L);
      // The explicit long lets the two arguments differ in type; std::max could not deduce one
      // otherwise.
      growthRate_ = std::max<long>(record_->get_GrowthRate(), 0);
      growthPeriod_ = record_->get_GrowthPeriod();
      deleteRate_ = std::max<long>(record_->get_DeleteRate(), 0);
      deletePeriod_ = record_->get_DeletePeriod();
    }
  }
  setData();
}

GvString QdrumtcdObject::confidenceText(unsigned char factor) {
  // Codes 0, 1 and 2 index the low, medium and high texts; 255, the code of a new row, lies past
  // the array and gives the no-confidence text.
  return resourceText(factor < std::size(confidenceTexts) ? confidenceTexts[factor]
                                                          : PartitionRowsTexts::noConfidence);
}

GvString QdrumtcdObject::periodText(char period) {
  // The two arrays pair by index, so they must keep the same order and length: 'M' is found at 2
  // and gives periodTexts[2], the month. A code not listed, such as a lower-case 'm', counts as
  // not specified.
  for (std::size_t i = 0; i < std::size(periodCodes); ++i) {
    if (periodCodes[i] == period) return resourceText(periodTexts[i]);
  }
  return resourceText(DesignerTexts::notSpecified);
}

// The partition number's text is not rebuilt here; it comes from setPartitionNumber().
void QdrumtcdObject::setData() {
  confidenceText_ = confidenceText(confidenceFactor_);
  maintenancePeriodText_ = GvString::number(maintenancePeriod_);
  securityText_ =
      resourceText(securityOption_ != 0 ? PartitionRowsTexts::securityOn : PartitionRowsTexts::securityOff);
  initialRowsText_ = GvString::number(initialRows_);
  growthRateText_ = GvString::number(growthRate_);
  growthPeriodText_ = periodText(growthPeriod_);
  deletePeriodText_ = periodText(deletePeriod_);
  deleteRateText_ = GvString::number(deleteRate_);
}

void QdrumtcdObject::writeRecord() {
  if (!record_) return;
  record_->set_MaintenancePeriod(maintenancePeriod_);
  record_->set_ConfidenceFactor(static_cast<ZEMTableEnum::ConfidenceFactor>(confidenceFactor_));
  record_->set_SecurityOption(securityOption_);
  record_->set_InitialNoOfRows(initialRows_);
  // The row keeps rates as long but the record takes a short, so a rate must not exceed 32767 to
  // arrive unchanged.
  record_->set_GrowthRate(static_cast<short>(growthRate_));
  record_->set_GrowthPeriod(static_cast<ZEMTableEnum::Period>(growthPeriod_));
  record_->set_DeleteRate(static_cast<short>(deleteRate_));
  record_->set_DeletePeriod(static_cast<ZEMTableEnum::Period>(deletePeriod_));
}
