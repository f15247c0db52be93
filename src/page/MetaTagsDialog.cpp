/*
 * Builds the META Tags dialog and turns its OK into the three META lines. The constructor lays out
 * three group boxes (description, keywords, splash) above the OK, Cancel and Help row. The splash
 * fields stay hidden and disabled until the check box is clicked. acceptMetaTags reads the boxes
 * and has BuildMetaLines make the lines in the preferred tag case, then stores them in shared
 * state; an incomplete splash keeps the dialog open. done clears shared.EditTagMode however the
 * dialog closes.
 */
#include "page/MetaTagsDialog.h"

#include "core/DialogParts.h"
#include "core/Preferences.h"
#include "core/SharedState.h"
#include "core/Ui.h"
#include "core/UpDown.h"
#include "core/WidgetBuilders.h"
#include "page/MetaTagLines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kMetaTagsHelpTopic = 652;

// A multi-line box held to three lines of its font plus a fixed margin, whatever the dialog's
// height.
QPlainTextEdit* textArea(QWidget* parent, const QString& name, const QString& tip)
{
    using namespace WidgetBuilders;
    QPlainTextEdit* edit = multiLineBox(parent, name, tip);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 12);
    return edit;
}
} // namespace

MetaTagsDialog::MetaTagsDialog(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"META Tags"_s);

    auto* describe = named(new QGroupBox(u"Web page description"_s, this), u"Frame1"_s);
    descriptionBox =
        textArea(describe, DescriptionBox, u"This text is a description of the Web page (for search engine use)"_s);
    auto* describeLayout = new QVBoxLayout(describe);
    describeLayout->addWidget(
        wrapped(describe, QString(), u"Type a description (250 characters) of your Web page for search engines to use."_s));
    describeLayout->addWidget(descriptionBox);

    auto* keywords = named(new QGroupBox(u"Web page keywords"_s, this), u"Frame2"_s);
    keywordsBox =
        textArea(keywords, KeywordsBox, u"This text represents keywords for the Web page (for search engine use)"_s);
    auto* keywordsLayout = new QVBoxLayout(keywords);
    keywordsLayout->addWidget(
        wrapped(keywords, QString(),
                u"Type key words or phrases (separated by commas) that are related to your Web page.  "
                "Search engines will use these keywords to index your Web page."_s));
    keywordsLayout->addWidget(keywordsBox);

    auto* splash = named(new QGroupBox(u"Make this Web page into a Splash Screen"_s, this), u"Frame3"_s);
    splashCheck = named(new QCheckBox(u"Make this page a splash screen."_s, splash), SplashCheck);
    splashCheck->setToolTip(u"Select this to make the current Web page into a splash page"_s);
    secondsBox = named(new QLineEdit(splash), SecondsBox);
    secondsBox->setToolTip(u"This is the number of seconds to pause before the 2nd Web page is displayed"_s);
    secondsBox->setFixedWidth(56);
    // The up-down is given the seconds box and the bounds 0 and 60.
    secondsUpDown = named(new UpDown(secondsBox, 0, 60, splash), SecondsUpDown);
    nextPageBox = named(new QLineEdit(splash), NextPageBox);
    nextPageBox->setToolTip(
        u"This is the URL (address) of the Web page to load after the splash screen Web page has expired"_s);
    secondsLabel =
        named(new QLabel(u"Number of seconds to wait before loading second page:"_s, splash), SecondsLabel);
    secondsLabel->setBuddy(secondsBox);
    nextPageLabel = named(new QLabel(u"URL of second Web page:"_s, splash), NextPageLabel);
    nextPageLabel->setBuddy(nextPageBox);
    auto* seconds = new QHBoxLayout;
    seconds->setSpacing(0);
    seconds->addWidget(secondsBox);
    seconds->addWidget(secondsUpDown);
    seconds->addStretch(1);
    auto* fields = new QGridLayout;
    fields->addWidget(secondsLabel, 0, 0);
    fields->addLayout(seconds, 0, 1);
    fields->addWidget(nextPageLabel, 1, 0, 1, 2);
    fields->addWidget(nextPageBox, 2, 0, 1, 2);
    fields->setColumnStretch(1, 1);
    auto* splashLayout = new QVBoxLayout(splash);
    splashLayout->addWidget(
        wrapped(splash, QString(),
                u"Splash screens are Web pages that display for a certain period of time.  When the time "
                "limit has expired, a different Web page loads in the browser."_s));
    splashLayout->addWidget(splashCheck);
    splashLayout->addLayout(fields);
    // The splash fields keep their place while hidden, so checking the box shows them without the
    // rest of the layout moving; they also start disabled.
    for (QWidget* hidden :
         {static_cast<QWidget*>(secondsLabel), static_cast<QWidget*>(secondsBox), static_cast<QWidget*>(secondsUpDown),
          static_cast<QWidget*>(nextPageLabel), static_cast<QWidget*>(nextPageBox)}) {
        keepPlaceWhenHidden(hidden);
        hidden->hide();
    }
    secondsBox->setEnabled(false);
    nextPageBox->setEnabled(false);

    const DialogButtonRow row = MakeDialogButtonRow(this, kMetaTagsHelpTopic, u"&OK"_s, u"&Cancel"_s, u"&Help"_s);
    okButton = named(row.ok, OkButton);
    cancelButton = named(row.cancel, CancelButton);
    helpButton = named(row.help, HelpButton);
    helpButton->setToolTip(u"Click here for help..."_s);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(describe);
    layout->addWidget(keywords);
    layout->addWidget(splash);
    layout->addLayout(row.layout);

    connect(splashCheck, &QCheckBox::clicked, this, &MetaTagsDialog::showSplashFields);
    connect(okButton, &QPushButton::clicked, this, &MetaTagsDialog::acceptMetaTags);
    // Room for the wrapped explanations at the dialog's width.
    resize(480, heightForWidth(480));
    descriptionBox->setFocus();
}

int MetaTagsDialog::Open(QWidget* parent)
{
    // The dialog lives on the stack for the one modal run; after Open returns, only what OK left
    // in shared state remains.
    MetaTagsDialog dialog(parent);
    return Ui::ExecDialog(dialog);
}

void MetaTagsDialog::showSplashFields()
{
    // Visibility and the enabled state follow the check box together; focus moves to the seconds
    // only when the fields appear.
    const bool on = splashCheck->isChecked();
    for (QWidget* part :
         {static_cast<QWidget*>(secondsLabel), static_cast<QWidget*>(secondsBox), static_cast<QWidget*>(secondsUpDown),
          static_cast<QWidget*>(nextPageLabel), static_cast<QWidget*>(nextPageBox)})
        part->setVisible(on);
    secondsBox->setEnabled(on);
    nextPageBox->setEnabled(on);
    if (on)
        secondsBox->setFocus();
}

void MetaTagsDialog::acceptMetaTags()
{
    PageProperties::MetaInput input;
    // Line breaks typed into the boxes stay in the lines, as the document writes them.
    input.description = descriptionBox->toPlainText().replace(u'\n', u"\r\n"_s);
    input.keywords = keywordsBox->toPlainText().replace(u'\n', u"\r\n"_s);
    input.splash = splashCheck->isChecked();
    input.seconds = secondsBox->text();
    input.url = nextPageBox->text();
    const PageProperties::MetaLines lines = PageProperties::BuildMetaLines(input, prefs.TagCase == 1);
    // The lines are stored before the splash check, so an incomplete splash still leaves the
    // description, the keywords and an empty refresh line in shared state, even if the dialog is
    // then cancelled.
    shared.MetaDescriptionTag = lines.description;
    shared.MetaKeywordsTag = lines.keywords;
    shared.MetaRefreshTag = lines.refresh;
    // Without seconds or an address, the dialog stays open with focus on the seconds instead of
    // accepting.
    if (lines.splashIncomplete) {
        Ui::MsgBox(u"Please enter the number of seconds and the Web page URL for the splash screen."_s);
        secondsBox->setFocus();
        return;
    }
    accept();
}

void MetaTagsDialog::done(int result)
{
    // Every close passes through done, whether by OK, Cancel or Esc, so EditTagMode is reset to 0
    // each time.
    shared.EditTagMode = 0;
    QDialog::done(result);
}
