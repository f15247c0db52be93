#pragma once
// A running main window with its side bar for GUI tests, a fixture folder
// of pages, pictures and a style sheet, and the user's steps on the side
// bar's lists.

#include "MainWindowSession.h"
#include "GuiDriver.h"

#include "mainwindow/ControlDrag.h"
#include "mainwindow/ErrorPane.h"
#include "mainwindow/FileListPane.h"
#include "mainwindow/SideBar.h"

#include <QDir>
#include <QMimeData>
#include <QTabWidget>
#include <memory>

namespace SideBarFixture {

// A GIF picture of one colour, w by h pixels (codes kept at three bits by
// a clear code before every second pixel).
inline QByteArray Gif(int w, int h)
{
    QByteArray out("GIF89a");
    auto word = [&out](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    word(w);
    word(h);
    out.append(char(0x80)).append(char(0)).append(char(0));
    out.append("\xFF\x00\x00\x00\x00\xFF", 6);
    out.append(',');
    word(0);
    word(0);
    word(w);
    word(h);
    out.append(char(0)).append(char(2));
    QList<int> codes;
    for (int i = 0; i < w * h; i += 2) {
        codes << 4 << 0;
        if (i + 1 < w * h)
            codes << 0;
    }
    codes << 5;
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        data.append(char(bits & 0xFF));
    for (int i = 0; i < data.size(); i += 255) {
        const QByteArray chunk = data.mid(i, 255);
        out.append(char(chunk.size())).append(chunk);
    }
    out.append('\0').append(';');
    return out;
}

// The fixture: page.htm ("<p>Go</p>"), a.htm, main.css, x.jpeg, notes.txt,
// img/dot.gif (3 by 2), img/scan.bmp, sub/b.shtml.
inline QString MakeFolder(const QString& name)
{
    const QString root = TestEnvironment::current().newFolder(name);
    QDir(root).mkdir("img");
    QDir(root).mkdir("sub");
    writeBytes(root + "/page.htm", "<p>Go</p>\r\n");
    writeBytes(root + "/a.htm", "<p>A</p>\r\n");
    writeBytes(root + "/main.css", "p { color: red }\r\n");
    writeBytes(root + "/x.jpeg", Gif(5, 5));
    writeBytes(root + "/notes.txt", "notes\r\n");
    writeBytes(root + "/img/dot.gif", Gif(3, 2));
    writeBytes(root + "/img/scan.bmp", "BM");
    writeBytes(root + "/sub/b.shtml", "<p>B</p>\r\n");
    return root;
}

inline SideBar& Bar(MainWindow& window) { return *window.sideBar(); }
inline FileListPane& Files(MainWindow& window) { return window.sideBar()->FilePage(); }

inline int FileRow(MainWindow& window, const QString& name)
{
    const auto found = Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? -1 : Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName)->row(found.front());
}

// A click on the side bar's tab with the caption.
inline void ClickTab(MainWindow& window, const QString& caption)
{
    QTabBar* tabs = Gui::child<QTabWidget>(Bar(window), SideBar::PageTabs)->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
}

// Double-clicks a folder of the folder list (its entry is indented).
inline bool OpenFolder(MainWindow& window, const QString& name)
{
    DirListBox* dirs = Gui::child<DirListBox>(Files(window), FileListPane::FolderList);
    for (int row = 0; row < dirs->count(); ++row) {
        if (dirs->item(row)->text().trimmed() == name) {
            Gui::doubleClickRow(dirs, row);
            return true;
        }
    }
    return false;
}

inline void ClickFile(MainWindow& window, const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SideBarFileList* list = Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName);
    const int row = FileRow(window, name);
    QVERIFY2(row >= 0, qPrintable(name + " is not listed"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, Gui::rowPoint(list, row));
}

inline void DoubleClickFile(MainWindow& window, const QString& name)
{
    const int row = FileRow(window, name);
    QVERIFY2(row >= 0, qPrintable(name + " is not listed"));
    Gui::doubleClickRow(Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName), row);
}

inline void RightClickFile(MainWindow& window, const QString& name)
{
    SideBarFileList* list = Gui::child<SideBarFileList>(Files(window), SideBarFileList::ControlName);
    const int row = FileRow(window, name);
    QVERIFY2(row >= 0, qPrintable(name + " is not listed"));
    QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, Gui::rowPoint(list, row));
}

// A dragged control (by its name) released over a point of a widget.
inline bool Drop(QWidget* widget, QPoint point, const QString& source)
{
    std::unique_ptr<QMimeData> data(ControlDrag::MimeFor(source));
    return Gui::dropOn(widget, point, data.get());
}

} // namespace SideBarFixture
