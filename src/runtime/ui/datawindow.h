#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/ui/control.h"

namespace riri {

namespace dwview {
class View;
}

/// A DataStore on the screen: a grid, a form of the current row, or a report, in which the clerk types.
///
/// In its events, `object` is the name of what lies under the pointer, or `background`; `row` is 0 outside
/// the detail rows. Keys arrive through `Control::key` before the control acts on them.
///
/// A control placed in a form lies on it, at a place in the form's own units, and scrolls with the fields.
class DataWindow : public Control, public DataStore {
public:
    static inline const QString background = "datawindow";

    DataWindow();
    explicit DataWindow(const QString& data_object);
    ~DataWindow() override;

    /// The text of its title bar, which names what it holds. A control that holds rows for the scripts alone
    /// keeps one too, though nothing shows it.
    QString Title;

    /// On at first.
    void SetBorder(bool border);
    /// On at first; each bar shows only while it is needed.
    void SetScrollBars(bool allowed);
    /// Offers a grip with which the clerk keeps a grid's first columns in view while the others scroll.
    void SetHSplitScroll(bool offered);
    /// Marks the current row with a picture in a margin of its own; "" for none.
    void SetRowFocusIndicator(const QString& picture);
    void SetRedraw(bool on) override;

    /// Moves the view and the current row by a screenful, or a previewed page. Answers the new current row,
    /// or -1.
    Row ScrollNextPage();
    Row ScrollPriorPage();
    /// Does what the Tab key does: on to the next open cell, and after the last one to the next control.
    void tab_forward();
    /// Asks the system's input method for Chinese (as at first) or for the plain keyboard.
    void set_chinese_input(bool chinese);

    /// Prints the range and copies that the object's print settings ask for. Answers 1, or -1 if that failed.
    /// Without a printer it asks for the name of a PDF file, and answers 0 if the clerk gives none.
    [[nodiscard]] int Print();
    // While the print setting `preview` is on, the control shows one page at a time, and `scrollvertical`
    // tells of another. Without it there is one page.
    int page_count() const;
    int page_in_view() const;
    /// Also makes the page's first row the current one, and answers that.
    Row show_page(int page);

    /// The object's name, a TAB and the row; "" where there is none.
    QString GetObjectAtPointer() const;

    /// Before the current row and column change. A grid's heading is clicked when the button is let go.
    virtual void clicked(Row /*row*/, const QString& /*object*/) {}
    virtual void doubleclicked(Row /*row*/, const QString& /*object*/) {}
    virtual void rbuttondown(Row /*row*/, const QString& /*object*/) {}
    /// A button object was pressed and let go.
    virtual void buttonclicked(Row /*row*/, const QString& /*object*/) {}
    virtual void mousemove() {}
    virtual void lbuttonup() {}
    /// After every change that the clerk makes to the text being typed; `data` is the whole text.
    virtual void editchanged(Row /*row*/, const QString& /*column*/, const QString& /*data*/) {}
    virtual void scrollvertical() {}

    RIRI_EVENT(DataWindow, clicked);
    RIRI_EVENT(DataWindow, doubleclicked);
    RIRI_EVENT(DataWindow, rbuttondown);
    RIRI_EVENT(DataWindow, buttonclicked);
    RIRI_EVENT(DataWindow, mousemove);
    RIRI_EVENT(DataWindow, lbuttonup);
    RIRI_EVENT(DataWindow, editchanged);
    RIRI_EVENT(DataWindow, scrollvertical);
    RIRI_EVENT(DataStore, rowfocuschanged);
    RIRI_EVENT(DataStore, rowfocuschanging);
    RIRI_EVENT(DataStore, itemchanged);
    RIRI_EVENT(DataStore, itemerror);
    RIRI_EVENT(DataStore, itemfocuschanged);
    RIRI_EVENT(DataStore, retrievestart);
    RIRI_EVENT(DataStore, retrieverow);
    RIRI_EVENT(DataStore, retrieveend);
    RIRI_EVENT(DataStore, updatestart);
    RIRI_EVENT(DataStore, dberror);

    /// For the run time and the tests' driver.
    dwview::View& view() const;
    QStringList clipped_texts() const override;
    QStringList picture_names() const override;

private:
    void arrange(Control& child) override;

    void rows_changed() override;
    void definition_changed() override;
    void focus_changed() override;
    void entry_changed() override;
    void show_message(const QString& title, const QString& text) override;
    std::optional<PagePlace> page_of(Row row) const override;

    void raise_rowfocuschanged(Row currentrow) override;
    int raise_rowfocuschanging(Row currentrow, Row newrow) override;
    int raise_itemchanged(Row row, const QString& column, const QString& data) override;
    int raise_itemerror(Row row, const QString& column, const QString& data) override;
    void raise_itemfocuschanged(Row row, const QString& column) override;
    int raise_retrievestart() override;
    int raise_retrieverow(Row row) override;
    void raise_retrieveend(Row rowcount) override;
    int raise_updatestart() override;
    int raise_dberror(const DbError& error) override;
};

} // namespace riri
