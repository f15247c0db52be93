#pragma once
// The web wizard's steps: the fixed upper-case texts each step writes at the
// caret, the caret moves between them, the order the steps must be taken in,
// and the texts of the eight screens.

#include <QString>

namespace WebWizard {

enum Step { Html, Head, Body, Text, Link, Image, StepCount };

// What each step writes.
QString HtmlText();                                      // replaces the whole text
QString HeadText(const QString& title);
QString BodyText();
QString SentenceText(const QString& sentence);
QString LinkText(const QString& address, const QString& hypertext);
QString ImageText(const QString& file);

// Where the caret goes before (HEAD +10, BODY +4) and after (BODY -13) a step.
int CaretMoveBefore(Step step);
int CaretMoveAfter(Step step);

// The message that refuses a step taken before the steps it needs, given
// which steps are done; "" when the step may be written.
QString OrderMessage(Step step, const bool done[StepCount]);

// The explanation shown on screen 1 to 8 ("" for screens without one).
QString ScreenText(int screen);

// The example address in the hypertext explanation.
inline const QString kExampleSite = QStringLiteral("http://www.example.com/index.html");

} // namespace WebWizard
