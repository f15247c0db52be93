// The style library on a style sheet of 10,000 rules: reading every rule into
// the page's style collection, then writing one rule in the middle, into the
// text and into an open style-sheet document; reading the same rules as
// authors also write them (each selector grouped over two lines behind a
// comment holding braces); reading a page of 1,000 STYLE blocks and writing
// a rule of its last block; and reading a sheet of 40,000 rules each behind
// an unclosed "/*", and one selector behind 20,000 of them, which stay one
// pass.

#include "BenchSupport.h"

#include "core/TextControl.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "mainwindow/MainWindow.h"
#include "styles/StyleSheetText.h"
#include "styles/StyleRule.h"

#include <QApplication>

namespace {
// Reads the sheet into a new collection; returns the selectors and the time.
std::pair<QStringList, double> timedRead(const StyleSheet& sheet)
{
    // The timer starts only after the scope is made, so setting up the collection is not part of
    // the time returned.
    PageStylesScope scope;
    QElapsedTimer timer;
    timer.start();
    QStringList names = ReadStyleRules(sheet);
    return {names, Bench::Milliseconds(timer)};
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);
    // The returned window is held until main returns, so the documents opened below have a main
    // window throughout.
    const auto window = Bench::StartMainWindow(isolation, {{QStringLiteral("Miscellaneous/StartNewDoc"), QStringLiteral("0")},
                                                           {QStringLiteral("ColoredTags/ColorTags"), QStringLiteral("off")}});

    const int rules = 10000;
    // The declarations shared by every rule; %1 takes a font size from 8 to 17, so rule 13, for
    // example, gets 8 + 13 % 10 = 11pt.
    const QString body
        = QStringLiteral("\r\n{\r\n\tfont-family:Verdana;\r\n\tfont-size:%1pt;\r\n\tcolor:#336699;\r\n\tmargin:0;\r\n}\r\n");
    QString sheet;
    QString authored;
    for (int i = 0; i < rules; ++i) {
        sheet += QStringLiteral(".rule%1").arg(i) + body.arg(8 + i % 10);
        authored += QStringLiteral("/* .rule%1 { color:red } */\r\n.rule%1,\r\n.rule%1b").arg(i) + body.arg(8 + i % 10);
    }
    QString page = QStringLiteral("<html><head>\r\n");
    // 1000 blocks of 10 rules give the 10,000 names the check expects, the last being .block999-9.
    for (int block = 0; block < 1000; ++block) {
        page += QStringLiteral("<style type=\"text/css\">\r\n");
        for (int i = 0; i < 10; ++i)
            page += QStringLiteral(".block%1-%2").arg(block).arg(i) + body.arg(8 + i);
        page += QStringLiteral("</style>\r\n");
    }
    page += QStringLiteral("</head><body></body></html>");

    QString unclosed;
    for (int i = 0; i < 40000; ++i)
        unclosed += QStringLiteral("/*a{}");
    const QString openings = QStringLiteral("/* ").repeated(20000) + QStringLiteral("a{}");
    const auto [unclosedNames, unclosedMs] = timedRead(GetStyleSheet(unclosed, false));
    const auto [openingNames, openingsMs] = timedRead(GetStyleSheet(openings, false));
    const auto [authoredNames, authoredMs] = timedRead(GetStyleSheet(authored, false));
    // Only the page is read with true; its rules sit inside STYLE blocks, while the other three
    // inputs are bare sheets.
    const auto [pageNames, pageMs] = timedRead(GetStyleSheet(page, true));
    QElapsedTimer timer;
    timer.start();
    // The check below expects the rule's whole body replaced by the one declaration, with the
    // closing </style> and the rest of the page after it unchanged.
    const QString pageWritten
        = WriteStyleToText(page, QStringLiteral(".block999-9"), QStringLiteral("\tcolor:red;"), true, false);
    const double pageWriteMs = Bench::Milliseconds(timer);

    // The read below fills this collection, which PageStyles->Item and Count then use; it is
    // released only at the end of main.
    CreatePageStyles();
    timer.restart();
    const QStringList names = ReadStyleRules(GetStyleSheet(sheet, false));
    const double readMs = Bench::Milliseconds(timer);

    // With 10,000 rules the rule changed is .rule5000.
    const QString middle = QStringLiteral(".rule%1").arg(rules / 2);
    StyleRule* style = PageStyles->Item(middle);
    style->Color = QStringLiteral("red");
    // Rebuilds the rule's Definition after the colour change, so the declarations formatted next
    // carry color:red.
    style->GetStyleDefinition();
    const QString declarations = FormatStyleDefinition(style->Definition, 2);
    timer.restart();
    const QString written = WriteStyleToText(sheet, middle, declarations, false, false);
    const double textMs = Bench::Milliseconds(timer);

    DocumentWindow* form = NewBlankDocument();
    form->setCaption(isolation.Path() + QStringLiteral("/site.css"));
    form->textControl()->setText(sheet);
    form->textControl()->setSelStart(0);
    // Handles the events the new text posted before the write is timed, so they do not count in
    // documentMs.
    QApplication::processEvents();
    timer.restart();
    // Writes the same rule and declarations as the text write above, this time into the open
    // document; the text left in it must equal written.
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
    Bench::Print(QStringLiteral("  reading the rules grouped over two lines behind comments (%1 characters): %2 ms (%3 read)")
                     .arg(authored.size())
                     .arg(authoredMs, 0, 'f', 1)
                     .arg(authoredNames.size()));
    Bench::Print(QStringLiteral("  reading a page of 1000 STYLE blocks (%1 characters): %2 ms (%3 read); writing a rule of "
                                "its last block: %4 ms")
                     .arg(page.size())
                     .arg(pageMs, 0, 'f', 1)
                     .arg(pageNames.size())
                     .arg(pageWriteMs, 0, 'f', 1));
    Bench::Print(QStringLiteral("  reading %1 rules behind unclosed comments: %2 ms (%3 read)")
                     .arg(40000)
                     .arg(unclosedMs, 0, 'f', 1)
                     .arg(unclosedNames.size()));
    Bench::Print(QStringLiteral("  reading a selector behind 20000 unclosed comments: %1 ms (%2 read)")
                     .arg(openingsMs, 0, 'f', 1)
                     .arg(openingNames.size()));
    Bench::Require(unclosedNames.size() == 40000, QStringLiteral("the rules behind unclosed comments were not read"));
    Bench::Require(openingNames.size() == 1 && openingNames.front().size() == 60001,
                   QStringLiteral("the selector behind unclosed comments was not read whole"));
    Bench::Require(authoredNames.size() == rules && authoredNames.front() == QStringLiteral(".rule0, .rule0b"),
                   QStringLiteral("the grouped rules were not read by their whole selectors"));
    Bench::Require(pageNames.size() == 10000 && pageNames.back() == QStringLiteral(".block999-9")
                       && pageWritten != page
                       && pageWritten.endsWith(QStringLiteral(".block999-9\r\n{\r\n\tcolor:red;\r\n}\r\n</style>\r\n"
                                                              "</head><body></body></html>")),
                   QStringLiteral("the rules of every block were not read, or the last one not written"));
    Bench::Require(names.size() == rules && written != sheet, QStringLiteral("the rules were not read or the rule not written"));
    Bench::Require(same, QStringLiteral("the open document differs from the text written"));
    ReleasePageStyles();
    form->SetModified(false);
    return Bench::ExitCode();
}
