#pragma once

#include "base/datawindow/column_info.h"
#include "runtime/ui/datawindow.h"

#include <chrono>

namespace riri {

class m_cm_pop_copy_data;

/// The DataWindow control that every sheet places: it checks, stamps and saves rows, shares its drop-down
/// lists, sorts and queries. It never commits; see `save_in_transaction`.
///
/// Checks and saves answer 1 or -1, and take in the rows that a filter hides. Raise an event through its
/// `on_` member (`dw_form.on_ue_save()`), so that the window's scripts run too.
class u_cm_dw : public DataWindow {
public:
    /// What `w_cm_query` and `w_cm_sort` close with when the clerk gives up. They and `w_cm_col_select` are
    /// opened with a `u_cm_dw*`.
    static inline const QString dialog_cancelled = "!";

    u_cm_dw();
    explicit u_cm_dw(const QString& data_object);
    ~u_cm_dw() override;

    // The object as it was when `uf_initcolumninfo` last ran

    /// The visible columns, in the order of their definition.
    std::vector<st_cm_dw_colinfo> istr_colinfo;
    /// What a query adds its conditions to; a window may narrow it.
    QString is_sqlselect;
    QString is_first_edit_col;
    QString is_last_edit_col;

    /// Runs at construction. Call it again after giving the control another object. Answers the column count.
    int uf_initcolumninfo();
    /// Gives each drop-down the shared list of its name, where there is one.
    void uf_childsharedata();
    Window* uf_getwindow() const { return window(); }

    // Switches, all off at first

    /// Whether `ue_presave` fills `row_id` and the audit columns.
    void uf_setautosetrowidvalue(bool on) { ib_autosetrowidvalue = on; }
    bool uf_getautosetrowidvalue() const { return ib_autosetrowidvalue; }
    /// In a grid: Ctrl and Shift clicks select rows.
    void uf_setmultilineselection(bool on) { ib_multilineselection = on; }
    bool uf_getmultilineselection() const { return ib_multilineselection; }
    /// In a grid, which switches it on: the current row is the selected one.
    void uf_setselectedcurrentrow(bool on) { ib_isselectedcurrentrow = on; }
    bool uf_getselectedcurrentrow() const { return ib_isselectedcurrentrow; }
    /// In a grid: a click on a heading sorts by its column.
    void uf_setshowsortarrow(bool on) { ib_issortarrow = on; }
    bool uf_getshowsortarrow() const { return ib_issortarrow; }
    /// The input method follows the column.
    void uf_issetchinesemode(bool on) { ib_ischinesemode = on; }
    bool uf_getchinesemode() const { return ib_ischinesemode; }
    /// Switches that on, with these as the only columns that are typed in Chinese.
    void uf_addchinesemodecolumn(const QStringList& columns);
    /// Records whether the control shows one record at a time; a grid says no. Nothing reads it.
    void uf_setisform(bool form) { ib_isform = form; }
    /// The right-button menu that pastes a cell down its column; it brings multi-row selection with it.
    void uf_setpopmenu(bool on);

    // Protection

    void uf_setreadonly(bool read_only);
    /// Takes the columns out of the tab order and greys them, or puts both back as they were described.
    void uf_setdwprotect(bool protect);
    void uf_setcolprotect(const QString& column, bool protect);

    // Checking, saving and discarding

    /// The part of `ue_save` that may talk to the clerk: accepts the entry and raises `ue_check_value`.
    [[nodiscard]] bool accept_and_check();
    // Each of these tells of the first new or changed row that fails, and puts the caret on its cell.
    [[nodiscard]] int uf_check_null(const QString& column, const QString& label);
    /// The value must not be in the update table yet.
    [[nodiscard]] int uf_check_multi(const QString& column, const QString& label);
    /// A text must have exactly that many bytes. Only new rows are looked at.
    [[nodiscard]] int uf_check_length(const QString& column, const QString& label, int bytes);
    /// For checks of a window's own: shows the text, once no transaction is open, and puts the caret on the
    /// cell. A hidden row is brought into view by clearing the filter.
    void report_cell(const QString& text, Row row, const QString& column, Buffer buffer = Buffer::Primary);

    /// An entry that is still being typed does not count.
    bool uf_ismodified() const { return ModifiedCount() + DeletedCount() > 0; }
    /// Takes back every unsaved entry, change, insertion and deletion.
    void uf_restore();

    // Queries

    /// The rows that the clerk agreed to fetch in the last counted query. While it is positive, every
    /// retrieve shows its progress and can be cancelled.
    Row il_querycount = 0;

    /// Asks for conditions, counts, and retrieves if the clerk agrees.
    void uf_query();
    /// Counts the rows of the present SELECT and asks whether to go on. Answers `il_querycount`.
    Row uf_prequery();
    /// Adds an SQL condition to `is_sqlselect` or else to the present SELECT; `keep` makes the result the new
    /// `is_sqlselect`.
    void uf_addwhere(const QString& condition, bool from_designed = true, bool keep = false);

    // Order and looks

    /// As `SetSort` and `Sort`; the current record stays current and in view.
    void uf_sort(const QString& keys);
    /// Acts on a click: a heading sorts by its column, up and down in turn, and shows an arrow.
    void uf_showsortarrow(Row row, const QString& object);
    void uf_select_col();
    /// Opens `w_cm_dwcol_font`; one that is open already gets the event "wf_get_fontattrib" instead.
    void uf_setcolfont(const QString& object);
    /// Writes the rows, as they are shown, to a text file that the clerk names. The name offered is `name`,
    /// or else the title of the window.
    void uf_export_display_totext(const QString& name = {});

    // Finding

    /// Offers a drop-down's list in the find window. Answers the chosen data value; "" for none.
    QString pick_from_list(const QString& column) const;
    /// Lets the clerk search the current drop-down's list, and stores the choice in the cell.
    void uf_get_dddwvalues();
    /// Lays the button "cb_find" over a column's heading, or takes it away.
    void uf_createbutton(const QString& column, bool create = true);
    /// Shows the current row alone, or all rows again.
    void uf_keyfilter(bool current_only);

    /// The unit's average head count this year, from its count on 1 January and the movements in the rows
    /// (`swap_dt`, `emp_count`). Null if one of those is.
    Value uf_get_swap_empcount(const QString& unit_id) const;

    // Events

    /// Raised by `constructor`, with the columns described.
    virtual void ue_pre_constructor() {}
    /// Posted by `constructor`, so it follows the window's `open`: the place for one-time settings.
    virtual void ue_post_constructor();
    virtual void ue_preadd() {}
    virtual void ue_addrow();
    /// Deletes the current row, and moves to the first.
    virtual void ue_delrow();
    /// Hooks for descendants, which none uses: both answer 0.
    virtual long ue_retrieve() { return 0; }
    virtual long ue_findid(const QString& /*as_idvalue*/) { return 0; }
    /// Appends a copy of the current row.
    virtual void ue_pasterow();
    /// Accepts, checks, raises `ue_presave` and updates, keeping the update flags.
    [[nodiscard]] virtual int ue_save();
    /// Raises `ue_check_null`; windows add their own checks.
    [[nodiscard]] virtual int ue_check_value();
    [[nodiscard]] virtual int ue_check_null();
    /// Runs inside the save's transaction: a script that refuses tells why through
    /// `report_after_transaction`.
    [[nodiscard]] virtual int ue_presave();
    virtual void ue_sort();
    /// Only counts and asks.
    virtual void ue_query();
    /// 1 swallows the key.
    virtual int ue_keydown(Key, KeyFlags) { return 0; }
    /// A grid raises the first and posts the second when its current row changes.
    virtual void ue_prerowchanged() {}
    virtual void ue_postrowchanged() {}

    RIRI_EVENT(u_cm_dw, ue_pre_constructor);
    RIRI_EVENT(u_cm_dw, ue_post_constructor);
    RIRI_EVENT(u_cm_dw, ue_preadd);
    RIRI_EVENT(u_cm_dw, ue_addrow);
    RIRI_EVENT(u_cm_dw, ue_delrow);
    RIRI_EVENT(u_cm_dw, ue_retrieve);
    RIRI_EVENT(u_cm_dw, ue_findid);
    RIRI_EVENT(u_cm_dw, ue_pasterow);
    RIRI_CHECKED_EVENT(u_cm_dw, ue_save);
    RIRI_CHECKED_EVENT(u_cm_dw, ue_check_value);
    RIRI_CHECKED_EVENT(u_cm_dw, ue_check_null);
    RIRI_CHECKED_EVENT(u_cm_dw, ue_presave);
    RIRI_EVENT(u_cm_dw, ue_sort);
    RIRI_EVENT(u_cm_dw, ue_query);
    RIRI_EVENT(u_cm_dw, ue_keydown);
    RIRI_EVENT(u_cm_dw, ue_prerowchanged);
    RIRI_EVENT(u_cm_dw, ue_postrowchanged);

    void constructor() override;
    void destructor() override;
    int key(Key pressed, KeyFlags flags) override { return on_ue_keydown(pressed, flags); }
    void rbuttondown(Row row, const QString& object) override;
    void itemfocuschanged(Row row, const QString& column) override;
    int itemerror(Row row, const QString& column, const QString& data) override;
    int dberror(const DbError& error) override;
    int retrievestart() override;
    int retrieverow(Row row) override;
    void retrieveend(Row rowcount) override;

private:
    /// Makes that record current, clearing a filter that hides it. False if it is deleted or gone.
    bool show_record(RowId record);
    void close_progress();
    void mark_current_field();

    bool ib_autosetrowidvalue = false;
    bool ib_multilineselection = false;
    bool ib_isselectedcurrentrow = false;
    bool ib_issortarrow = false;
    bool ib_ischinesemode = false;
    bool ib_ispopmenu = false;
    bool ib_isform = true;
    QStringList is_col;
    QString is_old_column;
    QString is_ordercol;
    bool sorts_ascending_ = true;
    std::unique_ptr<m_cm_pop_copy_data> im_popmenu;

    struct Progress {
        Ref<Window> window;
        std::chrono::steady_clock::time_point next_pause;
    };
    /// There while a retrieve shows its progress.
    std::optional<Progress> progress_;
};

} // namespace riri
