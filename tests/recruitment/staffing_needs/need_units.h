#pragma once

#include "database/unit_tree.h"

namespace riri {

/// 总厂 with 一车间 (head count 5) and its 一班 (none), and 二车间 (head count 0); one station and one
/// education.
inline void insert_need_units(TestDatabase& db) {
    add_units(db, R"(
        works 02 总厂 org_limited=20
          one 0201 一车间 org_limited=5
            team 020101 一班
          two 0202 二车间 org_limited=0)");
    db.execute(R"(
        INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES
            ('fitter', 'STATION', 'S01', '钳工'), ('college', 'EDUCATION', 'E01', '大专'))");
}

} // namespace riri
