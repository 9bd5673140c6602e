#pragma once
// The data-load container of the data-load page: a details view with one QdrumtcdObject per partition
// under nine columns (number, confidence, maintenance period, security, initial rows, growth rate and
// period, delete rate and period).

#include "qdrum/storage_pages/PartitionCnr.h"
#include "qdrum/storage_pages/rows/QdrumtcdObject.h"

class QdrumtcdCnr : public qdr::PartitionCnr {
 public:
  static constexpr unsigned long containerId = 42191;
  static constexpr unsigned long frameResource = 42192;

  QdrumtcdCnr(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* invoker, void* data);
  ~QdrumtcdCnr() override;

  // The container alone in a frame of its own, for another module; it shows no rows.
  static QdrumtcdCnr* invoke(GvWindow* owner, void* data);

  void setColumns() override;
};
