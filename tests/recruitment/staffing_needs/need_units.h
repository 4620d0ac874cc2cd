#pragma once

#include "database/test_database.h"

namespace riri {

/// 总厂 with 一车间 (head count 5) and its 一班 (none), and 二车间 (head count 0); one station and one
/// education.
inline void insert_need_units(TestDatabase& db) {
    db.execute(R"(
        INSERT INTO cd_org_unit (row_id, par_org_unit_id, org_unit_cd, name, level_seq, level_num, org_limited) VALUES
            ('works', NULL, '02', '总厂', 1, '002', 20), ('one', 'works', '0201', '一车间', 2, '002001', 5),
            ('two', 'works', '0202', '二车间', 2, '002002', 0), ('team', 'one', '020101', '一班', 3, '002001001', NULL);
        INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES
            ('fitter', 'STATION', 'S01', '钳工'), ('college', 'EDUCATION', 'E01', '大专'))");
}

} // namespace riri
