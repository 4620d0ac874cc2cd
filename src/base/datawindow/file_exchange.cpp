/*
 * Saves a store's rows to a file the clerk names, reads a snapshot back, and writes ready-made
 * text. Both exports of rows look for data before they open the file dialog, so nobody names a
 * file for nothing. They then pass through `save`, which does the writing and tells the clerk how
 * it went. The text export reports only a failure.
 */
#include "base/datawindow/file_exchange.h"

#include "base/messages/messages.h"
#include "runtime/datawindow/datastore.h"
#include "runtime/os/files.h"
#include "runtime/value/gbk.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace riri {
namespace {

// Unscoped, so that its values convert to the plain int that the public functions return.
enum Outcome { failed = -1, cancelled = 0, done = 1, no_data = 2 };

// The extension is in capitals and without a dot, because `gf_cm_save_data` compares it with the
// upper-cased end of the path.
struct FileForm {
    const char* label;
    const char* extension;
    SaveAsType type;

    // Label and pattern are parted by a comma, as in "TEXT 文件 (*.TXT), *.TXT", so several filters
    // can be joined by commas into one list.
    QString filter() const { return QString("%1, *.%2").arg(label, extension); }
};

// Has a name of its own because it is also the default extension and the one form that the two PSR
// functions use.
constexpr FileForm snapshot{"PSR 文件 (*.PSR)", "PSR", SaveAsType::Snapshot};
constexpr std::array forms{
    snapshot,
    FileForm{"dBASE III 文件 (*.DBF)", "DBF", SaveAsType::DBase3},
    FileForm{"Excel 5 文件 (*.XLS)", "XLS", SaveAsType::Excel5},
    FileForm{"TEXT 文件 (*.TXT)", "TXT", SaveAsType::Text},
};

// A single row whose status is still New counts as no data. Two or more rows count whatever their
// status.
bool check_has_data(const DataStore& data) {
    const bool has_data =
        data.RowCount() > 1 || (data.RowCount() == 1 && data.GetItemStatus(1) != ItemStatus::New);
    if (!has_data)
        show_notice("无数据！");
    return has_data;
}

Outcome report_failed_export() {
    show_notice("导出数据出错！");
    return failed;
}

Outcome save(const DataStore& data, const QString& path, SaveAsType type, bool headings) {
    if (data.SaveAs(path, type, headings) != 1)
        return report_failed_export();
    MessageBox("信息提示", "导出数据成功！");
    return done;
}

// Asks only if the file exists; every answer but Ok refuses.
bool may_write(const QFileInfo& file) {
    return !file.exists() || MessageBox("导出", "文件“" + file.fileName() + "”已经存在，覆盖该文件吗？",
                                        Icon::Question, Buttons::OkCancel) == Answer::Ok;
}

} // namespace

int gf_cm_save_data(const DataStore& data, const QString& name) {
    if (!check_has_data(data))
        return no_data;
    QStringList filters;
    for (const FileForm& form : forms)
        filters << form.filter();
    // The dialog's own overwrite question is switched off because `may_write` asks it next;
    // otherwise the clerk would be asked twice.
    const auto path = GetFileSaveName({.title = "导出",
                                       .extension = snapshot.extension,
                                       .filter = filters.join(','),
                                       .suggestion = name,
                                       .confirm_overwrite = false});
    if (!path || !may_write(QFileInfo(*path)))
        return cancelled;
    // The end of the path decides the form, not the filter picked: "pay.xls" gives "XLS" and so
    // Excel5. An ending that is not in the list is reported as a failed export, and nothing is
    // written.
    const auto form = std::ranges::find(forms, path->right(3).toUpper(), &FileForm::extension);
    return form == forms.end() ? report_failed_export() : save(data, *path, form->type, true);
}

int gf_cm_save_psr(const DataStore& data) {
    if (!check_has_data(data))
        return no_data;
    const auto path = GetFileSaveName({"导出", snapshot.extension, snapshot.filter()});
    return path ? save(data, *path, snapshot.type, false) : cancelled;
}

int gf_cm_open_psr(DataStore& data) {
    const auto path = GetFileOpenName({"导入", snapshot.extension, snapshot.filter()});
    if (!path)
        return cancelled;
    // The rows reach only the store; the notice asks the clerk to save them.
    const bool opened = data.open_snapshot(*path) == 1;
    show_notice(opened ? "导入数据成功，请保存！" : "导入数据出错！");
    return opened ? done : failed;
}

void gf_cm_saveas_textfile(const QString& text, const QString& name) {
    const auto path = GetFileSaveName({"选择导出文件", "TXT", "Text Files (*.TXT),*.TXT", name});
    if (path && !write_file(*path, gbk::encode(text)))
        report_failed_export();
}

// For example, "工资 表", "2024/05" and "05" give "工资表_2024-05": the blank goes, the slash becomes
// "-", and "05" is dropped because "2024-05" holds it.
QString export_file_name(const QStringList& parts) {
    // Blanks that space out a title's characters are left out with the others.
    static const QRegularExpression blanks(R"(\s+)");
    static const QRegularExpression unfit(R"([\\/:*?"<>|\x00-\x1f]+)");
    QStringList kept;
    for (QString part : parts) {
        // Blanks go first, so that "a / b" becomes "a-b". Tabs and line breaks count as blanks
        // here and leave no "-".
        part = part.remove(blanks).replace(unfit, "-");
        // Ends with an empty part if there was nothing but dashes, and the check below then skips
        // it.
        while (part.startsWith('-') || part.endsWith('-'))
            part = part.startsWith('-') ? part.sliced(1) : part.chopped(1);
        // Looks only backwards: "05" followed by "2024-05" keeps both.
        const auto holds = [&](const QString& earlier) { return earlier.contains(part); };
        if (!part.isEmpty() && std::ranges::none_of(kept, holds))
            kept << part;
    }
    return kept.join('_');
}

} // namespace riri
