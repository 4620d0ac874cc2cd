#pragma once

#include <QString>

namespace riri {

/// What `u_cm_dw` needs of `w_cm_queryprogress`, which inherits this beside its window ancestor. The control
/// opens it with the expected number of rows, lets input through while rows arrive, and closes it.
class RetrieveProgress {
public:
    /// Stops the retrieve at the next row, as closing the window does.
    bool ib_cancel = false;

    /// Shows the number of the row just fetched. It is called for every row.
    virtual void wf_setstatus(const QString& status) = 0;

protected:
    ~RetrieveProgress() = default;
};

} // namespace riri
