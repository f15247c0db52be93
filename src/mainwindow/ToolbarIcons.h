#pragma once
// The pictures of the program and of its toolbar buttons.
//
// A button shows the icon of the desktop's icon theme for its action, with
// Breeze as the fallback theme; where neither has one, a picture of our own,
// drawn at run time. Every button picture is drawn grey and faint while the
// button is disabled.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

// The program's icon: an angle-bracket tag on a page.
QIcon ProgramIcon();

namespace ToolbarIcons {

inline constexpr int kSize = 22;

// Icon themes are looked for in the icon folders of the XDG data folders
// (and ~/.icons) as well as where Qt looks; the desktop's own theme comes
// first ("hicolor" where no desktop names one) and Breeze is the fallback.
// Safe to call more than once.
void SetUpIconTheme();
inline const QString kFallbackTheme = QStringLiteral("breeze");

// The first of the names that the icon themes have, else the drawn picture;
// with a badge, a small number in the bottom-right corner (the two browsers).
QIcon ThemeIcon(const QStringList& names, QIcon (*drawn)(), const QString& badge = QString());
// The name of the theme icon ThemeIcon would take, or empty.
QString ThemeIconName(const QStringList& names);

// A picture in its disabled form: grey and faint.
QImage Greyed(const QImage& image);

// Our own pictures, for actions the themes have no icon for.
QIcon Glyph(const QString& text, const QColor& color = Qt::black, bool bold = true, bool italic = false,
            bool underline = false);   // one letter or symbol in the middle
QIcon TextLines(Qt::Alignment alignment, int indent = 0);
QIcon Grid(int columns, int rows, const QColor& color);
QIcon ListLines(bool numbered);
QIcon Magnifier();
QIcon Swatches();
QIcon HorizontalRule();
QIcon FramesLayout();
QIcon FormFields();
QIcon Star();
QIcon Page();
QIcon Folder();
QIcon Disk();
QIcon Printer();
QIcon Scissors();
QIcon TwoPages();
QIcon Clipboard();
QIcon ReturnArrow();
QIcon Bubble();
QIcon PageProperties();
QIcon Chain();
QIcon Picture();
QIcon Anchor();
QIcon Globe();
QIcon CodeBrackets();
QIcon Tick();
QIcon SpellingTick();
QIcon UploadArrow();

} // namespace ToolbarIcons
