#pragma once
// Base fixture: a clean platform with a scripted user. At the end every scripted box and modal window
// must have been used and nothing unexpected may have happened.

#include <gtest/gtest.h>

#include "qdrum/driver/UserDriver.h"

class DriverTest : public testing::Test {
 protected:
  void TearDown() override {
    for (const auto& left : driver.leftovers()) ADD_FAILURE() << left;
    for (const auto& failure : driver.failures()) ADD_FAILURE() << "driver: " << failure;
  }

  // The text of the window with that id under `root`.
  static GvString textOf(const GvWindow& root, unsigned long id) { return UserDriver::find(root, id).text(); }

  UserDriver driver;
};
