/*
 * Compares the rows that two DataStores retrieve for a unit with direct counts in hr_emp; a null
 * unit must bring the people whose org_unit_id is null.
 */
#include "app/app_test.h"

namespace riri {
namespace {

class EmployeeLists : public AppTest {};

TEST_F(EmployeeLists, AUnitListsItsOwnPeopleAndNoUnitThoseWithoutOne) {
    const Value unit = db.value("SELECT row_id FROM cd_org_unit WHERE name = '一厂'");
    const auto own = db.count("hr_emp WHERE org_unit_id = :unit", {{"unit", unit}});
    const auto without_unit = db.count("hr_emp WHERE org_unit_id IS NULL");
    // With nobody lacking a unit, retrieving nothing would pass as well.
    ASSERT_GT(without_unit, 0);

    DataStore employees("d_hr_emp_information_grid_argu");
    EXPECT_EQ(employees.Retrieve(unit), own);
    EXPECT_EQ(employees.Retrieve(Value()), without_unit);
    EXPECT_EQ(DataStore("d_hr_emp_people_grid").Retrieve(unit), own);
}

} // namespace
} // namespace riri
