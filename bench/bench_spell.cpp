// Spell checking a 1 MB page of markup and English words with the engine
// loop of Tools > Spellcheck on Hunspell's en_US: every word the dictionary
// does not know is passed over as Ignore would, without a dialog.
// Target: over 200,000 words a second.

#include "BenchSupport.h"

#include "editor/HunspellDictionary.h"
#include "editor/SpellEngine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <random>

namespace {

// English words from the dictionary's own word list (their stems), so that
// the page has as many different words as real text does.
QStringList englishWords()
{
    QStringList words;
    for (const QString& folder : HunspellDictionary::SearchFolders()) {
        QFile file(QDir(folder).filePath(QStringLiteral("en_US.dic")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString word = QString::fromUtf8(lines[i].left(lines[i].indexOf('/') < 0 ? lines[i].size() : lines[i].indexOf('/')));
            if (word.size() >= 2 && word.size() <= 12 && word[0].isLower())
                words << word;
        }
        break;
    }
    return words;
}

// Paragraphs of words drawn with a skewed distribution (a few common words,
// a long tail), one in fifty misspelt, between tags, entities, comments and
// script blocks, in CR LF lines.
QString generatePage(const QStringList& vocabulary, qsizetype bytes, qsizetype* wordCount)
{
    std::mt19937 random(2002);
    const int distinct = static_cast<int>(qMin<qsizetype>(vocabulary.size(), 20000));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto pickWord = [&] {
        // Zipf-like: small indices far more often.
        const int index = static_cast<int>(std::pow(distinct, unit(random))) - 1;
        QString word = vocabulary[qBound(0, index, distinct - 1) * (vocabulary.size() / distinct)];
        if (random() % 50 == 0 && word.size() > 3)
            std::swap(word[1], word[2]);   // a typing slip
        return word;
    };
    QString page = QStringLiteral("<html>\r\n<head>\r\n<title>Spelling benchmark</title>\r\n"
                                  "<script language=\"JavaScript\">\r\nfunction go(x) { return x + 1; }\r\n</script>\r\n"
                                  "</head>\r\n<body>\r\n");
    page.reserve(bytes + 1024);
    qsizetype words = 0;
    while (page.size() < bytes) {
        page += QStringLiteral("<p class=\"text\">");
        for (int sentence = 0; sentence < 4; ++sentence) {
            const int length = 6 + static_cast<int>(random() % 10);
            for (int w = 0; w < length; ++w) {
                QString word = pickWord();
                if (w == 0)
                    word[0] = word[0].toUpper();
                page += word;
                ++words;
                if (w == 3 && random() % 4 == 0)
                    page += QStringLiteral(" <a href=\"pages/more.htm\" title=\"more\">") + pickWord() + QStringLiteral("</a>"), ++words;
                page += w + 1 < length ? QStringLiteral(" ") : QStringLiteral(".&nbsp; ");
            }
        }
        page += QStringLiteral("</p>\r\n");
        if (random() % 8 == 0)
            page += QStringLiteral("<!-- reviewed by the editor -->\r\n<img src=\"images/photo.gif\" alt=\"photo\" width=\"80\">\r\n");
    }
    page += QStringLiteral("</body>\r\n</html>");
    *wordCount = words;
    return page;
}

struct Pass {
    double ms = 0;
    qsizetype checked = 0;
    qsizetype reported = 0;
};

Pass checkPage(MarkupSpellEngine& engine, const QString& page)
{
    Pass pass;
    QElapsedTimer timer;
    timer.start();
    int code = engine.CheckText(page);
    while (code == SpellEngine::kMisspelled) {
        ++pass.reported;
        code = engine.NextWord();
    }
    pass.ms = Bench::Milliseconds(timer);
    pass.checked = engine.WordsChecked();
    return pass;
}

QString perSecond(qsizetype words, double ms)
{
    return QString::number(static_cast<qint64>(words / (ms / 1000.0)));
}

} // namespace

int main(int argc, char* argv[])
{
    Bench::Isolation isolation;
    QApplication app(argc, argv);

    QElapsedTimer timer;
    timer.start();
    auto dictionary = std::make_shared<HunspellDictionary>(QStringLiteral("en_US"));
    const double loadMs = Bench::Milliseconds(timer);
    if (!dictionary->IsLoaded()) {
        Bench::Print(QStringLiteral("bench_spell: ") + dictionary->ErrorText());
        return 1;
    }
    const QStringList vocabulary = englishWords();
    qsizetype generated = 0;
    const QString page = generatePage(vocabulary, 1024 * 1024, &generated);

    // The word scan alone.
    timer.restart();
    qsizetype scanned = 0;
    qsizetype position = 0;
    SpellWord word;
    while (NextSpellWord(page, position, word))
        ++scanned;
    const double scanMs = Bench::Milliseconds(timer);

    MarkupSpellEngine engine(dictionary, [](const SpellQuestion&) { return SpellDecision{SpellDecision::Ignore, {}}; });
    const Pass first = checkPage(engine, page);
    const Pass second = checkPage(engine, page);

    Bench::Print(QStringLiteral("bench_spell: page %1 characters, %2 words (%3 different words to draw from)")
                     .arg(page.size()).arg(generated).arg(qMin<qsizetype>(vocabulary.size(), 20000)));
    Bench::Print(QStringLiteral("  dictionary load (en_US):          %1 ms").arg(loadMs, 0, 'f', 1));
    Bench::Print(QStringLiteral("  word scan alone:                  %1 ms, %2 words/s").arg(scanMs, 0, 'f', 1).arg(perSecond(scanned, scanMs)));
    Bench::Print(QStringLiteral("  check, first pass:                %1 ms, %2 words checked, %3 reported, %4 words/s")
                     .arg(first.ms, 0, 'f', 1).arg(first.checked).arg(first.reported).arg(perSecond(first.checked, first.ms)));
    Bench::Print(QStringLiteral("  check, again (answers known):     %1 ms, %2 words/s")
                     .arg(second.ms, 0, 'f', 1).arg(perSecond(second.checked, second.ms)));
    Bench::Print(QStringLiteral("  target: over 200000 words/s on the first pass: %1")
                     .arg(first.checked / (first.ms / 1000.0) > 200000 ? QStringLiteral("met") : QStringLiteral("NOT met")));
    // Every word of the page checked, its slips among those reported.
    Bench::Require(scanned > 0 && first.checked >= generated * 9 / 10 && second.checked == first.checked,
                   QStringLiteral("%1 words checked of %2").arg(first.checked).arg(generated));
    Bench::Require(first.reported >= generated / 100, QStringLiteral("%1 words reported, about one in fifty is misspelt").arg(first.reported));
    return Bench::ExitCode();
}
