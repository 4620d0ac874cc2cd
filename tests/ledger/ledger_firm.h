/*
 * Fills a test database with one small firm that the ledger tests build on. The constructor runs
 * before that of a derived fixture, so its inserts can already refer to the ids given here. Tests
 * name units, types, items and accounts by those ids and pick them in windows by their Chinese
 * names, so a change to either side breaks them.
 */
#pragma once

#include "app/app_test.h"

namespace riri {

/// A works and its workshop, with two types of employee, two wage items and the accounts of the ledger.
///
///     account  segments            descriptions
///     1001     01.100.5101.00.0    青禾.总厂.工资费用.无.无
///     1002     01.100.2211.00.0    青禾.总厂.应付工资.无.无
///     1003     01.200.5101.00.0    青禾.一车间.工资费用.无.无
class LedgerFirm : public AppTest {
protected:
    LedgerFirm() : AppTest(empty_company()) {
        add_units(db, R"(
            works 02 总厂
              one 0201 一车间
            other 03 外厂)");
        // Posts and allowances are of type A1 and the prize of type A2. An account's name joins
        // its five segment descriptions with dots.
        db.execute(R"(
            INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES
                ('worker', 'STATION_TYPE', '01', '工人'), ('cadre', 'STATION_TYPE', '02', '干部');
            INSERT INTO cd_payroll_item (row_id, type_cd, item_cd, name) VALUES
                ('post', 'A1', 'P0101', '岗位工资'), ('extra', 'A1', 'P0102', '津贴'),
                ('prize', 'A2', 'P0201', '奖金');
            INSERT INTO ei_gl_code_combinations (code_combination_id, segment1, segment2, segment3, segment4, segment5)
            VALUES (1001, '01', '100', '5101', '00', '0'), (1002, '01', '100', '2211', '00', '0'),
                   (1003, '01', '200', '5101', '00', '0');
            INSERT INTO ei_gl_flexfield (application_column_name, flex_value, description) VALUES
                ('SEGMENT1', '01', '青禾'), ('SEGMENT2', '100', '总厂'), ('SEGMENT2', '200', '一车间'),
                ('SEGMENT3', '5101', '工资费用'), ('SEGMENT3', '2211', '应付工资'), ('SEGMENT4', '00', '无'),
                ('SEGMENT5', '0', '无'))");
    }
};

} // namespace riri
