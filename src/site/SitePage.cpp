#include "site/SitePage.h"

#include "core/HtmlTokenizer.h"
#include "core/LargeBlocks.h"
#include "core/TextCodec.h"

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

// Where the values of a page stand: every NAME and ID value (anchors), and
// the values of each kind, as the tokenizer reads the page's tags.
struct Reading {
    QList<PageValue> values[5];
    std::optional<PageValue> base;
    // A page may hold millions: a list of the program's own blocks, which
    // grows in large pages.
    std::vector<std::pair<qsizetype, qsizetype>> anchors;
};

// The address of a tag: its HREF, or else the XLINK:HREF that SVG writes.
const HtmlAttribute* AddressOfTag(const HtmlTokenizer& tokenizer, const HtmlToken& token)
{
    if (const HtmlAttribute* href = tokenizer.Find(token, "href"_L1))
        return href;
    return tokenizer.Find(token, "xlink:href"_L1);
}

// How many tokens are read between two askings of the pause.
constexpr int kTokensBetweenPauses = 1024;

HtmlReading sitePageReading = HtmlReading::FollowingElements;

void ReadPage(QStringView text, bool utf8, Reading& reading, bool anchorsOnly, AnchorAttributes anchorAttributes,
              const ReadingPause& pause)
{
    const bool names = anchorAttributes == AnchorAttributes::NameAndId;
    HtmlTokenizer tokenizer(text, sitePageReading);
    HtmlToken token;
    auto value = [&](qsizetype start, qsizetype end, HtmlReferencePlace place) {
        PageValue v;
        v.start = start;
        v.end = end;
        v.written = text.sliced(start, end - start).toString();
        v.text = HtmlTextOf(DecodePageValue(v.written, utf8), place);
        return v;
    };
    auto attribute = [&](const HtmlAttribute& a) { return value(a.valueStart, a.valueEnd, HtmlReferencePlace::Attribute); };
    auto add = [&](PageValueKind kind, const HtmlAttribute* a) {
        if (a && a->HasValue())
            reading.values[static_cast<int>(kind)].push_back(attribute(*a));
    };
    for (int tokens = 0; tokenizer.Next(token);) {
        if (++tokens == kTokensBetweenPauses) {
            tokens = 0;
            if (pause && pause())
                return;
        }
        if (token.kind == HtmlToken::Kind::ElementText) {
            if (!anchorsOnly && tokenizer.Is(token, "title"_L1))
                reading.values[int(PageValueKind::Title)].push_back(value(token.start, token.end, HtmlReferencePlace::Text));
            continue;
        }
        if (token.kind != HtmlToken::Kind::StartTag)
            continue;
        for (const HtmlAttribute& a : token.attributes) {
            const QStringView name = tokenizer.NameOf(a);
            if (a.HasValue() && ((names && HtmlNameIs(name, "name"_L1)) || HtmlNameIs(name, "id"_L1)))
                reading.anchors.push_back({a.valueStart, a.valueEnd});
        }
        if (anchorsOnly)
            continue;
        // FRAME, IFRAME, SCRIPT, IMG, IMAGE and BASE are HTML's: inside SVG
        // or MathML a tag of such a name is an element of that language,
        // which has no SRC (SVG's SCRIPT and IMAGE name their file by HREF,
        // as its other tags do).
        const bool html = token.space == HtmlSpace::Html;
        const bool base = html && tokenizer.Is(token, "base"_L1);
        if (html && (tokenizer.Is(token, "frame"_L1) || tokenizer.Is(token, "iframe"_L1)))
            add(PageValueKind::Frame, tokenizer.Find(token, "src"_L1));
        if (html && tokenizer.Is(token, "script"_L1))
            add(PageValueKind::Link, tokenizer.Find(token, "src"_L1));
        else if (!base)
            add(PageValueKind::Link, AddressOfTag(tokenizer, token));
        add(PageValueKind::Background, tokenizer.Find(token, "background"_L1));
        if (html && (tokenizer.Is(token, "img"_L1) || tokenizer.Is(token, "image"_L1)))
            add(PageValueKind::Image, tokenizer.Find(token, "src"_L1));
        if (base && !reading.base) {
            const HtmlAttribute* href = tokenizer.Find(token, "href"_L1);
            if (href && href->HasValue())
                reading.base = attribute(*href);
        }
    }
}

// A page's file as its tags are read: its bytes (a UTF-16 page's as UTF-8,
// ScannableBytes), one character a byte, and whether they are UTF-8; made a
// piece at a time with the pause asked after each. Nothing when it said stop.
struct ScannedText {
    QString text;
    bool utf8 = true;
};
std::optional<ScannedText> ScannedTextOf(const QByteArray& file, const ReadingPause& pause)
{
    bool stopped = false;
    const QByteArray bytes = ScannableBytesInPieces(file, kReadPieceBytes, pause, &stopped);
    if (stopped)
        return std::nullopt;
    ScannedText scanned;
    scanned.utf8 = IsValidUtf8InPieces(bytes, kReadPieceBytes, pause, &stopped);
    if (stopped)
        return std::nullopt;
    scanned.text.reserve(bytes.size());
    // A page of hundreds of megabytes is made and let go in large pages.
    if (size_t(bytes.size()) * sizeof(QChar) >= kLargeBlock)
        AdviseLargeBlock(scanned.text.data(), size_t(scanned.text.capacity()) * sizeof(QChar));
    for (qsizetype at = 0; at < bytes.size(); at += kReadPieceBytes) {
        if (at > 0 && pause && pause())
            return std::nullopt;
        scanned.text += QLatin1StringView(QByteArrayView(bytes).sliced(at, std::min(kReadPieceBytes, bytes.size() - at)));
    }
    return scanned;
}

// How many anchors are named between two askings of the pause: a page of
// millions of them takes seconds to name.
constexpr int kAnchorsBetweenPauses = 1024;

// Hands the name (AnchorKey) of each NAME and ID value written at the places
// given to keep, in text order, asking the pause as it goes: false when it
// said stop, or keep did (the values after it not named).
template <class Keep>
bool NameAnchors(QStringView text, bool utf8, const std::vector<std::pair<qsizetype, qsizetype>>& where,
                 const ReadingPause& pause, Keep&& keep)
{
    int sincePause = 0;
    for (const auto& [start, end] : where) {
        if (++sincePause == kAnchorsBetweenPauses) {
            sincePause = 0;
            if (pause && pause())
                return false;
        }
        if (!keep(AnchorKey(HtmlTextOf(DecodePageValue(text.sliced(start, end - start).toString(), utf8),
                                       HtmlReferencePlace::Attribute))))
            return false;
    }
    return true;
}

// A file's bytes read for their anchors: the text, and where the NAME and ID
// values (or the ID values alone) are written in it.
struct AnchorPlaces {
    ScannedText scanned;
    std::vector<std::pair<qsizetype, qsizetype>> where;
};
// The bytes are let go once they are converted, so that they are not held
// beside the anchors. Nothing when the pause said stop before the tags.
std::optional<AnchorPlaces> AnchorPlacesOf(QByteArray file, AnchorAttributes which, const ReadingPause& pause)
{
    std::optional<ScannedText> scanned = ScannedTextOf(file, pause);
    file = QByteArray();
    if (!scanned)
        return std::nullopt;
    Reading reading;
    ReadPage(scanned->text, scanned->utf8, reading, true, which, pause);
    return AnchorPlaces{std::move(*scanned), std::move(reading.anchors)};
}

} // namespace

void SetSitePageReading(HtmlReading reading)
{
    sitePageReading = reading;
}

QString UpperSameLength(const QString& text)
{
    QString upper(text.size(), Qt::Uninitialized);
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    char16_t* out = reinterpret_cast<char16_t*>(upper.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        if (c < 0x80)
            out[i] = (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
        else if (QChar::isSurrogate(c))
            out[i] = c;
        else {
            const char32_t u = QChar::toUpper(char32_t(c));
            out[i] = u <= 0xFFFF ? static_cast<char16_t>(u) : c;
        }
    }
    return upper;
}

QString AnchorKey(const QString& name)
{
    return UpperSameLength(name);
}

QString DecodePageValue(const QString& raw, bool utf8)
{
    const QByteArray bytes = raw.toLatin1();
    if (utf8) {
        // A value cut out of valid UTF-8 at ASCII delimiters is valid UTF-8.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            return Utf8ToText(QByteArrayView(bytes).sliced(3));
        return Utf8ToText(bytes);
    }
    return DecodeWindows1252(bytes);
}

QSet<QString> AnchorNamesOfBytes(const QByteArray& file, AnchorAttributes which, const ReadingPause& pause)
{
    QSet<QString> names;
    if (const std::optional<AnchorPlaces> places = AnchorPlacesOf(file, which, pause)) {
        // Room for them all at once: a set of millions grown as they come
        // would hold the program while it grows.
        names.reserve(qsizetype(places->where.size()));
        NameAnchors(places->scanned.text, places->scanned.utf8, places->where, pause, [&names](QString&& name) {
            names.insert(std::move(name));
            return true;
        });
    }
    return names;
}

AnchorNameSet AnchorNameSetOfBytes(QByteArray file, AnchorAttributes which, const ReadingPause& pause)
{
    AnchorNameSet names;
    if (const std::optional<AnchorPlaces> places = AnchorPlacesOf(std::move(file), which, pause))
        NameAnchors(places->scanned.text, places->scanned.utf8, places->where, pause,
                    [&names, &pause](const QString& name) { return names.Insert(name, pause); });
    return names;
}

void SitePage::SetBytes(const QByteArray& file, const ReadingPause& pause)
{
    // A UTF-16 page is read as UTF-8: its markup is then one byte a character.
    std::optional<ScannedText> scanned = ScannedTextOf(file, pause);
    if (!scanned)
        scanned.emplace();
    utf8_ = scanned->utf8;
    text_ = std::move(scanned->text);
    readTags(pause);
}

void SitePage::readTags(const ReadingPause& pause)
{
    Reading reading;
    ReadPage(text_, utf8_, reading, false, AnchorAttributes::NameAndId, pause);
    for (int kind = 0; kind < 5; ++kind)
        values_[kind] = std::move(reading.values[kind]);
    base_ = std::move(reading.base);
    anchorValues_ = std::move(reading.anchors);
    anchors_.clear();
    anchorsWhole_ = false;
}

bool SitePage::Open(const QString& path, SiteFiles& files, const ReadingPause& pause)
{
    QByteArray bytes;
    switch (files.ReadInPieces(path, &bytes, pause)) {
    case FileReading::Unreadable:
        return false;
    case FileReading::Stopped:
        Clear();
        return true;
    case FileReading::Read:
        break;
    }
    std::optional<ScannedText> scanned = ScannedTextOf(bytes, pause);
    // The file's bytes are not kept while the tags are read.
    bytes = QByteArray();
    if (!scanned) {
        Clear();
        return true;
    }
    utf8_ = scanned->utf8;
    text_ = std::move(scanned->text);
    readTags(pause);
    return true;
}

void SitePage::Clear()
{
    SetBytes(QByteArray());
}

const QSet<QString>& SitePage::AnchorNames(const ReadingPause& pause) const
{
    if (!anchorsWhole_) {
        anchors_.clear();
        anchors_.reserve(qsizetype(anchorValues_.size()));
        anchorsWhole_ = NameAnchors(text_, utf8_, anchorValues_, pause, [this](QString&& name) {
            anchors_.insert(std::move(name));
            return true;
        });
    }
    return anchors_;
}
