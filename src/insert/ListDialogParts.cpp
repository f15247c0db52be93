#include "insert/ListDialogParts.h"

#include "core/AppHost.h"
#include "core/RichTextBox.h"
#include "core/TextPositions.h"
#include "core/WidgetBuilders.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QPlainTextEdit* ListDialogParts::MultiLineBox(QWidget* parent, const QString& name, const QString& toolTip)
{
    auto* box = WidgetBuilders::named(new QPlainTextEdit(parent), name, toolTip);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return box;
}

QString ListDialogParts::TextOf(const QPlainTextEdit* box)
{
    // The raw text keeps what plain-text conversion would change (no-break spaces).
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return TextPositions::NormalizeLineBreaks(text);
}

void ListDialogParts::SetText(QPlainTextEdit* box, const QString& text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box->setPlainText(plain);
}

QString ListDialogParts::SelectedText()
{
    const RichTextBox* box = Host().ActiveTextBox();
    return box ? box->SelText() : QString();
}

void ListDialogParts::ReplaceSelection(const QString& list)
{
    if (RichTextBox* box = Host().ActiveTextBox())
        box->setSelText(list);
}
