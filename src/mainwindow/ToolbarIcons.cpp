/*
 * Draws the program's icon and the toolbar button pictures, and wraps button pictures in an icon
 * engine. ThemeIcon takes the first listed theme icon that exists, otherwise a picture drawn here
 * on a 20-unit square, and hands it to ButtonIconEngine. The engine centres the picture in the
 * size asked for, adds an optional number badge and does its own greying for the disabled mode.
 * SetUpIconTheme widens the theme search paths and sets the theme names, which changes what
 * hasThemeIcon finds, so lookups made before and after it can differ.
 */
#include "mainwindow/ToolbarIcons.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStandardPaths>

#include <cmath>
#include <functional>
#include <numbers>

// Three sizes go into one QIcon so Qt can pick the closest. The pen is size/16 wide, 1 pixel at 16
// and 3 at 48, and the text is half the size, 8 pixels at 16 and 24 at 48.
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xFF, 0xFF, 0xF4));
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), size / 16.0));
        painter.drawRoundedRect(QRectF(size * 0.12, size * 0.04, size * 0.76, size * 0.92), size * 0.08, size * 0.08);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(static_cast<int>(size * 0.5));
        painter.setFont(font);
        painter.setPen(QColor(0xFF, 0x00, 0x32));
        painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("<>"));
        icon.addPixmap(pixmap);
    }
    return icon;
}

namespace ToolbarIcons {
namespace {

// A button picture drawn in a 20-unit square, at twice the resolution of the
// button's size.
QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    // The pixmap is kSize*2 pixels on a side, and scale maps the 20 drawing units onto it, so one
    // unit is kSize/10 pixels. With device pixel ratio 2 the picture shows at kSize logical
    // pixels, keeping full detail on high-density screens.
    QPixmap pixmap(kSize * 2, kSize * 2);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kSize * 2 / 20.0, kSize * 2 / 20.0);
        draw(painter);
    }
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

// A button's icon: the theme's or our own picture, with an optional number
// badge, drawn grey and faint in the disabled mode whatever the style does.
class ButtonIconEngine : public QIconEngine {
public:
    // Keeps the base icon and the badge text; clone copies both, so every copy of the QIcon draws
    // the same.
    ButtonIconEngine(const QIcon& base, const QString& badge) : base_(base), badge_(badge) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Without a paint device the ratio is taken as 1. The pixmap is asked for in device pixels
        // and given that ratio, so drawPixmap fits it to rect in logical pixels.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The disabled look is made here: the base is fetched in Normal mode and greyed below, so
        // the style's own disabled rendering never applies.
        const QIcon::Mode baseMode = mode == QIcon::Disabled ? QIcon::Normal : mode;
        // Fetched at ratio 1, because size is already in device pixels, and converted to
        // premultiplied ARGB for painting on it.
        QImage image = base_.pixmap(size, 1.0, baseMode, state).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A base that yields nothing gives an empty pixmap, with no badge drawn.
        if (image.isNull())
            return QPixmap();
        // The base can return a smaller picture than asked for; a 16 by 16 picture asked at 24 by
        // 24 is drawn at offset 4, 4.
        if (image.size() != size) {
            // A smaller picture in the middle of the square asked for.
            QImage square(size, QImage::Format_ARGB32_Premultiplied);
            square.fill(Qt::transparent);
            QPainter painter(&square);
            painter.drawImage((size.width() - image.width()) / 2, (size.height() - image.height()) / 2, image);
            painter.end();
            image = square;
        }
        // The badge is drawn before greying, so a disabled button greys its number as well.
        if (!badge_.isEmpty())
            drawBadge(image);
        if (mode == QIcon::Disabled)
            image = Greyed(image);
        return QPixmap::fromImage(image);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // size is logical, so it is multiplied by scale for the real pixels: 16 at scale 2 gives a
        // 32 pixel picture marked with ratio 2.
        QPixmap picture = pixmap(size * scale, mode, state);
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    // Reports the requested size, since pixmap pads a smaller base picture to exactly that size.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // Sizes, name and nullness are taken from the base icon.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return base_.availableSizes(mode, state); }
    QString iconName() override { return base_.name(); }
    bool isNull() override { return base_.isNull(); }
    QIconEngine* clone() const override { return new ButtonIconEngine(base_, badge_); }
    QString key() const override { return QStringLiteral("CorvaneButtonIcon"); }

private:
    // A small white number on a dark disc in the bottom-right corner.
    void drawBadge(QImage& image) const
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The disc is 0.55 of the width and sits in the bottom-right corner: at 32 pixels it is
        // 17.6 across, starting at 14.4. The white outline is a twelfth of that, and the font is
        // 72 percent of it but never under 6 pixels, here 12.
        const qreal side = image.width() * 0.55;
        const QRectF disc(image.width() - side, image.height() - side, side, side);
        painter.setPen(QPen(Qt::white, side / 12));
        painter.setBrush(QColor(0x1d, 0x63, 0xa8));
        painter.drawEllipse(disc);
        QFont font = QApplication::font();
        font.setBold(true);
        font.setPixelSize(std::max(6, static_cast<int>(side * 0.72)));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(disc, Qt::AlignCenter, badge_);
    }

    QIcon base_;
    QString badge_;
};

} // namespace

void SetUpIconTheme()
{
    // Starts from Qt's current search paths and adds ~/.icons, icons under each generic data
    // location, and icons under each XDG_DATA_DIRS entry, which defaults to /usr/local/share and
    // /usr/share when unset.
    QStringList paths = QIcon::themeSearchPaths();
    QStringList folders{QDir::homePath() + QStringLiteral("/.icons")};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/icons");
    for (const QString& data : qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                                   .split(u':', Qt::SkipEmptyParts))
        folders << data + QStringLiteral("/icons");
    for (const QString& folder : folders) {
        const QString clean = QDir::cleanPath(folder);
        bool known = false;
        // Paths are compared after cleanPath, so /usr/share/icons/ and /usr/share/icons count as
        // one; a folder is added only once and only if it exists.
        for (const QString& path : paths)
            known = known || QDir::cleanPath(path) == clean;
        if (!known && QFileInfo(clean).isDir())
            paths << clean;
    }
    // The search paths are replaced only when something was added.
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
    // The fallback theme is looked at only after a theme: without a desktop
    // that names one, the base theme stands in.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("hicolor"));
    QIcon::setFallbackThemeName(kFallbackTheme);
}

QString ThemeIconName(const QStringList& names)
{
    // The first name the theme knows wins, so names are listed best first; if none is known the
    // result is an empty string.
    for (const QString& name : names)
        if (QIcon::hasThemeIcon(name))
            return name;
    return QString();
}

QIcon ThemeIcon(const QStringList& names, QIcon (*drawnPicture)(), const QString& badge)
{
    const QString name = ThemeIconName(names);
    // An empty name means no theme icon, so the drawn picture is used; without one either, base
    // stays null.
    QIcon base = name.isEmpty() ? (drawnPicture ? drawnPicture() : QIcon()) : QIcon::fromTheme(name);
    // A null base gives a null QIcon rather than an engine around nothing. The QIcon takes
    // ownership of the engine.
    if (base.isNull())
        return QIcon();
    return QIcon(new ButtonIconEngine(base, badge));
}

QImage Greyed(const QImage& image)
{
    // Converted to plain, not premultiplied, ARGB so the alpha can be lowered without changing the
    // colour values. Each pixel becomes its qGray value and keeps 2/5 of its alpha: 255 turns to
    // 102.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = line[x];
            const int value = qGray(pixel);
            line[x] = qRgba(value, value, value, qAlpha(pixel) * 2 / 5);
        }
    }
    return grey;
}

QIcon Glyph(const QString& text, const QColor& color, bool bold, bool italic, bool underline)
{
    // The lambda captures by reference, which holds because drawn calls it before returning; the
    // 15 pixel font is measured in the 20 unit square, not in screen pixels.
    return drawn([&](QPainter& p) {
        QFont font = QApplication::font();
        font.setPixelSize(15);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, text);
    });
}

QIcon TextLines(Qt::Alignment alignment, int indent)
{
    return drawn([&](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.5));
        const int widths[] = {14, 10, 14, 8, 12};
        for (int i = 0; i < 5; ++i) {
            const double y = 3.5 + i * 3.3;
            const double width = alignment == Qt::AlignJustify ? 14 : widths[i] - indent;
            // Left alignment starts at 3 plus indent, centre puts the middle at 10, and right ends
            // at 17: with indent 5, left lines start at 8 and are 9, 5, 9, 3 and 7 wide.
            double left = 3 + indent;
            if (alignment == Qt::AlignHCenter)
                left = 10 - width / 2;
            else if (alignment == Qt::AlignRight)
                left = 17 - width;
            p.drawLine(QPointF(left, y), QPointF(left + width, y));
        }
        // An indent also draws a small arrow at the left edge, in the gap the indent leaves.
        if (indent > 0) {
            p.setPen(QPen(Qt::darkBlue, 1.5));
            p.drawLine(QPointF(1, 7), QPointF(4, 10));
            p.drawLine(QPointF(4, 10), QPointF(1, 13));
        }
    });
}

QIcon Grid(int columns, int rows, const QColor& color)
{
    return drawn([&](QPainter& p) {
        const QRectF box(2.5, 3.5, 15, 13);
        p.setPen(QPen(color, 1.2));
        p.drawRect(box);
        // Inner lines split the 15 by 13 box evenly: 3 columns put lines at x 7.5 and 12.5.
        for (int c = 1; c < columns; ++c)
            p.drawLine(QPointF(box.left() + box.width() * c / columns, box.top()),
                       QPointF(box.left() + box.width() * c / columns, box.bottom()));
        for (int r = 1; r < rows; ++r)
            p.drawLine(QPointF(box.left(), box.top() + box.height() * r / rows),
                       QPointF(box.right(), box.top() + box.height() * r / rows));
    });
}

QIcon ListLines(bool numbered)
{
    return drawn([&](QPainter& p) {
        QFont font = QApplication::font();
        font.setPixelSize(6);
        p.setFont(font);
        for (int i = 0; i < 3; ++i) {
            // Rows sit at y 5, 10 and 15, each with a number 1 to 3 or a dot of radius 1.6 in the
            // first 6 units, then a text line from 7 to 18.
            const double y = 5 + i * 5;
            if (numbered) {
                p.setPen(Qt::darkBlue);
                p.drawText(QRectF(0, y - 4, 6, 8), Qt::AlignCenter, QString::number(i + 1));
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::darkBlue);
                p.drawEllipse(QPointF(3, y), 1.6, 1.6);
            }
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(7, y), QPointF(18, y));
        }
    });
}

QIcon Magnifier()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.8));
        p.drawEllipse(QPointF(8, 8), 5, 5);
        p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(17, 17));
    });
}

QIcon Swatches()
{
    return drawn([](QPainter& p) {
        const QColor colors[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(240, 200, 0)};
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::black);
            p.setBrush(colors[i]);
            p.drawRect(QRectF(2.5 + (i % 2) * 8, 2.5 + (i / 2) * 8, 7, 7));
        }
    });
}

QIcon HorizontalRule()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::gray, 3));
        p.drawLine(QPointF(2, 10), QPointF(18, 10));
    });
}

QIcon FramesLayout()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::darkBlue, 1.2));
        p.drawRect(QRectF(2.5, 3.5, 15, 13));
        p.drawLine(QPointF(7.5, 3.5), QPointF(7.5, 16.5));
        p.drawLine(QPointF(7.5, 7.5), QPointF(17.5, 7.5));
    });
}

QIcon FormFields()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 3.5, 15, 5));
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(QRectF(8.5, 11.5, 9, 5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 12.5, 3, 3));
    });
}

QIcon Star()
{
    return drawn([](QPainter& p) {
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up, alternate between radius 8.5 and
            // 3.5, giving a star with five points.
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double radius = i % 2 == 0 ? 8.5 : 3.5;
            const QPointF point(10 + radius * std::cos(angle), 10.5 + radius * std::sin(angle));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        path.closeSubpath();
        p.setPen(QPen(QColor(160, 90, 0), 1));
        p.setBrush(QColor(250, 200, 30));
        p.drawPath(path);
    });
}

namespace {
const QColor kInk(0x23, 0x26, 0x29);
const QColor kBlue(0x1d, 0x63, 0xa8);

// A sheet of paper with a folded corner.
void sheet(QPainter& p, const QRectF& box)
{
    QPainterPath path;
    // The fold is 35 percent of the width, 3.85 units on the 11 wide page. The outline leaves the
    // corner cut off, and the two lines after it draw the fold's edges.
    const double fold = box.width() * 0.35;
    path.moveTo(box.topLeft());
    path.lineTo(box.right() - fold, box.top());
    path.lineTo(box.right(), box.top() + fold);
    path.lineTo(box.bottomRight());
    path.lineTo(box.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(QPointF(box.right() - fold, box.top()), QPointF(box.right() - fold, box.top() + fold));
    p.drawLine(QPointF(box.right() - fold, box.top() + fold), QPointF(box.right(), box.top() + fold));
}
} // namespace

QIcon Page()
{
    return drawn([](QPainter& p) { sheet(p, QRectF(4.5, 2.5, 11, 15)); });
}

QIcon Folder()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0x9a, 0x6a, 0x10), 1));
        p.setBrush(QColor(0xf0, 0xc0, 0x50));
        QPainterPath path;
        path.moveTo(2.5, 5.5);
        path.lineTo(7.5, 5.5);
        path.lineTo(9, 7);
        path.lineTo(17.5, 7);
        path.lineTo(17.5, 15.5);
        path.lineTo(2.5, 15.5);
        path.closeSubpath();
        p.drawPath(path);
    });
}

QIcon Disk()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 3.5, 7, 5));
        p.drawRect(QRectF(5.5, 11.5, 9, 5));
    });
}

QIcon Printer()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 7, 5));
        p.setBrush(QColor(0xb0, 0xb4, 0xb8));
        p.drawRoundedRect(QRectF(2.5, 7.5, 15, 7), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 12.5, 7, 5));
    });
}

QIcon Scissors()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(5, 3), QPointF(12.5, 13));
        p.drawLine(QPointF(15, 3), QPointF(7.5, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(6, 15), 2.5, 2.5);
        p.drawEllipse(QPointF(14, 15), 2.5, 2.5);
    });
}

QIcon TwoPages()
{
    return drawn([](QPainter& p) {
        sheet(p, QRectF(2.5, 2.5, 9, 12));
        // The second sheet is drawn after the first, so it covers part of it.
        sheet(p, QRectF(8.5, 5.5, 9, 12));
    });
}

QIcon Clipboard()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xc8, 0x9a, 0x5a));
        p.drawRoundedRect(QRectF(3.5, 3.5, 13, 14), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 6.5, 9, 9));
        p.setBrush(QColor(0xb0, 0xb4, 0xb8));
        p.drawRect(QRectF(7.5, 2.5, 5, 3));
    });
}

QIcon ReturnArrow()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(16, 4);
        path.lineTo(16, 12);
        path.lineTo(5, 12);
        p.drawPath(path);
        p.drawLine(QPointF(5, 12), QPointF(8.5, 8.5));
        p.drawLine(QPointF(5, 12), QPointF(8.5, 15.5));
    });
}

QIcon Bubble()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        QPainterPath path;
        path.addRoundedRect(QRectF(2.5, 3.5, 15, 10), 2, 2);
        QPainterPath tail;
        tail.moveTo(5.5, 13);
        tail.lineTo(5.5, 17.5);
        tail.lineTo(10, 13);
        // Uniting the tail with the rounded box gives one outline with no line where they meet.
        path = path.united(tail);
        p.drawPath(path);
    });
}

QIcon PageProperties()
{
    return drawn([](QPainter& p) {
        sheet(p, QRectF(3.5, 2.5, 12, 15));
        p.setPen(QPen(kInk, 1));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(6, 8.5 + i * 3), QPointF(13, 8.5 + i * 3));
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(14.5, 14.5), 3.5, 3.5);
    });
}

QIcon Chain()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kBlue, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 7, 10, 6), 3, 3);
        p.drawRoundedRect(QRectF(8.5, 7, 10, 6), 3, 3);
    });
}

QIcon Picture()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 3.5, 15, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xb0, 0x20));
        p.drawEllipse(QPointF(13, 7.5), 1.8, 1.8);
        p.setBrush(QColor(0x30, 0x90, 0x50));
        QPainterPath hills;
        hills.moveTo(3, 16);
        hills.lineTo(8, 9.5);
        hills.lineTo(11.5, 13.5);
        hills.lineTo(13.5, 11.5);
        hills.lineTo(17, 16);
        hills.closeSubpath();
        p.drawPath(hills);
    });
}

QIcon Anchor()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 4), 1.8, 1.8);
        p.drawLine(QPointF(10, 6), QPointF(10, 17));
        p.drawLine(QPointF(6.5, 8.5), QPointF(13.5, 8.5));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // 200 to 340 degrees is the lower curve.
        p.drawArc(QRectF(3.5, 6.5, 13, 11), 200 * 16, 140 * 16);
    });
}

QIcon Globe()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kBlue, 1.2));
        p.setBrush(QColor(0xd8, 0xea, 0xf8));
        p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
        p.setBrush(Qt::NoBrush);
        // The narrower ellipse is the meridian; the two lines are the equator and the axis.
        p.drawEllipse(QPointF(10, 10), 3.5, 7.5);
        p.drawLine(QPointF(2.5, 10), QPointF(17.5, 10));
        p.drawLine(QPointF(10, 2.5), QPointF(10, 17.5));
    });
}

QIcon CodeBrackets()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0xc0, 0x20, 0x40), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(7, 5), QPointF(2.5, 10), QPointF(7, 15)});
        p.drawPolyline(QPolygonF{QPointF(13, 5), QPointF(17.5, 10), QPointF(13, 15)});
        p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11.5, 4), QPointF(8.5, 16));
    });
}

QIcon Tick()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0x20, 0x90, 0x40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(3.5, 10.5), QPointF(8, 15), QPointF(16.5, 5)});
    });
}

QIcon SpellingTick()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.4));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(2.5, 4.5 + i * 3.5), QPointF(i == 2 ? 8.5 : 17.5, 4.5 + i * 3.5));
        p.setPen(QPen(QColor(0x20, 0x90, 0x40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(10, 14), QPointF(12.5, 16.5), QPointF(17.5, 10.5)});
    });
}

QIcon UploadArrow()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(3, 17), QPointF(17, 17));
        p.drawLine(QPointF(10, 14), QPointF(10, 3.5));
        p.drawPolyline(QPolygonF{QPointF(5.5, 8), QPointF(10, 3.5), QPointF(14.5, 8)});
    });
}

} // namespace ToolbarIcons
