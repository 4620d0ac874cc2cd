#include "base/errors/error_recorder.h"
#include "base/messages/wait_message.h"
#include "base/session/app_manager.h"
#include "base/shared_data/share_datastore.h"
#include "framework/rights/priv_manager.h"
#include "lookups/column_picker/u_cm_select_treeview.h"
#include "lookups/lists/shared_lists.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"
#include "setup/upgrade.h"
#include "shell/w_zkhm_mainframe.h"

namespace riri {

/// The application: it owns the managers and the connection, and opens the frame, which asks for the login.
class zk_riri : public Application {
protected:
    void open(const QString& /*commandline*/) override {
        gf_cm_openmessage("系统正在连接服务器，请稍候...");
        gu_app_manager = std::make_unique<u_cm_app_manager>();
        gu_app_manager->is_app_id = application_id;
        gu_app_manager->is_app_version = RIRI_VERSION;
        gu_priv_manager = std::make_unique<u_cm_priv_manager>();
        gu_priv_manager->is_app_id = application_id;
        gu_select_tree = std::make_unique<u_cm_select_treeview>();

        // It tells the user of a failure itself. An outdated client may go on working.
        if (gu_app_manager->uf_connect_database() == 1)
            if (const UpgradeResult upgraded =
                    upgrade_schema(sqlca, [] { gf_cm_openmessage("系统正在升级数据库，请稍候..."); });
                !upgraded)
                MessageBox("连接", "数据库升级失败!\r" + (upgraded.refusal.isEmpty()
                                                              ? "数据库服务器提示信息：\r" + sqlca.SQLErrText
                                                              : upgraded.refusal));
        gf_cd_add_datastore();
        gu_share_datastore->uf_add_datastore("dddw_cd_lov_emp_pro");

        Open<w_zkhm_mainframe>();
        gf_cm_closemessage();
        SetToolbarUserControl(false);
    }

    void close() override {
        gu_app_manager.reset();
        gu_priv_manager.reset();
        gu_share_datastore.reset();
        sqlca.disconnect();
    }

    void systemerror() override { gf_cm_record_error(); }

private:
    /// The key of its row in `sg_application`, and of its modules.
    static constexpr const char* application_id = "HM";
};

RIRI_APPLICATION(zk_riri);

} // namespace riri
