#pragma once
// How the link checks read an address found in a page: one reading for
// Check Links on one page (PageAnalysis) and Check Site on a whole site
// (SiteCheck), made as a browser reads the address.
//
// The page gives each value twice (SitePage): as written, which the rows
// and reports show, and as a browser holds it (character references
// decoded), which is read. An address is taken as a browser takes it: blanks
// and control characters at its ends cut, tabs and line breaks inside
// removed (AddressOf). An address that begins with a scheme ("name:") other
// than "file:", or with "//", names no file of the site: "mailto:", "ftp:",
// "http:" and "https:" ones are listed unverified, the others
// ("javascript:", "tel:", "data:"...) not at all. Any other address is a file
// path, read from the folder of the page, or of its BASE element, and from
// the site's folder when it begins with "/"; its query names no file; a
// folder ("/", "sub/", "./?p=2") stands for its index page; its fragment
// names an anchor, compared with the NAME and ID values of a target page (the
// ID values of an SVG file, read as XML as the file goes; its "svgView(...)"
// views, %XX escapes decoded, are its top) by AnchorKey; in a file of any other kind (LinkedFileKind) it is not
// checked. A link runs a CGI script when its name's extension is ".cgi" or
// ".pl" (CgiScriptOf). Nothing here needs a widget.

#include "site/AnchorNameSet.h"
#include "site/LinkedFileKind.h"
#include "site/SiteFiles.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class SitePage;
struct PageValue;

// An attribute's value as a browser reads it for an address: the blanks and
// control characters at both ends cut, and every tab and line break inside
// removed.
QString AddressOf(const QString& value);
// The file name a link's path asks for when no file has the name as
// written: its %XX escapes decoded as UTF-8 ("my%20page.htm" asks for
// "my page.htm").
QString LinkFileName(const QString& path);
// True when the anchors (AnchorKey of each) hold the fragment, as a browser
// holds it or with its %XX escapes decoded as UTF-8.
bool AnchorNamed(const QSet<QString>& anchors, const QString& fragment);
bool AnchorNamed(const AnchorNameSet& anchors, const QString& fragment);

// What an address names.
enum class AddressKind {
    File,     // a file on disk (or the page itself)
    Remote,   // an address on the web: listed, never fetched
    NoFile,   // a script to run, a telephone number, inline data...: nothing to check
};

// Where the links of one page are read from.
struct LinkBase {
    AddressKind kind = AddressKind::File;   // a BASE on the web makes every relative link remote
    QString pagePath;
    QString siteFolder;   // a link from the root ("/...") is read from here; ends in "/"
    QString folder;       // relative links are read from here; ends in "/"
    QString document;     // an address without a path names this file (the page itself, or its BASE's file)
};

// One address, read.
struct ReadLink {
    AddressKind kind = AddressKind::File;
    QString address;        // the value as written, decoded as its page is and read by AddressOf: what rows and reports show
    QString folder;         // File: the folder the file is read from, ending in "/"
    QString file;           // File: the path relative to it, without its query ("" or ending in "/": a folder)
    QString query;          // File: the query, from its "?" on ("" when none)
    bool noPath = false;    // File: no path at all (empty, a query or a fragment alone)
    bool samePage = false;  // File: no path, and no BASE naming another file: the page itself
    bool hasFragment = false;
    QString fragment;       // the name after the "#", as a browser holds it
};

// Where a read link leads on disk.
struct LinkedFile {
    QString path;                 // the file found, or the path as written when none is
    bool exists = false;
    bool asBrowserReads = false;  // found by LinkFileName, not by the name as written
    bool folderIndex = false;     // a folder named without its "/": its index.html
};

// Whether the anchor of a link with a fragment is there: in the page itself,
// or in the file it names (AnchorTargets::Named); an empty fragment is the
// top of a file that exists, and so is an SVG view of an SVG file.
// Unreadable: the target exists but cannot be read; TooLarge: it is a page
// larger than kLargestReadFile, which is not read. Stopped: the check was
// stopped while the target was read (ReadingPause), and nothing is known.
enum class AnchorState { Found, Missing, Unreadable, TooLarge, Stopped };

// What a fragment into a file is tested against, read once per analysis or
// check: of a page, its anchors; of an SVG file, all its IDs while they are
// few (kWholeSvgAnchorBytes), else those of the fragments the check asked
// for, a reading of the file answering every fragment asked of it by then.
struct FileAnchors {
    bool readable = true;       // false: the file is there but cannot be read
    bool tooLarge = false;      // not readable: a page larger than kLargestReadFile
    bool anyFragment = false;   // a file that is neither a page nor SVG (a PDF, a picture, a film): any fragment, once it is there
    bool svg = false;           // an SVG picture, whose "svgView(...)" fragments are views of the whole
    bool whole = true;          // names holds every anchor of the file; else those of asked that it names
    AnchorNameSet names;        // the anchors (AnchorKey) of a page's NAME and ID, of an SVG file's ID
    QSet<QString> asked;        // not whole: the names (AnchorKey) the readings of the file looked for
};

// How much memory the IDs of the SVG files a check reads may take before
// it holds, of a further file, only the IDs its fragments ask for: a file of
// a few thousand IDs is read once, however many fragments name it, and one
// of millions costs little more than the fragments asked of it.
inline constexpr qsizetype kWholeSvgAnchorBytes = 16 * 1024 * 1024;

class AnchorTargets {
public:
    // pause is asked while a file is read (an SVG file as it goes, a page's
    // tags) and while a page's anchors are named.
    explicit AnchorTargets(LinkedFileKinds& kinds, ReadingPause pause = {});
    // Notes a fragment that is going to be asked of a file, so that one
    // reading of the file answers every fragment noted before it.
    void Want(const QString& path, const QString& fragment);
    // The page whose rows are asked next, its links read from base. Its
    // fragments into other files (WantFragmentsOf) are noted only when a
    // file is met that one reading may not answer whole: an SVG file whose
    // IDs may take more memory than is left to hold them, or one read
    // before for other fragments. Then, before that file is read, so that
    // one reading answers the whole page. The page is held until the next.
    void BeginPage(const SitePage& page, const LinkBase& base);
    // Whether the file names the fragment, by its kind (LinkedFileKinds): a
    // page names the anchors of its NAME and ID values, an SVG file those of
    // its ID values, and its "svgView(...)" views; in any other file a
    // fragment names a place that is not checked (a PDF's "#page=3", a
    // film's "#t=10"), and the file is not read. An empty fragment names the
    // top of any file that can be read.
    AnchorState Named(const QString& path, const QString& fragment);
    // Whether the page itself (a link's without a path) names the fragment:
    // its anchors, named with the pause asked as they go; Stopped when it
    // said stop meanwhile.
    AnchorState NamedInPage(const SitePage& page, const QString& fragment);

private:
    // The file's anchors, able to answer the keys (AnchorKey) given, or
    // null when the reading was stopped.
    FileAnchors* anchorsOf(const QString& path, const QStringList& keys);
    // Reads the SVG file for the keys noted and given (not yet asked).
    bool readSvg(const QString& path, const QStringList& keys, FileAnchors* anchors);
    bool paused();

    LinkedFileKinds& kinds_;
    ReadingPause pause_;
    bool stopped_ = false;
    const SitePage* page_ = nullptr;   // the page of BeginPage
    LinkBase base_;
    bool pageNoted_ = false;           // its fragments are noted
    QHash<QString, FileAnchors> anchors_;
    QHash<QString, QSet<QString>> wanted_;   // by file: the keys noted and not yet looked for
    qsizetype wholeBytes_ = 0;               // the memory of the SVG files' IDs held whole
};

// How much of an SVG file that is not well-formed XML is read as a page is.
inline constexpr qsizetype kSvgPageReadingBytes = 8 * 1024 * 1024;
// The anchors of an SVG file (AnchorKey of each ID value), read as XML as
// the file goes (SiteFiles::Stream), so that a file of any length costs
// little more than the IDs held: all of them while they take no more than
// wholeBytes of memory (anchors->whole), else those in wanted. A file that
// is not well-formed XML is read as a page is, for its IDs: the whole of one
// up to kSvgPageReadingBytes; of a longer one, its first
// kSvgPageReadingBytes, and the IDs read as XML before the fault. pause is
// asked as the file is read.
enum class SvgReading { Read, Unreadable, Stopped };
struct SvgAnchors {
    AnchorNameSet names;
    bool whole = true;
};
SvgReading SvgAnchorNames(const QString& path, SiteFiles& files, const QSet<QString>& wanted, qsizetype wholeBytes,
                          const ReadingPause& pause, SvgAnchors* anchors);
// A fragment that names a view of a whole SVG picture: "svgView(...)".
bool IsSvgViewFragment(const QString& fragment);

// The BASE of a page: the first BASE element's HREF, read from the page's
// folder (or the site's); the page itself when it has none.
LinkBase BaseOf(const SitePage& page, const QString& pagePath, const QString& siteFolder);

// Reads a value found in a page.
ReadLink ReadAddress(const SitePage& page, const LinkBase& base, const PageValue& value);

// The file a read link names: as written (its query too) when such a file
// exists, else as a browser reads its name (LinkFileName), else a folder's
// index.html. A folder's own link ("", "sub/") is its index.html.
LinkedFile FindLinkedFile(const ReadLink& link, SiteFiles& files);

// The CGI script a link runs, as a full path: when the name the link asks
// for has the extension ".cgi" or ".pl" (letter case as written; what comes
// before the query), or when such a name that names a file is followed by a
// further path ("run.cgi/more"). Nothing for any other link.
std::optional<QString> CgiScriptOf(const ReadLink& link, SiteFiles& files);

// Notes every fragment that the addresses of a page (frames, links,
// backgrounds, images) ask of another file that is there
// (AnchorTargets::Want), so that one reading of a large SVG file answers the
// whole page.
void WantFragmentsOf(const SitePage& page, const LinkBase& base, SiteFiles& files, AnchorTargets& targets);

// Whether the anchor of a link with a fragment is there (AnchorState); path
// names the target when it is Unreadable or TooLarge.
AnchorState CheckAnchor(const ReadLink& link, const SitePage& page, SiteFiles& files, AnchorTargets& targets,
                        QString* path = nullptr);

// The site's folder for a page checked on its own: the site manager's folder
// when the page lies in it, else the deepest project folder that holds it,
// else the page's own folder. Folders end in "/" (or are empty: none).
QString SiteFolderOf(const QString& pagePath, const QString& managerFolder, const QStringList& projectFolders);
