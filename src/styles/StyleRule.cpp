/*
 * Holds the shared style collection and current style, and turns a style rule's fields back into
 * CSS declarations. Declarations walks the fields in a fixed order, passing lengths through
 * lengthValue, flags through flagValue and decorations through decorationWords, and leaves out any
 * property whose value comes out empty. The collection keeps its entries in the order they were
 * added, with a case-folded key index that holds 0-based positions, while its public positions
 * count from 1. A removal rebuilds the index, and removing the style CurrentStyle points at clears
 * CurrentStyle.
 */
#include "styles/StyleRule.h"

std::unique_ptr<StyleRuleCollection> PageStyles;
StyleRule* CurrentStyle = nullptr;
int CSSMode = 0;

void CreatePageStyles()
{
    // The old collection is destroyed when it is replaced, so CurrentStyle is cleared because it
    // may point into it.
    CurrentStyle = nullptr;
    PageStyles = std::make_unique<StyleRuleCollection>();
}

void ReleasePageStyles()
{
    CurrentStyle = nullptr;
    PageStyles.reset();
}

const QStringList& StyleUnits()
{
    static const QStringList units = {QStringLiteral("cm"), QStringLiteral("em"), QStringLiteral("ex"),
                                      QStringLiteral("in"), QStringLiteral("mm"), QStringLiteral("pc"),
                                      QStringLiteral("pt"), QStringLiteral("px"), QStringLiteral("%")};
    return units;
}

namespace {
// A length: the number with its unit; without a number, a value read as a
// whole ("auto") is written as read, a bare unit of the unit lists nothing.
QString lengthValue(const QString& number, const QString& unit)
{
    // Examples: "12" with "px" gives "12px"; "" with "px" gives nothing; "" with "auto" gives
    // "auto", since "auto" is not in StyleUnits.
    if (!number.isEmpty())
        return number + unit;
    if (unit.isEmpty() || StyleUnits().contains(unit, Qt::CaseInsensitive))
        return QString();
    return unit;
}

// The builder's own word is written as the keyword it stands for; any other
// value ("normal", "700", "oblique") as it was read.
QString flagValue(const QString& value, const char* builderWord, const char* keyword)
{
    // The match ignores letter case, so "Small Caps" is also written as "small-caps".
    if (value.compare(QLatin1String(builderWord), Qt::CaseInsensitive) == 0)
        return QLatin1String(keyword);
    return value;
}

QString decorationWords(const QString& decoration)
{
    QString words;
    // Each word is found as a substring and written in a fixed order, so "line-through underline"
    // becomes "underline line-through". A value of just "none" replaces any match.
    if (decoration.contains(QLatin1String("underline")))
        words = QStringLiteral("underline ");
    if (decoration.contains(QLatin1String("overline")))
        words += QStringLiteral("overline ");
    if (decoration.contains(QLatin1String("line-through")))
        words += QStringLiteral("line-through");
    if (decoration.toLower() == QLatin1String("none"))
        words = QStringLiteral("none");
    // A value that holds none of the words ("blink") is kept as read rather
    // than dropped from the rule.
    if (words.isEmpty())
        words = decoration;
    return words;
}
} // namespace

QStringList StyleRule::Declarations() const
{
    QStringList out;
    auto add = [&out](const char* property, const QString& value) {
        if (!value.isEmpty())
            out << QLatin1String(property) + u':' + value + u';';
    };
    add("font-family", FontFamily);
    add("font-size", lengthValue(FontSize, FontSizeUnit));
    add("color", Color);
    add("text-transform", TextTransform);
    add("font-weight", flagValue(FontWeight, "bold", "bold"));
    add("font-style", flagValue(FontStyle, "italic", "italic"));
    add("font-variant", flagValue(FontVariant, "small caps", "small-caps"));
    add("text-decoration", decorationWords(TextDecoration));
    add("vertical-align", VerticalAlign);
    add("text-align", TextAlign);
    add("text-indent", lengthValue(TextIndent, TextIndentUnit));
    add("letter-spacing", lengthValue(LetterSpacing, LetterSpacingUnit));
    add("line-height", lengthValue(LineHeight, LineHeightUnit));
    add("background-color", BackgroundColor);
    add("background-image", BackgroundImage);
    add("background-repeat", BackgroundRepeat);
    add("height", lengthValue(StyleHeight, StyleHeightUnit));
    add("width", lengthValue(StyleWidth, StyleWidthUnit));
    add("left", lengthValue(StyleLeft, StyleLeftUnit));
    add("top", lengthValue(StyleTop, StyleTopUnit));
    add("position", Position);
    add("visibility", Visibility);
    add("z-index", ZIndex);
    // ExtraAttributes already holds "name:value;" text with its line breaks, so it goes in whole
    // as the last entry.
    if (!ExtraAttributes.isEmpty())
        out << ExtraAttributes;
    return out;
}

void StyleRule::GetStyleDefinition()
{
    Definition = Declarations().join(QString());
}

// ---- collection -------------------------------------------------------------

StyleRule* StyleRuleCollection::Add(StyleRule style, const QString& key)
{
    // A key that is already held, in any letter case, is refused before anything is stored. An
    // empty key is never checked or indexed, so any number of unkeyed styles can be added.
    if (!key.isEmpty() && index_.contains(fold(key)))
        return nullptr;
    entries_.emplace_back(key, std::make_unique<StyleRule>(std::move(style)));
    if (!key.isEmpty())
        index_.insert(fold(key), Count() - 1);
    return entries_.back().second.get();
}

StyleRule* StyleRuleCollection::Item(const QString& key) const
{
    const auto it = index_.constFind(fold(key));
    // index_ holds 0-based positions, while Item(position) counts from 1.
    return it == index_.constEnd() ? nullptr : entries_[static_cast<size_t>(*it)].second.get();
}

StyleRule* StyleRuleCollection::Item(qsizetype position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return entries_[static_cast<size_t>(position - 1)].second.get();
}

bool StyleRuleCollection::Remove(const QString& key)
{
    const auto it = index_.constFind(fold(key));
    if (it == index_.constEnd())
        return false;
    // Adding one turns the stored 0-based position into the 1-based position the other Remove
    // takes.
    return Remove(*it + 1);
}

bool StyleRuleCollection::Remove(qsizetype position)
{
    if (position < 1 || position > Count())
        return false;
    StyleRule* removed = entries_[static_cast<size_t>(position - 1)].second.get();
    // CurrentStyle is cleared before erase frees the rule.
    if (CurrentStyle == removed)
        CurrentStyle = nullptr;
    entries_.erase(entries_.begin() + (position - 1));
    // Erasing shifts each later entry down one, so the stored positions must be rebuilt. For
    // example, removing position 2 of 4 moves the old fourth entry from index 3 to index 2.
    reindex();
    return true;
}

void StyleRuleCollection::reindex()
{
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].first.isEmpty())
            index_.insert(fold(entries_[i].first), static_cast<qsizetype>(i));
}
