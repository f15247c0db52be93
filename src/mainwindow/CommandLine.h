#pragma once
// The program's command line: the name of the one file to open, as typed
// (its words joined by blanks), and the options left to Qt.
//
// Qt takes its own options (-style, -reverse...) from the arguments it is
// given, so a file named like one of them would never open. After "--" every
// word is part of the name; before it, a word that starts with "-" goes to Qt
// unless it names an existing file. Options Qt does not know stay part of
// the name.

#include <QStringList>

// The arguments (without the program's own name) that Qt may see, in order.
QStringList ArgumentsForQt(const QStringList& arguments);
// The file's name: every argument that was not given to Qt, and those given
// to it that it left (leftByQt, in order), joined by blanks in their order.
QString CommandLineFileName(const QStringList& arguments, const QStringList& leftByQt);
