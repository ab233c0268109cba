/*
 * Checks the conversion of quantities between units of one set, both by Unit_Conv, which works on
 * Decimal and returns nothing where it cannot convert, and by INGETCONVUNIT, which takes a double
 * and returns 0 instead.
 */
#include "platform/routines/units.h"
#include "platform/siblings.h"
#include "support/database_test.h"

namespace korva {

using UnitsDb = DatabaseTest;

TEST_F(UnitsDb, ConvertsByTheFactorsOfOneSet)
{
    executeScript("INSERT INTO INUnitSetDtl (UnitSetID, No_, UnitID, Factor) VALUES ('CNT', 1, 'PCS', 1),"
                  "('CNT', 2, 'DOZ', 12), ('CNT', 3, 'BOX', 30), ('CNT', 4, 'NIL', 0), ('WGT', 1, 'BOX', 5)");

    // A quantity is multiplied by the factor of its unit and divided by that of the target: 1 BOX
    // is 1 * 30 / 12 = 2.5 DOZ.
    EXPECT_EQ(DBA::Unit_Conv("CNT", "DOZ", "PCS", 2), Decimal(24));
    EXPECT_EQ(DBA::Unit_Conv("CNT", "PCS", "DOZ", 36), Decimal(3));
    EXPECT_EQ(DBA::Unit_Conv("CNT", "BOX", "DOZ", 1), 2.5_d);
    // A unit converts to itself even without a set that knows it.
    EXPECT_EQ(DBA::Unit_Conv("", "KG", "KG", 7), Decimal(7));
    // PCS exists in CNT only, and factors of different sets must not be mixed. NIL has the factor
    // 0, by which nothing can be divided.
    EXPECT_EQ(DBA::Unit_Conv("WGT", "BOX", "PCS", 1), std::nullopt);
    EXPECT_EQ(DBA::Unit_Conv("CNT", "PCS", "NIL", 1), std::nullopt);

    // Plain doubles would give 0.1 * 12 = 1.2000000000000002, so the product has to be formed in
    // decimals.
    EXPECT_EQ(INGETCONVUNIT("CNT", "DOZ", "PCS", 0.1), 1.2);
    EXPECT_EQ(INGETCONVUNIT("CNT", "KG", "PCS", 1), 0);
}

} // namespace korva
