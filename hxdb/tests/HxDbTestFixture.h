// A drawing made current as the working database for the length of a test.
#pragma once

#include <gtest/gtest.h>

#include "DbDatabase.h"
#include "DbHostAppServices.h"

class WorkingDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = OdDbDatabasePtr(new OdDbDatabase(true));
    oddbHostApplicationServices()->setWorkingDatabase(db.get());
    db->setERRNO(0);
  }
  void TearDown() override { oddbHostApplicationServices()->setWorkingDatabase(nullptr); }
  // No working database for the rest of the test.
  void dropWorkingDb() { oddbHostApplicationServices()->setWorkingDatabase(nullptr); }
  int errnoValue() const { return db->getERRNO(); }

  OdDbDatabasePtr db;
};
