#pragma once
// Small procedures about files and paths: link paths relative to the active
// document, favourite addresses from Internet shortcut files, existence and
// length of files, the titles of linked pages, links resolved against their
// folder, and download times. Paths use "/"; names are compared with letter
// case, as the file system does.

#include <QString>

#include <functional>

struct ReadResult;

// The folder of a picked file as a link path relative to the document's
// folder: "" for the same folder, an untitled document or no common root,
// else a path ending in "/" (such as "../images/"). documentPath is the
// active document's full path (its caption); pickedFolder is FilePicker's Path.
QString GetRelativePath(const QString& documentPath, const QString& pickedFolder);

class FilePicker;

// Lets the user pick a file of a kind of FilePicker and returns it as a link
// from the active document: the picked folder relative to the document's
// followed by the file's name; "" after Cancel. The FilePicker, when one is
// given, holds the choice.
QString BrowseForRelativeFile(int kind, FilePicker* file = nullptr);

// Lets the user pick an Internet shortcut file (.url) and returns the address
// written in it, or "" after Cancel or for a file without one.
QString GetFavoriteURL();

// The URL= value of the [InternetShortcut] section of a shortcut file's text,
// whatever its line ends; "" when there is none.
QString InternetShortcutURL(const QString& text);

// True when the path names a regular file (links followed) that can be opened
// for reading; a folder, a device or a named pipe is none.
bool FileExists(const QString& path);

// The file's length in bytes, or -1 when it cannot be measured.
qint64 GetFileLength(const QString& path);

// The title of the linked page at the path ("" when it has none or when the
// path does not end in "htm" or "html"), the page read as the site checks
// read it (ScannableBytes: a page in UTF-16, whole or broken, as UTF-16). A
// page that cannot be read is reported with "Can't open file: " and its path,
// or, when unread is given, said there and not reported. pause, when given,
// is asked now and then as the page is read, a piece at a time, and
// converted, and as its tags are read: true ends the reading there ("" then).
QString LinkedPageTitle(const QString& path, const std::function<bool()>& pause = {}, ReadResult* unread = nullptr);

// The text of a page's first TITLE element as a browser reads it (character
// references decoded; an element never closed runs to the end of the text;
// an inline SVG's TITLE is the picture's), without surrounding blanks; ""
// when the page has no TITLE element, or when pause ends the reading first.
QString PageTitleOf(const QString& pageText, const std::function<bool()>& pause = {});

// Resolves a link found in a page of the folder so that the folder followed
// by the link names the linked file: backslashes become "/", a link from the
// site's root is resolved against the site's folder, and "." and ".." steps
// are taken (never above "/"). The folder ends in "/"; the link is relative
// to it.
struct ResolvedLink {
    QString folder;
    QString link;
};
ResolvedLink ResolveLink(const QString& folder, const QString& link, const QString& siteFolder);

// Splits a download time in half-seconds into shared.DownloadMinutes and
// shared.DownloadSeconds (whole seconds, halves rounded to even).
void ComputeDownloadTime(long long halfSeconds);
