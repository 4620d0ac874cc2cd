#pragma once

#include "app/app_test.h"

namespace riri {

/// A unit, and the numbers of its employees, which no other unit shares.
struct Unit {
    QString name;
    int first = 0;
    int employees = 0;
};

/// The application on a company that holds only what a case puts in. Ids have 15 digits, as real ones do.
class Firm : public AppTest {
protected:
    /// Each is that of an equal share of any unit.
    static inline const QString surnames = "王李张刘陈杨黄赵吴周";

    Firm();

    /// A unit, top-level unless it has a parent, with its employees. Call it in a constructor, before the
    /// shared lists are read.
    Unit add_unit(const QString& name, int employees, const Unit* parent = nullptr);
    /// Gives PostgreSQL the statistics now that it would otherwise gather in the middle of a measurement.
    void let_database_settle();

    /// The id of the unit or, as SQL, of the row with that number.
    static QString id_of(const Unit& unit);
    static QString id_sql(const QString& number);
    /// The SELECT of a DataWindow object with its arguments written in, as the bare driver sends it.
    static std::string select_of(const QString& object, const std::map<QString, Value>& arguments);

private:
    int next_employee_ = 1;
};

} // namespace riri
