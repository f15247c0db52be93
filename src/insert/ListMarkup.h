#pragma once
// The markup of the list builders: numbered (OL), bulleted (UL) and
// definition (DL) lists built item by item. Items are indented with a tab and
// end with CR LF; the item texts go in as typed. The tag case is an
// argument: upper case when it is true.

#include <QString>

// One numbered or bulleted item: tab, "<LI> ", the text, CR LF.
QString ListItem(const QString& text, bool upperCase);
// One definition pair: tab, "<DT> ", the topic, CR LF, two tabs, "<DD> ", the text, CR LF.
QString DefinitionPair(const QString& topic, const QString& text, bool upperCase);

// The TYPE value a number type of the list stands for ("1", "A", "a", "I",
// "i"), or "" for any other text.
QString NumberTypeValue(const QString& typeText);

// True when the number the start text begins with is at least 1.
bool StartNumberAccepted(const QString& startText);
inline const QString kStartNumberMessage = QStringLiteral("The Start value must be equal to or greater than 1.");

// The whole lists, around the items added so far. The numbered list writes
// TYPE (unless the type text is no list entry) and START (unless the start is
// "1"); the bulleted list writes the shape of option 0 disc, 1 circle or 2
// square (none for -1) and ends without a line break.
QString NumberedList(const QString& items, const QString& typeText, const QString& startText, bool upperCase);
QString BulletedList(const QString& items, int bulletOption, bool upperCase);
QString DefinitionList(const QString& pairs, bool upperCase);

// The text of a topic wrapped in a style's tags ("<B>", "<I>" or "<U>" and
// the end tag), upper case in both tag cases.
QString StyledTopic(const QString& topic, const QString& tagName);
