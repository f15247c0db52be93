#pragma once
// What callers hand to the openers of the dialog registry
// (core/DialogRegistry.h), and how an opener reads it back.

#include <QLatin1String>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace DialogArg {

// FindReplaceWindow from the Edit menu.
inline constexpr QLatin1String Find{"Find"};
inline constexpr QLatin1String FindNext{"FindNext"};
inline constexpr QLatin1String Replace{"Replace"};
// PreviewInBrowser
inline constexpr QLatin1String Browser{"Browser"};
inline constexpr QLatin1String Browser2{"Browser2"};
// RunHelperApp
inline constexpr QLatin1String FTP{"FTP"};
inline constexpr QLatin1String GraphicsProgram{"GraphicsProgram"};

// ProjectManager's modes.
inline constexpr int ProjectCreate = 0;
inline constexpr int ProjectOpen = 1;

// SiteManager: the page whose links the single-page window checks, modal unless
// asked otherwise; with nothing, the whole site manager opens.
struct SiteCheckRequest {
    QString page;
    bool modeless = false;
};
inline QVariant SiteCheck(const QString& page, bool modeless = false)
{
    return QVariantMap{{QStringLiteral("page"), page}, {QStringLiteral("modeless"), modeless}};
}
inline std::optional<SiteCheckRequest> SiteCheckOf(const QVariant& argument)
{
    if (argument.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = argument.toMap();
    return SiteCheckRequest{map.value(QStringLiteral("page")).toString(), map.value(QStringLiteral("modeless")).toBool()};
}

// What a dialog hands back to the command that opened it: code for the
// page's HEAD and code for the caret (the body). Cancel hands back nothing.
struct HandedBackCode {
    QString head;
    QString body;
    bool isEmpty() const { return head.isEmpty() && body.isEmpty(); }
};
inline QVariant HandBack(const HandedBackCode& code)
{
    if (code.isEmpty())
        return {};
    return QVariantMap{{QStringLiteral("head"), code.head}, {QStringLiteral("body"), code.body}};
}
inline HandedBackCode HandedBackCodeOf(const QVariant& result)
{
    if (result.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariantMap map = result.toMap();
    return {map.value(QStringLiteral("head")).toString(), map.value(QStringLiteral("body")).toString()};
}

// A mode or page number (style dialogs, the Preferences page, a form field type).
inline QVariant Mode(int mode)
{
    return mode;
}
inline std::optional<int> ModeOf(const QVariant& argument)
{
    bool ok = false;
    const int mode = argument.toInt(&ok);
    return argument.isValid() && argument.typeId() != QMetaType::QString && ok ? std::optional<int>(mode) : std::nullopt;
}

// The find window opened from the toolbar: the text for its Find box, and
// whether that text starts wholly selected.
struct FindRequest {
    QString text;
    bool selectAll = false;
};
inline QVariant FindText(const FindRequest& request)
{
    return QVariantMap{{QStringLiteral("txtFind"), request.text}, {QStringLiteral("selectAll"), request.selectAll}};
}
inline std::optional<FindRequest> FindTextOf(const QVariant& argument)
{
    if (argument.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = argument.toMap();
    return FindRequest{map.value(QStringLiteral("txtFind")).toString(), map.value(QStringLiteral("selectAll")).toBool()};
}

// The document's selected text; nothing when the selection is empty.
inline QVariant SelectedText(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace DialogArg
