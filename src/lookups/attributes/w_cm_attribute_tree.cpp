#include "base/shared_data/share_datastore.h"
#include "common/tree/company_caption.h"
#include "framework/dialogs/w_cm_response.h"
#include "lookups/attributes/u_cm_emp_attribute_treeview.h"
#include "runtime/ui/dialogs.h"

namespace riri {
namespace {

/// The n-th value has the n-th picture, and those after the sixth none.
const QStringList value_pictures = {"organisation", "mark", "mark", "mark", "mark", "mark"};
constexpr int root_level = 1;

} // namespace

/// Offers the values of the shared code list whose name it is opened with, under the company, and closes
/// with the name of the chosen value, or with "" for none. Opening it reads the list again for every window
/// that shares it. When it is cancelled, `message` still holds the list's name.
class w_cm_attribute_tree : public w_cm_response {
public:
    w_cm_attribute_tree() : w_cm_response("值选择", {1321, 1828}) {
        pb_ok.Move(462, 1568);
        pb_cancel.Move(905, 1568);
        pb_ok.SetTabOrder(20);
        tv_1.SetPictures(value_pictures);
        tv_1.on_itempopulate.extend(this, &w_cm_attribute_tree::tv_1_itempopulate);
    }

    void ue_ok() override {
        const std::optional<TreeViewItem> item = tv_1.GetItem(tv_1.FindItem(TreeNavigation::Current));
        CloseWithReturn(item && item->Level > root_level ? item->Label : QString());
    }
    void ue_cancel() override { Close(); }

protected:
    void open() override {
        w_cm_response::open();
        const QString list = message.text;
        const DataStore* values = gu_share_datastore->uf_find_datastore(list);
        const Row count = gu_share_datastore->uf_retrieve_count(list);
        if (count == 0) {
            MessageBox("注意!", "此树中的值在cd_emp_lov表中还没维护!");
            return;
        }
        const TreeHandle root = tv_1.InsertItemLast(0, gf_cm_company_caption(), root_level);
        for (Row row = 1; row <= count; ++row) {
            const QString name = values->GetItem(row, "name").text();
            tv_1.InsertItemLast(root, {.Label = name,
                                       .Data = name,
                                       .PictureIndex = static_cast<int>(row),
                                       .SelectedPictureIndex = static_cast<int>(row),
                                       .Children = true});
        }
        tv_1.ExpandItem(root);
        tv_1.SetFocus();
    }

    /// A value has nothing below it, which its first expansion shows.
    virtual void tv_1_itempopulate(TreeHandle handle) {
        std::optional<TreeViewItem> item = tv_1.GetItem(handle);
        if (!item || item->Level == root_level)
            return;
        item->Children = false;
        tv_1.SetItem(handle, *item);
    }

private:
    Placed<u_cm_emp_attribute_treeview> tv_1{this, "tv_1", {37, 32, 1230, 1464}};
};

RIRI_WINDOW(w_cm_attribute_tree);

} // namespace riri
