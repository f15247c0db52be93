#pragma once
// The style model: one style rule (a selector and the properties the style
// builder can set), the keyed collection of the rules of a page, and the
// application-wide variables the style dialogs share.
//
// Values are kept exactly as typed or read; the declaration text is rebuilt
// from them only when GetStyleDefinition is called.

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class StyleRule {
public:
    // Status values.
    enum : int { Unchanged = 0, Changed = 1, Removed = 2 };

    QString StyleName;          // the selector as written, also the key in PageStyles
    QString FontFamily;
    QString FontSize;           // number part
    QString FontSizeUnit;       // unit part, written right after the number
    QString Color;
    QString Definition;         // the declarations between the braces, as read or last rebuilt
    QString TextTransform;
    QString FontWeight;
    QString FontStyle;
    QString FontVariant;
    QString TextDecoration;
    QString VerticalAlign;
    QString TextAlign;
    QString TextIndent;
    QString TextIndentUnit;
    QString LetterSpacing;
    QString LetterSpacingUnit;
    QString LineHeight;
    QString LineHeightUnit;
    QString BackgroundColor;
    QString BackgroundImage;
    QString BackgroundRepeat;
    QString StoredLocation;
    QString StyleWidth;
    QString StyleWidthUnit;
    QString StyleHeight;
    QString StyleHeightUnit;
    QString StyleLeft;
    QString StyleLeftUnit;
    QString StyleTop;
    QString StyleTopUnit;
    QString Position;
    QString Visibility;
    QString ZIndex;
    QString ExtraAttributes;    // declarations of no field: "name:value;" and CR LF each
    int Status = Unchanged;     // 0 as read, 1 to be written, 2 to be deleted

    // Rebuilds Definition from the fields (see Declarations).
    void GetStyleDefinition();

    // The declarations the fields stand for, in their fixed order, each
    // "property:value;"; ExtraAttributes, when set, is the last entry,
    // unchanged. GetStyleDefinition joins them without separators.
    QStringList Declarations() const;
};

// The units of the style builder's unit lists. A unit of this list without a
// number writes nothing; any other value read without a number ("auto",
// "normal", "x-large") is written back as read.
const QStringList& StyleUnits();

// The rules of one page, in the order they were added. Keys are compared
// without regard to letter case; a style added without a key can only be
// reached by its position.
class StyleRuleCollection {
public:
    // Adds a copy of the style under the key and returns it; nothing (the
    // collection unchanged) when the key is already held.
    StyleRule* Add(StyleRule style, const QString& key);
    // By key, or nothing when the key is not held.
    StyleRule* Item(const QString& key) const;
    // By position, counted from 1; nothing outside 1..Count().
    StyleRule* Item(qsizetype position) const;
    qsizetype Count() const { return static_cast<qsizetype>(entries_.size()); }
    bool Remove(const QString& key);
    bool Remove(qsizetype position);

    // Iteration in the order of adding, removed styles (status 2) included.
    class Iterator {
    public:
        using Inner = std::vector<std::pair<QString, std::unique_ptr<StyleRule>>>::const_iterator;
        explicit Iterator(Inner it) : it_(it) {}
        StyleRule& operator*() const { return *it_->second; }
        StyleRule* operator->() const { return it_->second.get(); }
        Iterator& operator++() { ++it_; return *this; }
        bool operator!=(const Iterator& other) const { return it_ != other.it_; }
        bool operator==(const Iterator& other) const { return it_ == other.it_; }

    private:
        Inner it_;
    };
    Iterator begin() const { return Iterator(entries_.cbegin()); }
    Iterator end() const { return Iterator(entries_.cend()); }

private:
    static QString fold(const QString& key) { return key.toCaseFolded(); }
    void reindex();

    std::vector<std::pair<QString, std::unique_ptr<StyleRule>>> entries_;   // key as given, style
    QHash<QString, qsizetype> index_;                                      // folded key -> position (0-based)
};

// The collection of the style dialog that is open (the style manager, the
// hyperlink dialog); nothing while none is.
extern std::unique_ptr<StyleRuleCollection> PageStyles;
// The style last created by the parser or added by the builder, or the one a
// loop over PageStyles is at; nothing when there is none. Released with PageStyles.
extern StyleRule* CurrentStyle;
// Why the style builder or the style manager was opened: 1 add (builder) or
// manage (manager), 2 edit, 3 apply, 4 inline, 5 add to the manager's list.
extern int CSSMode;

// Creates PageStyles empty (replacing any earlier one); ReleasePageStyles
// drops it and CurrentStyle.
void CreatePageStyles();
void ReleasePageStyles();

// Holds a fresh PageStyles for as long as it lives.
class PageStylesScope {
public:
    PageStylesScope() { CreatePageStyles(); }
    ~PageStylesScope() { ReleasePageStyles(); }
    PageStylesScope(const PageStylesScope&) = delete;
    PageStylesScope& operator=(const PageStylesScope&) = delete;
};
