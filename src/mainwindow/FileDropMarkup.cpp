/*
 * Turns a list of dropped or double-clicked file names into markup to insert in a document. Each
 * name is sorted by its ending into a page, an image, a style sheet or nothing. Its path is the
 * relative folder plus the name, written through QuotedAttributeValue, and the pieces are
 * concatenated in list order. FileDropInsertion also tells how far back from the end of the text
 * the caret should go for an empty page link.
 */
#include "mainwindow/FileDropMarkup.h"

#include "core/Insertion.h"

DroppedFileKind KindOfDroppedFile(const QString& name)
{
    // Only the last four characters count, so "page.HTML" and "x.htm" are pages. A name shorter
    // than four characters gets the whole name, which matches none of the endings.
    const QString ending = name.right(4).toLower();
    if (ending == QLatin1String(".htm") || ending == QLatin1String("html"))
        return DroppedFileKind::Page;
    if (ending == QLatin1String(".gif") || ending == QLatin1String(".jpg"))
        return DroppedFileKind::Image;
    if (ending == QLatin1String(".css"))
        return DroppedFileKind::StyleSheet;
    return DroppedFileKind::None;
}

QString LinkPathValue(const QString& relativeFolder, const QString& name)
{
    return QuotedAttributeValue(u"href", relativeFolder + name);
}

QString ImageTagMarkup(const QString& path, const QSize& size)
{
    QString tag = QStringLiteral("<IMG SRC=\"") + path + u'"';
    // An empty size (unmeasured or unreadable picture) writes just SRC.
    if (!size.isEmpty())
        tag += QStringLiteral(" WIDTH=\"%1\" HEIGHT=\"%2\"").arg(size.width()).arg(size.height());
    return ApplyTagCase(tag + u'>');
}

DropInsertion FileDropInsertion(const QList<DroppedFile>& files, const QString& relativeFolder,
                                const QString& selectedText)
{
    DropInsertion insertion;
    bool textUsed = false;
    for (const DroppedFile& file : files) {
        const DroppedFileKind kind = KindOfDroppedFile(file.name);
        if (kind == DroppedFileKind::None)
            continue;
        const QString path = LinkPathValue(relativeFolder, file.name);
        // Reset for every recognised file, so only the last piece decides caretBack; a later image
        // or style sheet clears a caret position set by an earlier empty link.
        insertion.caretBack = 0;
        switch (kind) {
        case DroppedFileKind::Page: {
            const QString end = ApplyTagCase(QStringLiteral("</A>"));
            insertion.text += ApplyTagCase(QStringLiteral("<A HREF=\"") + path + QStringLiteral("\">"));
            // textUsed is set by every recognised piece, so the selection goes into a page link
            // only when that link is the first piece. With files [a.htm] and selection "Home" the
            // text is <A HREF="a.htm">Home</A> and caretBack is 0. With no selection, caretBack
            // becomes the length of the closing tag, which is 4 for "</A>".
            if (!textUsed && !selectedText.isEmpty()) {
                insertion.text += selectedText;
            } else {
                insertion.caretBack = end.size();
            }
            textUsed = true;
            insertion.text += end;
            break;
        }
        case DroppedFileKind::Image:
            insertion.text += ImageTagMarkup(path, file.size);
            textUsed = true;
            break;
        case DroppedFileKind::StyleSheet:
            // The style-sheet link is written as it stands, without ApplyTagCase.
            insertion.text += QStringLiteral("<link rel=\"StyleSheet\" href=\"") + path + QStringLiteral("\">");
            textUsed = true;
            break;
        case DroppedFileKind::None:
            break;
        }
    }
    return insertion;
}
