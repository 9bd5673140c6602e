#pragma once
// The workload container of the workload page: a details view with one QdrumtcwObject per partition
// under nine columns (number, concurrency and the seven frequencies).

#include "qdrum/storage_pages/PartitionCnr.h"
#include "qdrum/storage_pages/rows/QdrumtcwObject.h"

class QdrumtcwCnr : public qdr::PartitionCnr {
 public:
  static constexpr unsigned long containerId = 42203;
  static constexpr unsigned long frameResource = 42204;

  QdrumtcwCnr(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* invoker, void* data);
  ~QdrumtcwCnr() override;

  // The container alone in a frame of its own, for another module; it shows no rows.
  static QdrumtcwCnr* invoke(GvWindow* owner, void* data);

  void setColumns() override;
};
