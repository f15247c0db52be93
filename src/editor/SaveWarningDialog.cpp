/*
 * Builds the offer to save first and the check that decides whether to show it. SaveWarningCheck
 * shows the dialog only when the setting allows it and the active document is untitled. The
 * dialog's result then steers the caller: Yes (Accepted) or No (NoAnswer) go on, and Rejected
 * stops the command. Every way of closing passes through done(), which stores the opt-out.
 */
#include "editor/SaveWarningDialog.h"

#include "core/AppHost.h"
#include "core/TextControl.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/Ui.h"
#include "editor/DocumentFiles.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SaveWarningDialog::SaveWarningDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Warning: Save document"));
    adviceLabel = new QLabel(this);
    adviceLabel->setObjectName(AdviceLabel);
    adviceLabel->setWordWrap(true);
    adviceLabel->setText(QStringLiteral("Corvane advises you to save your document before inserting any images, hyperlinks or objects.")
                    + QStringLiteral("\r\n\r\n")
                    + QStringLiteral("Click 'YES' to save your document or click 'NO' to proceed without saving."));
    dontShowAgainCheck = new QCheckBox(QStringLiteral("Don't show me this again"), this);
    dontShowAgainCheck->setObjectName(DontShowAgainCheck);
    auto* yes = new QPushButton(QStringLiteral("&Yes"), this);
    yes->setObjectName(YesButton);
    // Enter picks Yes, the save-first answer.
    yes->setDefault(true);
    auto* no = new QPushButton(QStringLiteral("&No"), this);
    no->setObjectName(NoButton);
    connect(yes, &QPushButton::clicked, this, &SaveWarningDialog::saveFirst);
    connect(no, &QPushButton::clicked, this, &SaveWarningDialog::goOnUnsaved);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(adviceLabel);
    layout->addWidget(dontShowAgainCheck);
    layout->addLayout(buttons);
}

void SaveWarningDialog::saveFirst()
{
    // An empty path from a cancelled Save As skips the save, yet the dialog still accepts, so the
    // insertion goes on unsaved.
    const QString path = GetSaveAsFileName();
    if (!path.isEmpty())
        SaveDocumentAs(path);
    accept();
}

void SaveWarningDialog::goOnUnsaved()
{
    // NoAnswer (2) differs from Rejected (0) and Accepted (1), so No does not cancel the caller's
    // command.
    done(NoAnswer);
}

void SaveWarningDialog::done(int result)
{
    // However the dialog closes (Yes, No, Esc, the close box), a ticked box
    // switches the offer off for good.
    if (dontShowAgainCheck->isChecked())
        Settings::Save(SettingsKeys::Miscellaneous::Section, SettingsKeys::Miscellaneous::SaveWarning, QStringLiteral("off"));
    QDialog::done(result);
}

bool SaveWarningCheck()
{
    if (!SettingsKeys::Miscellaneous::SaveWarningShown())
        return true;
    DocumentWindow* active = ActiveForm();
    if (!active || !active->IsUntitled())
        return true;
    SaveWarningDialog dialog(Host().MainWidget());
    // Any result but Rejected, which covers both Yes and No, lets the insertion go on.
    if (Ui::ExecDialog(dialog) != QDialog::Rejected)
        return true;
    // Esc or the close box: the command stops, and the text has the focus again.
    if (DocumentWindow* form = ActiveForm())
        form->textControl()->setFocus();
    return false;
}
