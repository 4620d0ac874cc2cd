#pragma once

#include "runtime/db/transaction.h"
#include "runtime/ui/frame.h"

namespace riri {

/// Who is logged in. Everything is empty before the first login.
struct SessionUser {
    QString is_user_id;
    QString is_user_name;
    /// Scrambled.
    QString is_user_password;
    /// The organisation number, padded to ten digits.
    QString is_org_id;
    int ii_org_mask_num = 0;
    /// The `row_id` and name of the user's unit.
    QString is_unit_id;
    QString is_unit_name;
    /// The same unit again, with its type.
    QString is_dept_id;
    QString is_dept_name;
    QString is_dept_class;

    bool operator==(const SessionUser&) const = default;
};

/// The session: it connects `sqlca`, knows the application and its user, and hands out record ids.
class u_cm_app_manager : public SessionUser {
public:
    /// What `uf_get_passwd` answers when it can read none. It never counts as a password.
    static inline const QString no_password = "-1";

    QString is_app_id;
    QString is_app_version;
    /// Empty until `uf_connect_database` has succeeded.
    QString is_app_name;
    /// The oldest client that the database admits.
    QString is_permit_version;
    Ref<Frame> iw_app_mdi;
    /// Whether a system error is also stored in `sc_error`.
    bool ib_log_enabled = true;

    /// 1, or -1 after a message. An outdated client gets -1 too, but stays connected.
    int uf_connect_database();
    /// Versions compare as text.
    bool uf_validate_version() const;

    /// The stored password of that user as it is typed, or `no_password`.
    QString uf_get_passwd(const QString& user_id) const;
    /// The check for every login and re-check.
    [[nodiscard]] bool accepts_password(const QString& user_id, const QString& typed) const;
    void uf_set_passwd(const QString& password);
    QString uf_get_current_passwd() const;

    /// Loads the name and unit of the user in `is_user_id`: 1, or 0 after a message, with nothing changed.
    [[nodiscard]] int uf_set_user_id();
    /// For a login to keep, and to put back if it fails.
    SessionUser user() const { return *this; }
    void restore_user(SessionUser user) { SessionUser::operator=(std::move(user)); }

    // A failed draw gives "", no ids or 0, and leaves the reason in `sqlca`.

    [[nodiscard]] QString uf_get_form_id(const QString& sequence) const;
    /// The ids for a whole save, at the cost of one.
    [[nodiscard]] IdBlock uf_get_form_ids(const QString& sequence, qsizetype count) const;
    [[nodiscard]] Decimal uf_get_seq_id(const QString& sequence) const;

    /// The workstation's date, without a time of day.
    DateTime uf_get_sysdate() const;
    void uf_set_log_status(bool enabled) { ib_log_enabled = enabled; }
};

/// Lives from the application's `open` to its `close`.
extern std::unique_ptr<u_cm_app_manager> gu_app_manager;

// DataWindow expressions can call these two as well.

QString gf_cm_get_username();
DateTime gf_cm_get_sysdate();

} // namespace riri
