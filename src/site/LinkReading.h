#pragma once
// How the link checks read an address found in a page: one reading for
// Check Links on one page (PageAnalysis) and Check Site on a whole site
// (SiteCheck), made as a browser reads the address.
//
// An attribute's value is first taken as a browser takes it: blanks and
// control characters at its ends cut, tabs and line breaks inside removed
// (AddressOf). An address that begins with a scheme ("name:") other than
// "file:", or with "//", names no file of the site: the remote ones
// (IsRemoteLink) are listed unverified, the others ("javascript:", "tel:",
// "data:"...) not at all. Any other address is a file path, read from the
// folder of the page, or of its BASE element, and from the site's folder when
// it begins with "/"; its fragment names an anchor, compared with the NAME and
// ID values of the target by AnchorKey, after both are decoded as their pages
// are. Nothing here needs a widget.

#include "site/SiteFiles.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class SitePage;

// An attribute's value as a browser reads it for an address: the blanks and
// control characters at both ends cut, and every tab and line break inside
// removed (works on a page's bytes and on its text alike).
QString AddressOf(const QString& value);
// True for "mailto:", "ftp://", "http://" and "https://" values, in any case.
bool IsRemoteLink(const QString& value);
// Where a link's fragment begins: its first "#" that is not the "&#" of a
// character reference ("caf&#233;.html" has none); -1 when it has none.
qsizetype FragmentStart(const QString& link);
// The file name a link asks for, read as a browser reads it: numeric
// character references and "&amp;" decoded, the query from the first "?" on
// cut, and %XX escapes decoded as UTF-8 ("my%20page.htm?x=1" asks for
// "my page.htm"). The checks look for it when no file has the name as written.
QString LinkFileName(const QString& link);
// True when the anchors (AnchorKey of each) hold the fragment, as written or
// with its %XX escapes decoded as UTF-8.
bool AnchorNamed(const QSet<QString>& anchors, const QString& fragment);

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
    QString address;        // the value as a browser reads it (AddressOf), decoded as its page is
    QString folder;         // File: the folder the file is read from, ending in "/"
    QString file;           // File: the file relative to it, as written, with its query ("" for the folder itself)
    bool noPath = false;    // File: no path at all (empty, a query or a fragment alone)
    bool samePage = false;  // File: no path, and no BASE naming another file: the page itself
    bool hasFragment = false;
    QString fragment;       // the name after the "#", as written
};

// Where a read link leads on disk.
struct LinkedFile {
    QString path;                 // the file found, or the path as written when none is
    bool exists = false;
    bool asBrowserReads = false;  // found by LinkFileName, not by the name as written
    bool folderIndex = false;     // a folder named without its "/": its index.html
};

// The anchors of anchor targets, read once per analysis or check.
class AnchorTargets {
public:
    explicit AnchorTargets(SiteFiles& files) : files_(files) {}
    // The anchors of the whole file (comments kept), or nothing when it cannot be read.
    const QSet<QString>* AnchorsOf(const QString& path);

private:
    SiteFiles& files_;
    QHash<QString, std::optional<QSet<QString>>> anchors_;
};

// The BASE of a page: the first BASE element's HREF, read from the page's
// folder (or the site's); the page itself when it has none.
LinkBase BaseOf(const SitePage& page, const QString& pagePath, const QString& siteFolder);

// Reads a value found in a page (as the page holds it, one character per byte).
ReadLink ReadAddress(const SitePage& page, const LinkBase& base, const QString& raw);

// The file a read link names: as written when such a file exists, else as a
// browser reads its name, else a folder's index.html.
LinkedFile FindLinkedFile(const ReadLink& link, SiteFiles& files);

// Whether the anchor of a link with a fragment is there: in the page itself,
// or in the file it names; an empty fragment is the top of a page that
// exists. Unreadable: the target exists but cannot be read (path names it).
enum class AnchorState { Found, Missing, Unreadable };
AnchorState CheckAnchor(const ReadLink& link, const SitePage& page, SiteFiles& files, AnchorTargets& targets,
                        QString* path = nullptr);

// The site's folder for a page checked on its own: the site manager's folder
// when the page lies in it, else the deepest project folder that holds it,
// else the page's own folder. Folders end in "/" (or are empty: none).
QString SiteFolderOf(const QString& pagePath, const QString& managerFolder, const QStringList& projectFolders);
