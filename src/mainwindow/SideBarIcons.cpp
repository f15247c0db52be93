/*
 * Paints the side bar's pictures with QPainter: the shortcut bar's large and small item images,
 * the reference trees' object, property, method and event images, and the title's close cross.
 * Every picture goes through drawn, which paints on a transparent pixmap of twice the size and
 * marks it with a device pixel ratio of 2, so it stays sharp on high-density screens. Several
 * entries first ask the icon theme by name and keep the drawn picture only as the fallback. The
 * images are returned in hashes keyed by short names.
 */
#include "mainwindow/SideBarIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace SideBarIcons {
namespace {

// A picture drawn on a square of the given size at twice the resolution; the
// drawing's unit is a pixel of the 16 or 32 point design.
QIcon drawn(int size, const std::function<void(QPainter&, qreal)>& draw)
{
    // Painting at scale 2 on a double-size pixmap lets the drawing use logical units; with a
    // device pixel ratio of 2 the icon's logical size is size.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block so it has finished with the pixmap before the ratio
        // is set and the icon is made from it.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2, 2);
        // The unit factor s: 32 gives 1.0 and 64 gives 2.0, while any size below 32 gets 1.0, so
        // 16-point pictures draw in plain pixels.
        draw(painter, size >= 32 ? size / 32.0 : 1.0);
    }
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

QIcon themed(const char* name, const QIcon& fallback)
{
    // QIcon::fromTheme hands back the fallback when the current theme has no icon of that name.
    return QIcon::fromTheme(QString::fromLatin1(name), fallback);
}

void text(QPainter& p, const QRectF& box, const QString& letters, const QColor& color, qreal pixels, bool bold = true)
{
    QFont font = QApplication::font();
    // The pixel size is truncated and kept at least 4, so 3.5 becomes 4.
    font.setPixelSize(std::max(4, static_cast<int>(pixels)));
    font.setBold(bold);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, letters);
}

// A form field: a sunken white box with something inside.
QIcon field(const std::function<void(QPainter&)>& inside)
{
    // Coordinates ending in .5 put a 1-pixel pen on pixel centres, so the box's edges come out
    // crisp instead of blurred over two pixels.
    return drawn(16, [inside](QPainter& p, qreal) {
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 4.5, 13, 8));
        inside(p);
    });
}

QIcon page(const QColor& accent, const QString& letters)
{
    // A sheet with a band of the accent colour across its top and the letters below it.
    return drawn(32, [accent, letters](QPainter& p, qreal s) {
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), s));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6 * s, 2 * s, 20 * s, 28 * s));
        p.setBrush(accent);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(6 * s, 2 * s, 20 * s, 6 * s));
        // darker(140) divides the accent's brightness by 1.4, so the letters stand apart from the
        // band; the font is 9 design pixels at s = 1.
        text(p, QRectF(6 * s, 10 * s, 20 * s, 16 * s), letters, accent.darker(140), 9 * s);
    });
}

} // namespace

QHash<QString, QIcon> ShortcutLargeImages()
{
    // A question mark on a pale disc; the text fills the same 26-unit square as the circle.
    const QIcon howTo = drawn(32, [](QPainter& p, qreal s) {
        p.setPen(QPen(QColor(0x1f, 0x4e, 0x99), 1.5 * s));
        p.setBrush(QColor(0xd8, 0xe6, 0xfa));
        p.drawEllipse(QRectF(3 * s, 3 * s, 26 * s, 26 * s));
        text(p, QRectF(3 * s, 3 * s, 26 * s, 26 * s), QStringLiteral("?"), QColor(0x1f, 0x4e, 0x99), 18 * s);
    });
    // An arrow pointing up, drawn as one closed seven-point outline, over a grey base bar.
    const QIcon upload = drawn(32, [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0x8b, 0x57));
        QPainterPath arrow;
        arrow.moveTo(16 * s, 3 * s);
        arrow.lineTo(27 * s, 15 * s);
        arrow.lineTo(20 * s, 15 * s);
        arrow.lineTo(20 * s, 24 * s);
        arrow.lineTo(12 * s, 24 * s);
        arrow.lineTo(12 * s, 15 * s);
        arrow.lineTo(5 * s, 15 * s);
        arrow.closeSubpath();
        p.drawPath(arrow);
        p.setBrush(QColor(0x60, 0x60, 0x60));
        p.drawRect(QRectF(5 * s, 26 * s, 22 * s, 3 * s));
    });
    // A globe: the outer circle, a narrow ellipse for the meridian and two cross lines.
    const QIcon webSites = drawn(32, [](QPainter& p, qreal s) {
        p.setPen(QPen(QColor(0x1f, 0x6f, 0xb5), 1.5 * s));
        p.setBrush(QColor(0xcf, 0xe8, 0xff));
        const QRectF globe(4 * s, 4 * s, 24 * s, 24 * s);
        p.drawEllipse(globe);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10 * s, 4 * s, 12 * s, 24 * s));
        p.drawLine(QPointF(4 * s, 16 * s), QPointF(28 * s, 16 * s));
        p.drawLine(QPointF(16 * s, 4 * s), QPointF(16 * s, 28 * s));
    });
    // Four of the five large entries defer to the theme; Upload always uses its drawn picture.
    return {
        {QStringLiteral("HowToUse"), themed("help-contents", howTo)},
        {QStringLiteral("createWebPage"), themed("text-html", page(QColor(0xd0, 0x40, 0x20), QStringLiteral("<>")))},
        // Our own picture: the themes' "go-up" is a bare chevron.
        {QStringLiteral("Upload"), upload},
        {QStringLiteral("HTMLreference"), themed("help-browser", page(QColor(0x30, 0x60, 0xb0), QStringLiteral("A-Z")))},
        {QStringLiteral("WebSites"), themed("internet-web-browser", webSites)},
    };
}

QHash<QString, QIcon> ShortcutSmallImages()
{
    // One dark colour shared by the form-field pictures below, each capturing it by value.
    const QColor ink(0x30, 0x30, 0x30);
    // A grid of nine cells with a tinted header row.
    const QIcon table = drawn(16, [](QPainter& p, qreal) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.fillRect(QRectF(2, 3, 12, 3), QColor(0x9c, 0xc3, 0xe6));
        for (qreal x : {6.0, 10.0})
            p.drawLine(QPointF(x, 2.5), QPointF(x, 13.5));
        for (qreal y : {6.0, 10.0})
            p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
    });
    // A wand, a thick line, with a ten-point star at its tip.
    const QIcon wizard = drawn(16, [](QPainter& p, qreal) {
        p.setPen(QPen(QColor(0x70, 0x40, 0x10), 2));
        p.drawLine(QPointF(3, 13), QPointF(10, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xb0, 0x00));
        QPainterPath star;
        star.moveTo(12, 1);
        star.lineTo(13.2, 3.8);
        star.lineTo(15.5, 4);
        star.lineTo(13.6, 5.6);
        star.lineTo(14.2, 8.5);
        star.lineTo(12, 7);
        star.lineTo(9.8, 8.5);
        star.lineTo(10.4, 5.6);
        star.lineTo(8.5, 4);
        star.lineTo(10.8, 3.8);
        star.closeSubpath();
        p.drawPath(star);
    });
    // A white plus on a green disc.
    const QIcon add = drawn(16, [](QPainter& p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0x8b, 0x57));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 4, 2, 8));
        p.drawRect(QRectF(4, 7, 8, 2));
    });
    // A lambda called at once with its colour and letters, which yields the single JS picture.
    const QIcon script = [](const QColor& color, const QString& letters) {
        return drawn(16, [color, letters](QPainter& p, qreal) {
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawRoundedRect(QRectF(0.5, 1.5, 15, 13), 2, 2);
            text(p, QRectF(0.5, 1.5, 15, 13), letters, Qt::white, 7);
        });
    }(QColor(0xc0, 0x9a, 0x00), QStringLiteral("JS"));
    // The same rounded badge as the script picture, with other letters and colour.
    const QIcon asp = drawn(16, [](QPainter& p, qreal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a, 0x2d, 0x91));
        p.drawRoundedRect(QRectF(0.5, 1.5, 15, 13), 2, 2);
        text(p, QRectF(0.5, 1.5, 15, 13), QStringLiteral("<%"), Qt::white, 7);
    });
    // A small landscape: sky, a green hill outline and a yellow sun.
    const QIcon image = drawn(16, [](QPainter& p, qreal) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(QColor(0xcf, 0xe8, 0xff));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0x8b, 0x57));
        QPainterPath hill;
        hill.moveTo(2, 13);
        hill.lineTo(7, 7);
        hill.lineTo(10, 10);
        hill.lineTo(12, 8);
        hill.lineTo(14, 13);
        hill.closeSubpath();
        p.drawPath(hill);
        p.setBrush(QColor(0xf0, 0xb0, 0x00));
        p.drawEllipse(QRectF(10, 4, 3, 3));
    });
    // Only table, customAdd and image defer to the theme; the rest are always drawn.
    return {
        {QStringLiteral("table"), themed("insert-table", table)},
        {QStringLiteral("formWizard"), wizard},
        {QStringLiteral("customAdd"), themed("list-add", add)},
        {QStringLiteral("scriptJS"), script},
        {QStringLiteral("scriptASP"), asp},
        {QStringLiteral("image"), themed("insert-image", image)},
        {QStringLiteral("textbox"), field([ink](QPainter& p) {
             // A text cursor inside the field.
             p.setPen(QPen(ink, 1));
             p.drawLine(QPointF(4, 6.5), QPointF(4, 10.5));
         })},
        {QStringLiteral("password"), field([ink](QPainter& p) {
             // Three dots stand for masked characters.
             p.setPen(Qt::NoPen);
             p.setBrush(ink);
             for (qreal x : {3.5, 6.5, 9.5})
                 p.drawEllipse(QRectF(x, 7.5, 2, 2));
         })},
        {QStringLiteral("hidden"), field([](QPainter& p) {
             // A dotted inner box stands for a field that is not shown.
             p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1, Qt::DotLine));
             p.drawRect(QRectF(3.5, 6.5, 9, 4));
         })},
        {QStringLiteral("textarea"), drawn(16, [ink](QPainter& p, qreal) {
             // A taller box with three lines of text.
             p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setPen(QPen(ink, 1));
             for (qreal y : {4.5, 7.5, 10.5})
                 p.drawLine(QPointF(3.5, y), QPointF(10.5, y));
         })},
        {QStringLiteral("formSelect"), field([ink](QPainter& p) {
             // A grey drop-down strip at the field's right end with a down-pointing triangle.
             p.fillRect(QRectF(10, 5, 4.5, 7), QColor(0xd0, 0xd0, 0xd0));
             p.setPen(Qt::NoPen);
             p.setBrush(ink);
             QPainterPath arrow;
             arrow.moveTo(10.5, 7.5);
             arrow.lineTo(14, 7.5);
             arrow.lineTo(12.25, 10);
             arrow.closeSubpath();
             p.drawPath(arrow);
         })},
        {QStringLiteral("checkbox"), drawn(16, [ink](QPainter& p, qreal) {
             p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(2.5, 2.5, 11, 11));
             p.setPen(QPen(ink, 2));
             // A tick drawn as a two-segment polyline in a 2-unit pen.
             p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
         })},
        {QStringLiteral("radio"), drawn(16, [ink](QPainter& p, qreal) {
             p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
             p.setBrush(Qt::white);
             // An outer ring with a filled centre dot.
             p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
             p.setPen(Qt::NoPen);
             p.setBrush(ink);
             p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
         })},
        {QStringLiteral("button"), drawn(16, [ink](QPainter& p, qreal) {
             p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
             p.setBrush(QColor(0xe4, 0xe4, 0xe4));
             // A raised grey rounded button with a line for its caption.
             p.drawRoundedRect(QRectF(1.5, 4.5, 13, 8), 2, 2);
             p.setPen(QPen(ink, 1));
             p.drawLine(QPointF(5, 8.5), QPointF(11, 8.5));
         })},
    };
}

QHash<QString, QIcon> TreeImages()
{
    // Three faces lit differently, the top lightest and the right darkest, give the cube its
    // depth.
    const QIcon object = drawn(16, [](QPainter& p, qreal) {
        // A cube: the object.
        p.setPen(QPen(QColor(0x1f, 0x4e, 0x99), 1));
        p.setBrush(QColor(0x7f, 0xaf, 0xe8));
        p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 4.5), QPointF(8, 7.5), QPointF(1.5, 4.5)}));
        p.setBrush(QColor(0x4a, 0x86, 0xd0));
        p.drawPolygon(QPolygonF({QPointF(1.5, 4.5), QPointF(8, 7.5), QPointF(8, 14.5), QPointF(1.5, 11.5)}));
        p.setBrush(QColor(0x2c, 0x63, 0xad));
        p.drawPolygon(QPolygonF({QPointF(8, 7.5), QPointF(14.5, 4.5), QPointF(14.5, 11.5), QPointF(8, 14.5)}));
    });
    const QIcon property = drawn(16, [](QPainter& p, qreal) {
        // A card with lines: a value held by the object.
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
        p.setBrush(QColor(0xf4, 0xf4, 0xf4));
        p.drawRect(QRectF(2.5, 3.5, 11, 9));
        p.setPen(QPen(QColor(0x3a, 0x3a, 0x3a), 1));
        p.drawLine(QPointF(4.5, 6.5), QPointF(11.5, 6.5));
        p.drawLine(QPointF(4.5, 9.5), QPointF(9.5, 9.5));
    });
    const QIcon method = drawn(16, [](QPainter& p, qreal) {
        // A purple diamond: something the object does.
        p.setPen(QPen(QColor(0x5a, 0x1e, 0x82), 1));
        p.setBrush(QColor(0xb0, 0x6a, 0xe0));
        p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 8), QPointF(8, 14.5), QPointF(1.5, 8)}));
    });
    const QIcon event = drawn(16, [](QPainter& p, qreal) {
        // A lightning bolt: something that happens.
        p.setPen(QPen(QColor(0x9a, 0x6a, 0x00), 1));
        p.setBrush(QColor(0xff, 0xd0, 0x20));
        // A six-point closed outline shaped as a bolt.
        p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(3, 9), QPointF(7.5, 9), QPointF(5.5, 15), QPointF(13, 6.5),
                                 QPointF(8.5, 6.5)}));
    });
    // Four tree pictures, none deferring to the theme.
    return {
        {QStringLiteral("imgObject"), object},
        {QStringLiteral("imgProperty"), property},
        {QStringLiteral("imgMethod"), method},
        {QStringLiteral("imgEvent"), event},
    };
}

QIcon TitleCloseIcon(const QColor& color)
{
    // The colour comes from the caller; a 2-unit pen with round caps draws the two diagonals from
    // 4 to 12.
    return drawn(16, [color](QPainter& p, qreal) {
        p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

} // namespace SideBarIcons
