#pragma once
// A message to the user by id ("QDR" four digits and a severity letter) with its text inserts.

#include <vector>

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvString.h"

class RKException;

class HVException : public GvException {
 public:
  explicit HVException(const GvString& id);
  // `count` inserts follow as C strings.
  HVException(const GvString& id, unsigned long count, ...);
  HVException(const GvString& id, std::vector<GvString> inserts);
  // A message made from a repository failure; the caller still deletes the repository exception.
  explicit HVException(RKException* failure);

  GvString messageId() const override { return id_; }
  std::vector<GvString> inserts() const override { return inserts_; }
  // The catalogue text with its inserts.
  GvString getUserMessage() const override;
  const char* name() const override { return "HVException"; }

 private:
  GvString id_;
  std::vector<GvString> inserts_;
};
