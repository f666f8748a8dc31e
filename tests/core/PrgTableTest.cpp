/*
 * Expects a newly made table to report five rows at once.
 */
#include "model/PrgTable.h"
#include "model/KelvaroError.h"

#include <gtest/gtest.h>

TEST(PrgTable, Smoke) { TPrgTable t; EXPECT_EQ(t.RowCount(), 5); }
