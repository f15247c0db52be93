#pragma once

#include <QString>

// The line break of the markup the program writes into a document.
inline const QString kCrLf = QStringLiteral("\r\n");
