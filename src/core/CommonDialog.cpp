/*
 * Runs the open, save, colour and font dialogs through the UI backend, translating between the
 * dialog object's public fields and the backend's request and result types. Both file dialogs go
 * through showFile, which converts the filter string and the 1-based filter index, asks its own
 * overwrite question in a loop, and writes back FileName, FileTitle, FilterIndex and the chosen
 * file list. Each dialog clears LastError first and runs inside a KeysBackToOpener scope. Every
 * cancel goes through cancelled, which sets LastError and returns false.
 */
#include "core/CommonDialog.h"

#include "core/KeysBackToOpener.h"
#include "core/Ui.h"
#include "core/UiBackend.h"

#include <QFileInfo>

QStringList CommonDialog::ConvertFilter(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    // Entries come in description and pattern pairs, and a trailing description without patterns
    // is dropped. Example: "Text (*.txt)|*.txt;*.log|All Files (*.*)|*.*" gives "Text (*.txt
    // *.log)" and "All Files (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (QString pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        // A description that shows its own patterns ("Text (*.txt)") loses
        // them: the dialog shows the patterns it filters by once.
        QString description = parts[i].trimmed();
        if (description.endsWith(u')')) {
            const qsizetype open = description.lastIndexOf(u'(');
            // A description that starts with "(" keeps its whole text.
            if (open > 0)
                description = description.left(open).trimmed();
        }
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
    }
    return result;
}

bool CommonDialog::cancelled()
{
    LastError = CancelError ? kCancelError : 0;
    return false;
}

bool CommonDialog::showFile(bool save)
{
    LastError = 0;
    FileDialogRequest request;
    request.mode = save ? FileDialogRequest::Save
                        : (Flags & OFN_ALLOWMULTISELECT) ? FileDialogRequest::OpenMany : FileDialogRequest::Open;
    request.title = DialogTitle.isEmpty() ? (save ? QStringLiteral("Save As") : QStringLiteral("Open")) : DialogTitle;
    request.initialFolder = InitDir;
    // A multi-file name from an earlier use is no starting name.
    request.fileName = FileName.contains(QChar(0)) ? QString() : FileName;
    request.filters = ConvertFilter(Filter);
    // Converts from 1-based to the backend's 0-based index; a value of 0 or less picks the first
    // filter.
    request.filterIndex = qMax(1, FilterIndex) - 1;

    // The question before an existing file is replaced is ours, so that it
    // reads the same everywhere; No goes back to the dialog.
    const bool askBeforeReplacing = save && (Flags & OFN_OVERWRITEPROMPT);
    // The backend asks only when the question is not ours, so the user is never asked twice.
    request.confirmOverwrite = !askBeforeReplacing;
    FileDialogResult result;
    for (;;) {
        {
            // The scope ends with the file dialog, before any message box is shown.
            const KeysBackToOpener keysBack(nullptr, Ui::DialogParent());
            result = Ui::Backend().FileDialog(request);
        }
        if (!result.accepted || result.files.isEmpty())
            return cancelled();
        const QString chosen = result.files.front();
        if (!askBeforeReplacing || !QFileInfo::exists(chosen))
            break;
        if (Ui::MsgBox(chosen + QStringLiteral(" already exists.\r\nDo you want to replace it?"), MbYesNo | MbExclamation,
                       request.title) == MbYes)
            break;
        // The dialog reopens on the file just refused and on the filter that was in use.
        request.fileName = chosen;
        request.filterIndex = result.filterIndex;
    }

    files_ = result.files;
    FilterIndex = result.filterIndex + 1;
    if (files_.size() == 1) {
        FileName = files_.front();
        FileTitle = QFileInfo(FileName).fileName();
    } else {
        // Several files are joined under the folder of the first one.
        QString joined = QFileInfo(files_.front()).absolutePath();
        for (const QString& file : files_)
            joined += QChar(0) + QFileInfo(file).fileName();
        FileName = joined;
        FileTitle.clear();
    }
    return true;
}

bool CommonDialog::ShowOpen() { return showFile(false); }
bool CommonDialog::ShowSave() { return showFile(true); }

bool CommonDialog::ShowColor()
{
    LastError = 0;
    const QColor initial(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
    const KeysBackToOpener keysBack(nullptr, Ui::DialogParent());
    const auto color = Ui::Backend().ColorDialog(initial, QStringLiteral("Color"));
    if (!color)
        return cancelled();
    Color = color->red() | (color->green() << 8) | (color->blue() << 16);
    return true;
}

bool CommonDialog::ShowFont()
{
    LastError = 0;
    QFont initial(FontName);
    // A size of 0 keeps the default size of the family's font.
    if (FontSize > 0)
        initial.setPointSizeF(FontSize);
    initial.setBold(FontBold);
    initial.setItalic(FontItalic);
    const KeysBackToOpener keysBack(nullptr, Ui::DialogParent());
    const auto font = Ui::Backend().FontDialog(initial, QStringLiteral("Font"));
    if (!font)
        return cancelled();
    FontName = font->family();
    FontSize = font->pointSizeF();
    FontBold = font->bold();
    FontItalic = font->italic();
    return true;
}

CommonDialog& CmnDlg()
{
    // Created on the first call; every caller gets this one object.
    static CommonDialog dialog;
    return dialog;
}
