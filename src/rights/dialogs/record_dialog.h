#pragma once

#include "framework/datawindow/u_cm_dw.h"
#include "framework/dialogs/w_cm_response.h"

namespace riri {

/// A dialog that adds or changes one row, whose first column is its code, and stores that itself. However it
/// is closed, it leaves in `message` either the stored code, or no text and the number -1.
class RecordDialog : public w_cm_response {
public:
    void ue_cancel() override { Close(); }

protected:
    /// In a parameter text, asks for a new row.
    static inline const QString add_mode = "Add";

    /// `noun` is what the clerk calls the row.
    RecordDialog(const QString& noun, Size size, const QString& form_name, const QString& data_object);

    void close() override;

    void begin_adding();
    /// The code stays as it is, because other rows refer to it. False if there is no such row.
    bool begin_changing(std::vector<Value> key);
    bool is_changed();
    /// Closes the dialog if it succeeds.
    void store();
    /// Tells the clerk about the first value that cannot be stored.
    [[nodiscard]] virtual bool check_values() = 0;
    [[nodiscard]] virtual bool update() { return form.Update() == 1; }
    /// Shows the text and puts the caret in that column. Always false.
    bool refuse(const QString& text, const ColumnRef& column);

    Placed<u_cm_dw> form;

private:
    int form_dberror(const DbError& error);

    QString noun_;
    QString stored_code_;
};

} // namespace riri
