// The style library on a style sheet of 10,000 rules: reading every rule into
// the page's style collection, then writing one rule in the middle, into the
// text and into an open style-sheet document; and reading a sheet of 40,000
// rules each behind an unclosed "/*", which stays one pass.

#include "BenchSupport.h"

#include "core/TextControl.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/MainWindow.h"
#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")},
                                                           {QStringLiteral("ColoredTags/ColorTags"), QStringLiteral("off")}});

    const int rules = 10000;
    QString sheet;
    for (int i = 0; i < rules; ++i)
        sheet += QStringLiteral(".rule%1\r\n{\r\n\tfont-family:Verdana;\r\n\tfont-size:%2pt;\r\n\tcolor:#336699;\r\n\tmargin:0;\r\n}\r\n")
                     .arg(i)
                     .arg(8 + i % 10);

    QString unclosed;
    for (int i = 0; i < 40000; ++i)
        unclosed += QStringLiteral("/*a{}");
    CreatePageStyles();
    QElapsedTimer timer;
    timer.start();
    const qsizetype unclosedRead = ReadStyleRules(unclosed).size();
    const double unclosedMs = Bench::Milliseconds(timer);
    ReleasePageStyles();

    CreatePageStyles();
    timer.restart();
    const QStringList names = ReadStyleRules(GetStyleSheetText(QStringLiteral("/bench/site.css"), sheet));
    const double readMs = Bench::Milliseconds(timer);

    const QString middle = QStringLiteral(".rule%1").arg(rules / 2);
    StyleRule* style = PageStyles->Item(middle);
    style->Color = QStringLiteral("red");
    style->GetStyleDefinition();
    const QString declarations = FormatStyleDefinition(style->Definition, 2);
    timer.restart();
    const QString written = WriteStyleToText(sheet, middle, declarations, false, false);
    const double textMs = Bench::Milliseconds(timer);

    DocumentWindow* form = NewBlankDocument();
    form->setCaption(isolation.Path() + QStringLiteral("/site.css"));
    form->textControl()->setText(sheet);
    form->textControl()->setSelStart(0);
    QApplication::processEvents();
    timer.restart();
    WriteStyleToPage(middle, declarations, false, false);
    const double documentMs = Bench::Milliseconds(timer);
    const bool same = form->textControl()->Text() == written;

    Bench::Print(QStringLiteral("bench_styles on a style sheet of %1 rules (%2 characters):").arg(rules).arg(sheet.size()));
    Bench::Print(QStringLiteral("  reading every rule into the collection: %1 ms (%2 rules, %3 styles)")
                     .arg(readMs, 0, 'f', 1)
                     .arg(names.size())
                     .arg(PageStyles->Count()));
    Bench::Print(QStringLiteral("  writing the middle rule into the text: %1 ms").arg(textMs, 0, 'f', 1));
    Bench::Print(QStringLiteral("  writing the middle rule into the open document: %1 ms (%2)")
                     .arg(documentMs, 0, 'f', 1)
                     .arg(same ? QStringLiteral("same text") : QStringLiteral("TEXT DIFFERS")));
    Bench::Print(QStringLiteral("  reading %1 rules behind unclosed comments: %2 ms (%3 read)")
                     .arg(40000)
                     .arg(unclosedMs, 0, 'f', 1)
                     .arg(unclosedRead));
    Bench::Require(unclosedRead == 40000, QStringLiteral("the rules behind unclosed comments were not read"));
    Bench::Require(names.size() == rules && written != sheet, QStringLiteral("the rules were not read or the rule not written"));
    Bench::Require(same, QStringLiteral("the open document differs from the text written"));
    ReleasePageStyles();
    form->SetModified(false);
    return Bench::ExitCode();
}
