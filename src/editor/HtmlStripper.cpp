#include "editor/HtmlStripper.h"

#include "core/CommonDialog.h"
#include "core/LineBreaks.h"
#include "core/TextControl.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/ImportExport.h"

#include <QApplication>

namespace {

constexpr qsizetype kLineLength = 80;

// Whether the text holds the ASCII word at the position, letter case ignored.
bool holdsAt(const QString& text, qsizetype at, QLatin1String word)
{
    return at + word.size() <= text.size() && QStringView(text).mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

struct Entity {
    QLatin1String name;   // the text after "&", lower case
    QString output;
};

const Entity* entityAt(const QString& text, qsizetype at)
{
    // In this order: the first that matches wins. The short rows take only
    // their letters; the rest of such an entity's name follows as text.
    static const Entity table[] = {
        {QLatin1String("quot;"), QStringLiteral("\"")}, {QLatin1String("nbsp;"), QStringLiteral(" ")},
        {QLatin1String("lt;"), QStringLiteral("<")},    {QLatin1String("gt;"), QStringLiteral(">")},
        {QLatin1String("amp;"), QStringLiteral("&")},   {QLatin1String("ouml;"), QStringLiteral("o")},
        {QLatin1String("ntilde;"), QString(QChar(0x00F1))},
        {QLatin1String("ae"), QStringLiteral("ae")},    {QLatin1String("a"), QStringLiteral("a")},
        {QLatin1String("e"), QStringLiteral("e")},      {QLatin1String("o"), QStringLiteral("o")},
        {QLatin1String("u"), QStringLiteral("u")},      {QLatin1String("i"), QStringLiteral("i")},
        {QLatin1String("c"), QStringLiteral("c")},      {QLatin1String("y"), QStringLiteral("y")},
    };
    for (const Entity& entity : table)
        if (holdsAt(text, at, entity.name))
            return &entity;
    return nullptr;
}

} // namespace

QString StripHtml(const QString& text)
{
    QString out;
    out.reserve(text.size());
    QString buffer;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'<') {
            if (holdsAt(text, i + 1, QLatin1String("BR>")) || holdsAt(text, i + 1, QLatin1String("LI>"))
                || holdsAt(text, i + 1, QLatin1String("/H")) || holdsAt(text, i + 1, QLatin1String("/CENTER")))
                buffer += kCrLf;
            else if (holdsAt(text, i + 1, QLatin1String("HR")))
                buffer += kCrLf + QString(93, u'-') + kCrLf;
            else if (holdsAt(text, i + 1, QLatin1String("IMG")))
                buffer += QStringLiteral(" [IMAGE] ");
            // The rest of the tag, its attributes included, is dropped up to
            // its ">"; a "<" that no ">" follows takes the rest of the text.
            // (No step ever passes the ">", also in a "</H>".)
            const qsizetype close = text.indexOf(u'>', i + 1);
            i = close < 0 ? n : close;
        } else if (const qsizetype lineBreak = LineBreaks::LengthAt(text, i)) {
            buffer += u' ';   // a line break of any kind, one step
            i += lineBreak - 1;
        } else if (c != u'&') {
            buffer += c;
            // A character outside the basic plane is one step: its two halves stay on one line.
            if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
                buffer += text[++i];
        } else if (const Entity* entity = entityAt(text, i + 1)) {
            buffer += entity->output;
            i += entity->name.size();
        }
        if (buffer.size() == kLineLength) {
            out += buffer;
            out += kCrLf;
            buffer.clear();
        }
    }
    out += buffer;
    out += kCrLf;
    return out;
}

void RunHtmlStripper(DocumentWindow& form)
{
    Ui::MsgBox(QStringLiteral("This tool will strip the HTML code from your Web page and save your Web page text in a separate file."));
    CommonDialog& dialog = MainCommonDialog();
    dialog.FileName.clear();
    dialog.DialogTitle = QStringLiteral("Save Stripped File As...");
    dialog.Filter = QString::fromLatin1(kStrippedFileFilter);
    dialog.FilterIndex = 2;
    // An existing file is replaced only when the user says so.
    dialog.Flags = CommonDialog::OFN_OVERWRITEPROMPT;
    if (!dialog.ShowSave()) {
        form.textControl()->setFocus();
        return;
    }
    const QString path = dialog.FileName;
    // The text goes to a file of its own: a page open in a window (this one
    // above all) would lose its markup on disk while the window still shows it.
    if (DocumentWindowFor(path)) {
        Ui::MsgBox(QStringLiteral("Document is already open."));
        form.textControl()->setFocus();
        return;
    }
    WriteResult written;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A text kept as read holds its file's final line break, which a
        // document's text never holds otherwise: the page's text ends before it.
        QString text = form.textControl()->Text();
        if (form.Format().verbatim)
            text.chop(LineBreaks::LengthBefore(text, text.size()));
        written = WriteWholeFile(path, EncodeForDocument(StripHtml(text), form.Encoding()));
        QApplication::restoreOverrideCursor();
    }
    if (!written.ok()) {
        Ui::MsgBox(WriteErrorText(written), MbExclamation, QStringLiteral("Open Error"));
        form.textControl()->setFocus();
        return;
    }
    if (Ui::MsgBox(QStringLiteral("Current Active Document has been stripped of its HTML code.  Would you like to view the stripped file?"),
                   MbYesNo, QStringLiteral("HTML Stripper"))
        == MbYes)
        OpenDocumentFile(path);
    else
        form.textControl()->setFocus();
}
