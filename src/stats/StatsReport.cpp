/*
 * Turns the counts of an access log into the HTML statistics page and writes it to disk.
 * PageWriter collects lines, each ended by CR LF, into one byte buffer. StatsPageText feeds it six
 * sections, each a fixed list of labels paired with slots of the counts, with a spacer row between
 * sections. StatsPercentage and StatsBarWidth turn a row's count into its per-cent figure and bar
 * width against TotalHits. WriteStatsPage writes the text with WriteFileSafely and then makes sure
 * the bar image beside the page matches the program's copy.
 */
#include "stats/StatsReport.h"

#include "core/Folders.h"
#include "core/RegularFile.h"
#include "core/Runtime.h"
#include "core/SafeWriter.h"

#include <QFile>
#include <QFileInfo>

namespace {

// One table row: a label literal and its count. section reads the label only while building the
// row's lines.
struct Row {
    const char* label;
    qint64 count;
};

class PageWriter {
public:
    // The total is fixed for the whole page, so every section's percentages and bars share one
    // base. The reserve only avoids repeated growth of the buffer.
    explicit PageWriter(qint64 total)
        : total_(total)
    {
        text_.reserve(32 * 1024);
    }

    // Called with no argument, it adds a blank line.
    void line(const QByteArray& text = {})
    {
        text_ += text;
        text_ += "\r\n";
    }

    // One section: its title, the column headings and a row block per row.
    // Monday to Saturday of the daily section carry one blank more before
    // HEIGHT than every other row.
    void section(const char* title, const char* heading, std::initializer_list<Row> rows, bool daily = false)
    {
        // Title and heading are appended as raw bytes with no escaping; every caller passes fixed
        // literals.
        line(QByteArray("<TR>    <TD colspan=4><FONT SIZE=3><B>") + title + "</B></FONT></TD></TR>");
        line(QByteArray("<TR>    <TD align=center><FONT SIZE=2><B>") + heading + "</B></FONT></TD>");
        line("    <TD align=center><FONT SIZE=2><B>Hits</B></FONT></TD>");
        line("    <TD align=center><FONT SIZE=2><B>%</B></FONT></TD>");
        line("    <TD align=center><FONT SIZE=2><B>Percentage Bar</B></FONT></TD></TR>");
        line();
        bool first = true;
        for (const Row& row : rows) {
            line(QByteArray("<TR>    <TD><FONT SIZE=2>") + row.label + "</FONT></TD>");
            line("    <TD align=center><FONT SIZE=2>" + signedForm(row.count) + "</FONT></TD>");
            // With a total of 0 the per-cent and bar cells are left out, so such a row carries
            // only its label and count.
            if (total_ > 0) {
                line("    <TD align=center><FONT SIZE=2>" + signedForm(StatsPercentage(row.count, total_))
                     + "%</FONT></TD>");
                // Two spaces before HEIGHT for every daily row after the first (Monday to
                // Saturday), one space for all other rows.
                const char* closing = daily && !first ? "  HEIGHT=5 align=middle></TD></TR>"
                                                      : " HEIGHT=5 align=middle></TD></TR>";
                // For example, 25 hits of 100 give a bar width of 101 (25/100 × 400 = 100, plus
                // 1); the bar image is stretched to that width.
                line("    <TD><IMG SRC=\"" + kStatsBarImage.toLatin1() + "\" WIDTH="
                     + QByteArray::number(StatsBarWidth(row.count, total_)) + closing);
            }
            // Cleared after the first row, so only the first row of each section takes the
            // one-space form.
            first = false;
        }
    }

    void separator()
    {
        // A spacer row that spans all four columns, followed by a blank line in the source.
        line("<TR><TD colspan=4>&nbsp;<BR><BR>&nbsp;</TD></TR>");
        line();
    }

    QByteArray text() const { return text_; }

private:
    static QByteArray signedForm(long long value) { return Str(value).toLatin1(); }

    qint64 total_;
    QByteArray text_;
};

} // namespace

long long StatsPercentage(qint64 count, qint64 total)
{
    // The share in per cent, rounded half to even: 1 of 8 is 12.5, which rounds to 12; 3 of 8 is
    // 37.5, which rounds to 38. A total of 0 gives 0 instead of dividing.
    return total == 0 ? 0 : RoundHalfEven(static_cast<double>(count) / static_cast<double>(total) * 100.0);
}

long long StatsBarWidth(qint64 count, qint64 total)
{
    // Scaled to 400 pixels, rounded half to even, plus 1, so a zero count still draws 1 pixel: 1
    // of 800 gives 0.5, rounded to 0, plus 1 = 1; the full total gives 401. A total of 0 gives 1.
    return total == 0 ? 1 : RoundHalfEven(static_cast<double>(count) / static_cast<double>(total) * 400.0) + 1;
}

QByteArray StatsPageText(const AccessLogCounts& c)
{
    // TotalHits is the base for every row; when it is 0, no row has per-cent or bar cells.
    PageWriter page(c.TotalHits);
    page.line("<HTML><HEAD><TITLE>Halvern Software Web page statistics</TITLE></HEAD>");
    page.line();
    page.line("<BODY BGCOLOR=FFFFFF>");
    page.line("<FONT FACE=Arial SIZE=6>Web page statistics</FONT><HR><FONT FACE=Arial SIZE=2>");
    page.line("Total Hits: " + Str(c.TotalHits).toLatin1() + "<BR><BR>");
    page.line("<TABLE border=1 cellspacing=0 cellpadding=3 width=600>");

    // Days are read from slots 1 to 7, Sunday first; slot 0 is not read here.
    const auto& d = c.DayHits;
    page.section("Daily Report", "Day",
                 {{"Sunday", d[1]}, {"Monday", d[2]}, {"Tuesday", d[3]}, {"Wednesday", d[4]}, {"Thursday", d[5]},
                  {"Friday", d[6]}, {"Saturday", d[7]}},
                 true);
    page.separator();

    // Months are read from slots 1 to 12, January first.
    const auto& m = c.MonthHits;
    page.section("Monthly Report", "Month",
                 {{"January", m[1]}, {"February", m[2]}, {"March", m[3]}, {"April", m[4]}, {"May", m[5]},
                  {"June", m[6]}, {"July", m[7]}, {"August", m[8]}, {"September", m[9]}, {"October", m[10]},
                  {"November", m[11]}, {"December", m[12]}});
    page.separator();

    // Hours are read from slots 0 to 23, shown as 12am to 11pm.
    const auto& h = c.HourHits;
    page.section("Hourly Report", "Hour",
                 {{"12am", h[0]}, {"1am", h[1]},   {"2am", h[2]},   {"3am", h[3]},   {"4am", h[4]},
                  {"5am", h[5]},  {"6am", h[6]},   {"7am", h[7]},   {"8am", h[8]},   {"9am", h[9]},
                  {"10am", h[10]}, {"11am", h[11]}, {"12pm", h[12]}, {"1pm", h[13]},  {"2pm", h[14]},
                  {"3pm", h[15]}, {"4pm", h[16]},  {"5pm", h[17]},  {"6pm", h[18]},  {"7pm", h[19]},
                  {"8pm", h[20]}, {"9pm", h[21]},  {"10pm", h[22]}, {"11pm", h[23]}});
    page.separator();

    const auto& o = c.OsHits;
    page.section("Operating System Report", "OS",
                 {{"Windows 3.x", o[OsWindows3x]}, {"Windows 95", o[OsWindows95]}, {"Windows 98", o[OsWindows98]},
                  {"Windows NT", o[OsWindowsNT]}, {"MacOS", o[OsMacOS]}, {"Linux", o[OsLinux]},
                  {"UNIX", o[OsUnix]}, {"WebTV", o[OsWebTV]}, {"Unknown", o[OsUnknown]}});
    page.separator();

    // Both browser arrays are indexed by major version number: slots 2 to 4 of the first, 2 to 5
    // of the second.
    const auto& n = c.NetscapeHits;
    const auto& e = c.ExplorerHits;
    page.section("Browser Version Report", "Browser",
                 {{"Netscape 2.0", n[2]}, {"Netscape 3.0", n[3]}, {"Netscape 4.0", n[4]},
                  {"Internet Explorer 2.0", e[2]}, {"Internet Explorer 3.0", e[3]},
                  {"Internet Explorer 4.0", e[4]}, {"Internet Explorer 5.0", e[5]}});
    page.separator();

    const auto& dm = c.DomainHits;
    page.section("Domain Report", "Domain",
                 {{".com", dm[DomainCom]}, {"aol.com", dm[DomainAol]}, {".net", dm[DomainNet]},
                  {".edu", dm[DomainEdu]}, {".org", dm[DomainOrg]}, {".gov", dm[DomainGov]},
                  {".mil", dm[DomainMil]}, {".us", dm[DomainUs]}, {".uk", dm[DomainUk]}, {".ca", dm[DomainCa]},
                  {".jp", dm[DomainJp]}, {".au", dm[DomainAu]}, {".de", dm[DomainDe]},
                  {"Other", dm[DomainOther]}, {"Unresolved", dm[DomainUnresolved]}});

    // Closes the table and the FONT opened in the page's header lines.
    page.line("</TABLE><BR><BR>");
    page.line();
    page.line("</FONT></BODY></HTML>");
    return page.text();
}

QString StatsPagePath()
{
    // The page always goes to the per-user data folder under the fixed kStatsPageName.
    return UserDataPath(kStatsPageName);
}

bool WriteStatsPage(const QString& path, const AccessLogCounts& counts, QString* error)
{
    const QByteArray text = StatsPageText(counts);
    const WriteResult written = WriteFileSafely(path, text);
    // A failed page write returns at once: the reason goes to error only when a pointer was given,
    // and the bar image is not touched.
    if (!written.ok()) {
        if (error)
            *error = WriteFailureText(written);
        return false;
    }
    // The bars stretch the image beside the page; it is ours, so a copy that
    // differs from the program's is replaced.
    const QString bar = JoinPath(QFileInfo(path).absolutePath(), kStatsBarImage);
    QByteArray image;
    // If the program's own copy cannot be read, the image step is skipped; the result stays true
    // because the page itself was written.
    if (ReadRegularFile(ResourcePath(kStatsBarImage), &image).ok()) {
        QByteArray existing;
        // A missing or unreadable copy beside the page, or one whose bytes differ, is overwritten.
        // An identical copy is left alone. The result of this write does not change the return
        // value.
        if (!ReadRegularFile(bar, &existing).ok() || existing != image)
            WriteFileSafely(bar, image);
    }
    return true;
}
