#pragma once
// What a file that a page links to is: one reading for Check Site, Check
// Links, the anchors a fragment names and Quick View.
//
// The name tells the kind when its extension is a known one: a page
// (".html", ".php"...), an SVG picture, a picture that is shown (".gif",
// ".jpg", ".jpeg", ".png", ".bmp", ".ico") or something else that is no page
// (a script, a style sheet, a text, a document, an archive, a film...), in
// any letter case. When it does not (no extension, or ".img", ".iso", ".mkv",
// ".bin"...), the file's first bytes do, as a browser sniffs a file of
// unknown type: HTML by the standard's signatures, a picture by its own.
// Only those first bytes are read to decide; a file is read whole only
// once it is a page whose links or anchors are wanted. An SVG picture whose
// IDs are wanted is read as it goes (SvgAnchorNames).
//
// Two rules of the checks go by the name alone, since they judge files that
// may not be there: a name ending in "gif", "jpg" or "jpeg" is a picture
// ("Missing Image"), one ending in "pdf", "zip" or "exe" a file that is
// looked for and never read. Nothing here needs a widget.

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

class SiteFiles;

enum class LinkedFileKind {
    Page,      // HTML: its links are followed, its NAME and ID values are anchors
    Svg,       // an SVG picture: its ID values are anchors, its links are not followed
    Picture,   // a GIF, JPEG, PNG, BMP or ICO picture: shown as a picture
    Other,     // anything else: looked for, never read
};

// How many first bytes tell a file's kind: the standard's resource header.
inline constexpr qsizetype kLinkedFileHeadBytes = 1445;

// The kind the name tells; nothing when it does not.
std::optional<LinkedFileKind> LinkedFileKindOfName(const QString& path);
// The kind the first bytes of a file tell: a page when, after blanks, they
// open as HTML does ("<!DOCTYPE HTML", "<HTML", "<HEAD", "<BODY", "<A", "<P",
// "<TITLE", "<SCRIPT", "<!--"... in any letter case, followed by a blank or
// ">"); a picture when they begin with a GIF ("GIF8"), JPEG (FF D8 FF), PNG,
// BMP ("BM") or ICO (00 00 01 00) signature; anything else otherwise.
LinkedFileKind LinkedFileKindOfBytes(QByteArrayView head);
// The kind of a file that is there: by its name, else by its first bytes.
// Nothing when the name does not tell and the file cannot be read.
std::optional<LinkedFileKind> LinkedFileKindOf(const QString& path, SiteFiles& files);

// The kinds of the files one analysis or one check meets, each read once.
class LinkedFileKinds {
public:
    explicit LinkedFileKinds(SiteFiles& files) : files_(files) {}
    std::optional<LinkedFileKind> KindOf(const QString& path);
    SiteFiles& Files() { return files_; }

private:
    SiteFiles& files_;
    QHash<QString, std::optional<LinkedFileKind>> kinds_;
};

// A name ending in "gif" or "jpg" (last three letters) or "jpeg" (last
// four), in any letter case: a picture the site manager shows, and the
// missing files that the checks call "Missing Image".
bool IsPictureName(const QString& name);
// A name whose extension tells a text that is no page: a script, a style
// sheet, a text or a data file (".js", ".css", ".txt", ".json", ".xml",
// ".log"...), in any letter case.
bool IsTextName(const QString& name);
// True when a file's first bytes are those of a text: a byte order mark, or
// none of the control bytes that the standard's sniffing calls binary data
// (0x00 to 0x08, 0x0B, 0x0E to 0x1A, 0x1C to 0x1F). An empty file is a text.
bool OpensAsText(QByteArrayView head);
// A name ending in "pdf", "zip" or "exe" (last three letters, any case): a
// file the checks look for and never read.
bool IsLookedForName(const QString& name);
