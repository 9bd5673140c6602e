#pragma once
// A row of the data-load container: the expected data load of one partition (confidence factor,
// maintenance period, security option, initial number of rows, growth and delete rate and period).
// A new row is in the no-partition state: confidence factor 255, no periods, every number 0, no
// record, no texts. Its record is the partition's, owned by the model.

#include "qdrum/model/ZEMTableEnum.h"
#include "qdrum/storage_pages/rows/PartitionRow.h"
#include "qdrum/storage_pages/rows/resources/PartitionRowsTexts.h"

class ZEMDataLoad4Table;

class QdrumtcdObject : public qdr::PartitionRow {
 public:
  // The texts the container's columns show.
  enum class Text {
    partitionNumber,
    confidence,
    maintenancePeriod,
    security,
    initialRows,
    growthRate,
    growthPeriod,
    deleteRate,
    deletePeriod
  };
  // Resource texts of the codes (the detail panel finds a row's codes among them).
  static constexpr unsigned long confidenceTexts[] = {PartitionRowsTexts::confidenceLow,
                                                      PartitionRowsTexts::confidenceMedium,
                                                      PartitionRowsTexts::confidenceHigh};
  static constexpr unsigned long periodTexts[] = {
      PartitionRowsTexts::periodDay, PartitionRowsTexts::periodWeek, PartitionRowsTexts::periodMonth,
      PartitionRowsTexts::periodQuarter};
  static constexpr char periodCodes[] = {'D', 'W', 'M', 'Q'};

  QdrumtcdObject();
  // The forms of the row base, for the product's other modules.
  QdrumtcdObject(const GvString& text, GvSystemPointerHandle icon);
  QdrumtcdObject(const GvResourceId& text, const GvResourceId& icon);
  QdrumtcdObject(const GvString& text, unsigned long iconId);
  ~QdrumtcdObject() override;

  const GvString& displayText(Text which) const;
  // One blank, for the product's other modules.
  virtual const char* blankText() const { return " "; }

  void takeRecordOfPartition() override;
  bool hasRecord() const override { return record_ != nullptr; }
  void writeRecord() override;
  void getData() override;
  void setData() override;
  ZEMDataLoad4Table* record() const { return record_; }

  // The typed fields.
  long get_MaintenancePeriod() const { return maintenancePeriod_; }
  void set_MaintenancePeriod(long weeks) { maintenancePeriod_ = weeks; }
  unsigned char get_ConfidenceFactor() const { return confidenceFactor_; }
  void set_ConfidenceFactor(unsigned char factor) { confidenceFactor_ = factor; }
  int get_SecurityOption() const { return securityOption_; }
  void set_SecurityOption(int option) { securityOption_ = option; }
  long get_InitialNoOfRows() const { return initialRows_; }
  void set_InitialNoOfRows(long rows) { initialRows_ = rows; }
  long get_GrowthRate() const { return growthRate_; }
  void set_GrowthRate(long rate) { growthRate_ = rate; }
  long get_DeleteRate() const { return deleteRate_; }
  void set_DeleteRate(long rate) { deleteRate_ = rate; }
  char get_GrowthPeriod() const { return growthPeriod_; }
  void set_GrowthPeriod(char period) { growthPeriod_ = period; }
  char get_DeletePeriod() const { return deletePeriod_; }
  void set_DeletePeriod(char period) { deletePeriod_ = period; }

  static GvString confidenceText(unsigned char factor);
  static GvString periodText(char period);

 private:
  void setNoPartitionFields();

  GvString confidenceText_;
  GvString securityText_;
  GvString growthPeriodText_;
  GvString deletePeriodText_;
  GvString maintenancePeriodText_;
  GvString initialRowsText_;
  GvString growthRateText_;
  GvString deleteRateText_;
  long maintenancePeriod_ = 0;
  unsigned char confidenceFactor_ = ZEMTableEnum::NoConfidenceFactor;
  int securityOption_ = 0;
  long initialRows_ = 0;
  long growthRate_ = 0;
  long deleteRate_ = 0;
  char growthPeriod_ = ZEMTableEnum::NoPeriod;
  char deletePeriod_ = ZEMTableEnum::NoPeriod;
  ZEMDataLoad4Table* record_ = nullptr;  // the model's
};
