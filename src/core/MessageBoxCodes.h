#pragma once
// Message box styles and answers, numbered as the program's messages use
// them, and the title a message carries unless it is given one.

#include <QString>

inline const QString kAppTitle = QStringLiteral("Corvane 2002");

enum MsgBoxStyle : int {
    MbOkOnly = 0, MbOkCancel = 1, MbAbortRetryIgnore = 2, MbYesNoCancel = 3, MbYesNo = 4, MbRetryCancel = 5,
    MbCritical = 16, MbQuestion = 32, MbExclamation = 48, MbInformation = 64,
    MbDefaultButton2 = 256, MbDefaultButton3 = 512,
};
enum MsgBoxResult : int { MbOk = 1, MbCancel = 2, MbAbort = 3, MbRetry = 4, MbIgnore = 5, MbYes = 6, MbNo = 7 };
