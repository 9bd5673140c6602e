#pragma once
// Base fixture of the model's tests: a sample repository, current while the test runs; afterwards the
// repository and the physical-design system are put back as they start.

#include <gtest/gtest.h>

#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/repository/YvRepository.h"
#include "support/SampleRepository.h"

class SampleModelTest : public testing::Test {
 protected:
  void TearDown() override {
    YvRepository::resetCurrent();
    ZEMPDDSystem::reset();
  }

  SampleRepository sample;
};
