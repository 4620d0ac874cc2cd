#pragma once

#include <QString>

#include <optional>

namespace riri {

enum class Icon { Information, Question, Exclamation, StopSign, None };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

/// Shows a message and waits for the answer; posted events wait too. `default_button` counts from 1.
Answer MessageBox(const QString& title, const QString& text, Icon icon = Icon::Information,
                  Buttons buttons = Buttons::Ok, int default_button = 1);
/// A question with Yes and No; true for Yes.
[[nodiscard]] bool confirm(const QString& title, const QString& text, Answer preset = Answer::Yes);

struct FileRequest {
    QString title;
    /// Added, without its dot, to a name typed or offered without one. A chosen filter's
    /// own extension comes first, and replaces this one in the name.
    QString extension;
    /// Pairs of label and pattern: "文本文件 (*.txt),*.txt,所有文件 (*.*),*.*".
    QString filter;
    /// The name or path to begin with.
    QString suggestion;
    bool confirm_overwrite = true;
};

/// The full path of the chosen file; nothing if the user cancelled.
std::optional<QString> GetFileOpenName(const FileRequest& request);
std::optional<QString> GetFileSaveName(const FileRequest& request);
/// The PDF file into which a document is printed instead of on paper; its name is offered.
std::optional<QString> GetPrintFileName(const QString& document_name);

} // namespace riri
