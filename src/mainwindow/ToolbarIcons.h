#pragma once
// The pictures of the program and of its toolbar buttons, drawn at run time.

#include <QColor>
#include <QIcon>
#include <QString>

// The program's icon: an angle-bracket tag on a page.
QIcon ProgramIcon();

namespace ToolbarIcons {

inline constexpr int kSize = 20;

// Letters in the middle of the button.
QIcon Letters(const QString& text, const QColor& color = Qt::black, bool bold = true, bool italic = false,
              bool underline = false);
// Lines of text aligned left, centred, right or justified; with an indent, an arrow before them.
QIcon TextLines(Qt::Alignment alignment, int indent = 0);
QIcon Grid(int columns, int rows, const QColor& color);
QIcon ListLines(bool numbered);
QIcon Magnifier();
QIcon Swatches();
QIcon HorizontalRule();
QIcon FramesLayout();
QIcon FormFields();
QIcon Star();

} // namespace ToolbarIcons
