#pragma once
// The open-file, save-file, colour and font dialogs behind one object that
// keeps its settings from one use to the next: a caller sets only what it
// needs, and everything else stays as the last use left it.

#include <QString>
#include <QStringList>
#include <cstdint>

// The filter of a program picker: programs (executable files) first, then
// every file. The file dialog shows only executable files (and the folders
// to reach them) under "Programs".
inline const QString kProgramsFilter = QStringLiteral("Programs|*|All Files (*.*)|*.*");

class CommonDialog {
public:
    // Flags of the file dialogs. With OFN_OVERWRITEPROMPT, Save asks before
    // an existing file is replaced (a message box; No shows the dialog again).
    static constexpr int OFN_OVERWRITEPROMPT = 0x2;
    static constexpr int OFN_HIDEREADONLY = 0x4;
    static constexpr int OFN_ALLOWMULTISELECT = 0x200;
    static constexpr int OFN_PATHMUSTEXIST = 0x800;
    static constexpr int OFN_FILEMUSTEXIST = 0x1000;
    static constexpr int OFN_EXPLORER = 0x80000;
    // Flag of the font dialog: screen fonts only.
    static constexpr int CF_SCREENFONTS = 0x1;
    // The error a cancelled dialog reports when CancelError is on.
    static constexpr int kCancelError = 32755;

    QString InitDir;
    QString Filter;            // "Description|*.a;*.b|Description|*.c"
    int FilterIndex = 1;       // counted from 1
    QString DialogTitle;       // the file dialogs' title; the colour and font dialogs have their own
    QString FileName;          // full name; several files: folder, NUL, name, NUL, name ...
    QString FileTitle;         // the name alone
    int Flags = 0;
    bool CancelError = false;
    std::int32_t Color = 0;    // colour number
    QString FontName;
    double FontSize = 0;       // points, may have a fraction
    bool FontBold = false;
    bool FontItalic = false;

    // Each returns true when the user confirmed, false when cancelled. A
    // cancel with CancelError on also sets LastError to kCancelError.
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();
    bool ShowFont();
    int LastError = 0;

    // The files chosen by the last Open (one or several), as full paths.
    QStringList FileNames() const { return files_; }

    // "Description|*.a;*.b" pairs to Qt name filters ("*.*" matches every file).
    static QStringList ConvertFilter(const QString& filter);

private:
    bool showFile(bool save);
    bool cancelled();
    QStringList files_;
};

// The common dialog of the hidden dialog host, shared by the file-dialog class
// FilePicker, PickColor and the dialogs that drive it directly (page colours, the
// font and colour choices of the text-format, clock and marquee dialogs). It
// keeps whatever its last user set.
CommonDialog& CmnDlg();
