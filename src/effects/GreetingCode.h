#pragma once
// The personal greeting: a script that asks a first-time visitor for a name
// (in a prompt box or a small form written into the page), keeps it in a
// cookie and greets the visitor by name on later visits, optionally with the
// number of visits and the time of the last one. Always written as shown.

#include "effects/SpecialEffectsCode.h"

#include <QString>

struct GreetingSettings {
    QString askText;          // the name request; "" stands for the default
    QString greeting;
    bool popupBox = true;     // ask in a prompt box, else in a form on the page
    bool showVisits = false;
    bool showLastVisit = false;
};

// The request text when none is given.
inline const QString kDefaultNameRequest = QStringLiteral("Please enter your name:");

// The script functions (head) and the calls that show the greeting and the
// chosen extras (body). The texts are escaped for the script's strings; the
// values read back from cookies are escaped for the page before they are
// written into it.
EffectCode CreateHTMLcode(const GreetingSettings& settings);
