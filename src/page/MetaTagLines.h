#pragma once
// The META lines of the META Tags dialog, without widgets: a description, a
// keywords line and a refresh line that makes the page a splash screen.

#include <QString>

namespace PageProperties {

struct MetaInput {
    QString description;
    QString keywords;
    bool splash = false;
    QString seconds;
    QString url;
};

struct MetaLines {
    QString description;   // each "" or one line ending in CR LF
    QString keywords;
    QString refresh;
    // The splash option is on but the seconds or the address is missing.
    bool splashIncomplete = false;
    QString joined() const { return description + keywords + refresh; }
};

// The lines in the tag case (upper: "<META Name=", lower: "<meta name=");
// " Content=", "Refresh" and ";URL=" read the same in both. The texts go in
// as typed; the seconds lose their surrounding blanks.
MetaLines BuildMetaLines(const MetaInput& input, bool upperTagCase);

} // namespace PageProperties
