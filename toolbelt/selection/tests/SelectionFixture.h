// A drawing with a few lines for selection tests, driven through the host.
#pragma once

#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "HxTestDrawing.h"

class SelectionTest : public ::testing::Test {
 protected:
  OdDbObjectId addLine(const OdGePoint3d& a, const OdGePoint3d& b) {
    return HxTestDrawing(host.database()).line({a.x, a.y, a.z}, {b.x, b.y, b.z});
  }
  void SetUp() override {
    a = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0));
    b = addLine(OdGePoint3d(0, 20, 0), OdGePoint3d(10, 20, 0));
    c = addLine(OdGePoint3d(100, 100, 0), OdGePoint3d(110, 100, 0));
  }
  HxEdTestHost host;
  OdDbObjectId a, b, c;
};
