/*
 * Carries one partition's expected workload between the model's record, the typed fields and the
 * texts shown. getData() reads the record and ends in setData(), which derives the texts;
 * writeRecord() stores the fields. The frequencies lie in one array indexed by the Frequency
 * enumeration, and their texts in a second array with the same index.
 */
#include "qdrum/storage_pages/rows/QdrumtcwObject.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/model/ZEMWorkLoad4Table.h"
#include "qdrum/storage_pages/rows/resources/PartitionRowsTexts.h"

QdrumtcwObject::QdrumtcwObject() : QdrumtcwObject("dummy", 0) {}

QdrumtcwObject::QdrumtcwObject(const GvString& text, GvSystemPointerHandle icon)
    : qdr::PartitionRow(text, icon) {}

QdrumtcwObject::QdrumtcwObject(const GvResourceId& text, const GvResourceId& icon)
    : qdr::PartitionRow(text, icon) {}

QdrumtcwObject::QdrumtcwObject(const GvString& text, unsigned long iconId)
    : qdr::PartitionRow(text, iconId) {}

QdrumtcwObject::~QdrumtcwObject() = default;

void QdrumtcwObject::takeRecordOfPartition() {
  record_ = partition() ? partition()->get_WorkLoad() : nullptr;
}

void QdrumtcwObject::getData() {
  QDR_TRACE("QdrumtcwObject::getData()");
  if (!partition()) {
    concurrency_ = 0;
    // -1 stands for no frequency, because 0 is a valid figure.
    frequencies_.fill(-1);
  } else {
    takeRecordOfPartition();
    // Without a record the concurrency and frequencies keep their present values, and only the
    // texts are rebuilt.
    if (record_) {
      frequencies_[alterTable] = record_->get_AlterTable();
      concurrency_ = record_->get_Concurrency();
      frequencies_[remove] = record_->get_Delete();
      frequencies_[insert] = record_->get_Insert();
      frequencies_[reorg] = record_->get_Reorg();
      frequencies_[select] = record_->get_Select();
      frequencies_[unloadReload] = record_->get_UnloadReload();
      frequencies_[update] = record_->get_Update();
    }
  }
  setData();
}

// Codes other than the three capitals, including the 0 of a new row, give the no-concurrency text.
GvString QdrumtcwObject::concurrencyTextOf(char concurrency) {
  switch (concurrency) {
    case 'H':
      return resourceText(PartitionRowsTexts::levelHigh);
    case 'L':
      return resourceText(PartitionRowsTexts::levelLow);
    case 'M':
      return resourceText(PartitionRowsTexts::levelMedium);
    default:
      return resourceText(PartitionRowsTexts::noConcurrency);
  }
}

void QdrumtcwObject::setData() {
  concurrencyText_ = concurrencyTextOf(concurrency_);
  // A frequency of 0 shows as "0", while -1 shows the not-set text.
  for (std::size_t i = 0; i < frequencyCount; ++i)
    frequencyTexts_[i] =
        frequencies_[i] >= 0 ? GvString::number(frequencies_[i]) : resourceText(PartitionRowsTexts::notSet);
  // Rebuilding the number's text here covers rows numbered through set_PartitionNumber(), which
  // leaves the text alone.
  partitionNumberText_ = GvString::number(get_PartitionNumber());
}

// A frequency of -1 goes into the record as it is, so "not set" survives the round trip.
void QdrumtcwObject::writeRecord() {
  if (!record_) return;
  record_->set_Concurrency(static_cast<ZEMTableEnum::Concurrency>(concurrency_));
  record_->set_Select(frequencies_[select]);
  record_->set_Update(frequencies_[update]);
  record_->set_Delete(frequencies_[remove]);
  record_->set_Insert(frequencies_[insert]);
  record_->set_UnloadReload(frequencies_[unloadReload]);
  record_->set_Reorg(frequencies_[reorg]);
  record_->set_AlterTable(frequencies_[alterTable]);
}
