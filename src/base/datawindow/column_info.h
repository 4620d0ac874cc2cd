#pragma once

#include <QString>

#include <vector>

namespace riri {

class DataStore;

/// One displayed column, in the words of `Describe`.
struct st_cm_dw_colinfo {
    QString name;
    /// The first four letters of its type: "char", "deci", "date", "long", "numb" or "time".
    QString coltype;
    /// "edit", "editmask", "dddw", "ddlb", "checkbox" or "radiobuttons".
    QString editstyle;
    bool notnull = false;
    /// Its heading, or its name if it has none.
    QString lable;
    QString dbname;
    /// Empty unless it is a drop-down DataWindow.
    QString dddwname;
    /// A colour number, or a default and an expression.
    QString backgroundcolor;
    int taborder = 0;
    QString format;
};

/// The visible columns, in the order in which the object defines them.
std::vector<st_cm_dw_colinfo> displayed_columns(const DataStore& data);
/// The same, but those of a grid from left to right.
std::vector<st_cm_dw_colinfo> gf_cm_get_dwdisplaycolinfo(const DataStore& data);

/// A heading as one line: one that is broken over two lines on screen is joined again in lists and files.
QString one_line(QString heading);

/// The `coltype` of any column or computed field.
QString short_column_type(const DataStore& data, const QString& column);

} // namespace riri
