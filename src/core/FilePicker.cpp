/*
 * Fills the shared open-file dialog from either the object's own settings or a kind of file. After
 * a choice, it stores the full name, name and folder in the object and the folder in
 * shared.LastBrowseFolder.
 */
#include "core/FilePicker.h"

#include "core/CommonDialog.h"
#include "core/Preferences.h"
#include "core/SharedState.h"

namespace {
QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}
} // namespace

QString FilePicker::GetFileName(const QString& path)
{
    // With no "/", lastIndexOf gives -1, so the whole text is returned.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString FilePicker::GetPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // "/page.htm" has its slash at 0 and gives "".
    return slash < 0 ? QString() : path.left(slash);
}

QString FilePicker::FilterForKind(int kind) const
{
    switch (kind) {
    case WebPages:
        // Filters are "description|patterns" pairs; FilterIndex counts these pairs from 1.
        return QStringLiteral("All Files (*.*)|*.*|HTML files (*.html, *.htm)|*.html;*.htm|ASP Files (*.asp)|*.asp");
    case Images:
        return QStringLiteral("All Files (*.*)|*.*|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png"
                              "|GIF Files (*.gif)|*.gif|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg");
    case Media:
        return QStringLiteral("All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au|MIDI Files (*.mid)|*.mid"
                              "|Flash Files (*.swf)|*.swf|Video Files (*.avi, *.mov, *.mpeg, *.mpg)|*.avi;*.mov;*.mpeg;*.mpg");
    case Java:
        return QStringLiteral("All Files (*.*)|*.*|Java Class files (*.class)|*.class|Java Archive files (*.jar)|*.jar");
    case Text:
        return QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt");
    case Programs:
        return kProgramsFilter;
    case Sounds:
        return QStringLiteral("All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au|MIDI Files (*.mid)|*.mid");
    case Videos:
        return QStringLiteral("All Files (*.*)|*.*|Video Files (*.avi, *.mov, *.mpeg, *.mpg)|*.avi;*.mov;*.mpeg;*.mpg");
    case OwnFilter:
        return filter_;
    default:
        return QString();
    }
}

QString FilePicker::InitialFolderForKind(int kind) const
{
    switch (kind) {
    case Images: return prefs.ImageDirectory;
    case OwnFilter: return initDir_;
    default: return prefs.WorkingDirectory;
    }
}

void FilePicker::remember(const QString& fullName, const QString& name)
{
    pathAndFilename_ = fullName;
    filename_ = name;
    // A name without "/" keeps the previous folder. The folder in shared.LastBrowseFolder always
    // ends in "/", so an empty path_ gives "/".
    if (fullName.contains(u'/'))
        path_ = GetPath(fullName);
    shared.LastBrowseFolder = withTrailingSlash(path_);
}

QString FilePicker::BrowseForFile(int kind)
{
    CommonDialog& dialog = CmnDlg();
    // The dialog is shared and keeps what its last user set, so each field is set here and
    // FileName is cleared.
    dialog.CancelError = true;
    dialog.InitDir = InitialFolderForKind(kind);
    dialog.Filter = FilterForKind(kind);
    // The first specific file type rather than "All Files"; a filter with
    // one entry falls back to it. Programs come first in their filter.
    dialog.FilterIndex = kind == Programs ? 1 : 2;
    dialog.DialogTitle = dialogTitle_;
    dialog.FileName.clear();
    if (!dialog.ShowOpen())
        return QString();
    const QString chosen = dialog.FileName;
    // The name is cut from the full path here; Browse takes the dialog's FileTitle instead.
    remember(chosen, GetFileName(chosen));
    return chosen;
}

void FilePicker::Browse()
{
    CommonDialog& dialog = CmnDlg();
    dialog.InitDir = initDir_;
    dialog.Filter = filter_;
    dialog.FilterIndex = filterIndex_;
    dialog.CancelError = cancelError_;
    dialog.DialogTitle = dialogTitle_;
    // The object's last chosen name is offered again.
    dialog.FileName = filename_;
    if (!dialog.ShowOpen())
        return;
    remember(dialog.FileName, dialog.FileTitle);
}
