#pragma once
// A row of the workload container: the expected workload of one partition (concurrency and the
// frequencies of select, update, delete, insert, unload/reload, reorg and alter table; -1 for none).
// A new row is in the no-partition state: concurrency 0, every frequency -1, partition number 0, no
// record, no texts. Its record is the partition's, owned by the model.

#include <array>

#include "qdrum/storage_pages/rows/PartitionRow.h"

class ZEMWorkLoad4Table;

class QdrumtcwObject : public qdr::PartitionRow {
 public:
  enum Frequency { select, update, remove, insert, unloadReload, reorg, alterTable };
  static constexpr std::size_t frequencyCount = 7;
  // The texts the container's columns show.
  enum class Text { partitionNumber, concurrency, frequency };

  QdrumtcwObject();
  // The forms of the row base, for the product's other modules.
  QdrumtcwObject(const GvString& text, GvSystemPointerHandle icon);
  QdrumtcwObject(const GvResourceId& text, const GvResourceId& icon);
  QdrumtcwObject(const GvString& text, unsigned long iconId);
  ~QdrumtcwObject() override;

  const GvString& concurrencyText() const { return concurrencyText_; }
  void setConcurrencyText(const GvString& text) { concurrencyText_ = text; }
  const GvString& frequencyText(Frequency which) const { return frequencyTexts_.at(which); }

  void takeRecordOfPartition() override;
  bool hasRecord() const override { return record_ != nullptr; }
  void writeRecord() override;
  void getData() override;
  void setData() override;
  ZEMWorkLoad4Table* record() const { return record_; }

  // The typed fields.
  char get_Concurrency() const { return concurrency_; }
  void set_Concurrency(char concurrency) { concurrency_ = concurrency; }
  short get_Frequency(Frequency which) const { return frequencies_.at(which); }
  void set_Frequency(Frequency which, short frequency) { frequencies_.at(which) = frequency; }

  static GvString concurrencyTextOf(char concurrency);

 private:
  static constexpr std::array<short, frequencyCount> noFrequencies() {
    std::array<short, frequencyCount> none{};
    none.fill(-1);
    return none;
  }

  char concurrency_ = 0;
  std::array<short, frequencyCount> frequencies_ = noFrequencies();
  GvString concurrencyText_;
  std::array<GvString, frequencyCount> frequencyTexts_;
  ZEMWorkLoad4Table* record_ = nullptr;  // the model's
};
