/*
 * Runs a step-by-step wizard for building a first page. Screens of explanation are stacked in one
 * layout, only the current one is visible, and Previous and Next move between them. Screens 2 to 7
 * each carry a button that writes one piece of page text into the active text box. A disabled
 * button records that its step is done, and insertStep gathers these records so that OrderMessage
 * can refuse steps taken out of order. The constructor also fills the link list from the favourite
 * addresses and sizes the window to the tallest screen.
 */
#include "insert/BeginnerWizard.h"

#include "core/DialogParts.h"
#include "core/FilePicker.h"
#include "core/DocumentHost.h"
#include "core/PagePaths.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"
#include "core/WindowChromeHost.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
QLabel* explanation(QWidget* parent, const QString& name, int screen)
{
    using namespace WebWizard;
    using namespace WidgetBuilders;
    QLabel* text = label(parent, name, ScreenText(screen));
    text->setTextFormat(Qt::PlainText);   // the texts hold tags to be read, and runs of blanks
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return text;
}
} // namespace

BeginnerWizard::BeginnerWizard(QWidget* parent)
    : QDialog(parent)
{
    using namespace WidgetBuilders;
    setObjectName(WindowName);
    setWindowTitle(u"Web Wizard"_s);
    setProperty("HelpContextID", kHelpTopic);

    titleLabel = label(this, TitleLabel, u"Web Wizard!"_s);
    QFont title(u"Times New Roman"_s, 30);
    title.setBold(true);
    title.setItalic(true);
    titleLabel->setFont(title);
    QPalette palette = titleLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    titleLabel->setPalette(palette);
    titleLabel->setAlignment(Qt::AlignCenter);

    // Index 0 is empty so that screen numbers, which start at 1, index labels and screens
    // directly.
    const QLatin1StringView labels[] = {{}, IntroductionLabel, HtmlLabel, HeadLabel, BodyLabel,
                                        TextLabel, LinkLabel, ImageLabel, FinishLabel};
    for (int screen = 1; screen <= kScreens; ++screen)
        screens[screen] = buildScreen(screen, labels[screen]);

    previousButton = named(new QPushButton(u"<< &Previous"_s, this), PreviousButton);
    nextButton = named(new QPushButton(u"&Next >>"_s, this), NextButton);
    exitButton = named(new QPushButton(u"&Exit"_s, this), ExitButton);
    // With auto-default off, Enter goes to the default button, Next, rather than to whichever
    // button has focus.
    for (QPushButton* button : {previousButton, nextButton, exitButton})
        button->setAutoDefault(false);
    nextButton->setDefault(true);
    connect(previousButton, &QPushButton::clicked, this, &BeginnerWizard::goToPreviousScreen);
    connect(nextButton, &QPushButton::clicked, this, &BeginnerWizard::goToNextScreen);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = LayOutWizardButtons(previousButton, nextButton, exitButton, nullptr);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    for (int screen = 1; screen <= kScreens; ++screen)
        layout->addWidget(screens[screen], 1);
    layout->addLayout(buttons);

    // Load.
    for (int i = 1; i <= 20; ++i)
        linkAddressBox->addItem(prefs.FavoriteURLs[static_cast<size_t>(i)]);
    linkAddressBox->setCurrentIndex(-1);
    linkAddressBox->setEditText(u"http://"_s);
    // The wizard starts on screen 1; showScreen hides the other screens and sets the buttons.
    currentScreen_ = 1;
    showScreen();

    // The client area is 5940 by 4530 twips, or what the longest screen needs.
    int height = 0;
    // Each screen's height is measured at the window width less 22 pixels; the window then takes
    // the title, the tallest screen, the Next button and 40 more pixels, if that is more than 4530
    // twips.
    for (int screen = 1; screen <= kScreens; ++screen)
        height = std::max(height, screens[screen]->heightForWidth(TwipsToPixels(5940) - 22));
    const int needed = titleLabel->sizeHint().height() + height + nextButton->sizeHint().height() + 40;
    resize(TwipsToPixels(5940), std::max(TwipsToPixels(4530), needed));
    // The window is centred on the primary screen's available area when there is one.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QWidget* BeginnerWizard::buildScreen(int screen, const QString& labelName)
{
    using namespace WebWizard;
    using namespace WidgetBuilders;
    auto* page = named(new QWidget(this), ScreenPage(screen));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(explanation(page, labelName, screen));
    // Each step button calls insertStep with its own step and is never made the default button.
    auto button = [this, page](const QString& name, const QString& caption, Step step) {
        auto* b = named(new QPushButton(caption, page), name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, step] { insertStep(step); });
        return b;
    };
    // Screens not listed here hold only their explanation; screens 2 to 7 add a step button and
    // any input that step needs.
    switch (screen) {
    case 2:
        htmlButton = button(HtmlButton, u"&Insert <HTML> Tag"_s, Html);
        layout->addWidget(htmlButton, 0, Qt::AlignHCenter);
        break;
    case 3:
        titleBox = named(new QLineEdit(page), TitleBox);
        headButton = button(HeadButton, u"&Insert <HEAD> Tag and Title"_s, Head);
        layout->addWidget(titleBox);
        layout->addWidget(headButton, 0, Qt::AlignHCenter);
        break;
    case 4:
        bodyButton = button(BodyButton, u"&Insert <BODY> tags"_s, Body);
        layout->addWidget(bodyButton, 0, Qt::AlignHCenter);
        break;
    case 5:
        textBox = named(new QLineEdit(page), TextBox);
        textButton = button(TextButton, u"&Insert Text into Document"_s, Text);
        layout->addWidget(textBox);
        layout->addWidget(textButton, 0, Qt::AlignHCenter);
        break;
    case 6: {
        hypertextBox = named(new QLineEdit(page), HypertextBox);
        // The link address list starts empty; the constructor fills it afterwards from the
        // favourites.
        linkAddressBox = editableList(page, LinkAddressBox, {});
        linkButton = button(LinkButton, u"&Insert Hypertext Code"_s, WebWizard::Link);
        auto* grid = new QGridLayout;
        grid->addWidget(label(page, u"Label5"_s, u"Hypertext:"_s), 0, 0);
        grid->addWidget(hypertextBox, 0, 1);
        grid->addWidget(label(page, u"Label4"_s, u"Web Site URL:"_s), 1, 0);
        grid->addWidget(linkAddressBox, 1, 1);
        layout->addLayout(grid);
        layout->addWidget(linkButton, 0, Qt::AlignHCenter);
        break;
    }
    case 7: {
        imageFileBox = named(new QLineEdit(page), ImageFileBox);
        browseButton = named(new QPushButton(u"&Browse..."_s, page), BrowseButton);
        browseButton->setAutoDefault(false);
        connect(browseButton, &QPushButton::clicked, this, &BeginnerWizard::browseForImage);
        imageButton = button(ImageButton, u"&Insert Image Code"_s, Image);
        auto* row = new QHBoxLayout;
        row->addWidget(imageFileBox, 1);
        row->addWidget(browseButton);
        layout->addLayout(row);
        layout->addWidget(imageButton, 0, Qt::AlignHCenter);
        break;
    }
    default:
        break;
    }
    layout->addStretch(1);
    return page;
}

// Maps a step to the button whose enabled state records whether that step is done.
QPushButton* BeginnerWizard::stepButton(WebWizard::Step step) const
{
    using namespace WebWizard;
    switch (step) {
    case Html: return htmlButton;
    case Head: return headButton;
    case Body: return bodyButton;
    case Text: return textButton;
    case WebWizard::Link: return linkButton;
    case Image: return imageButton;
    default: return nullptr;
    }
}

void BeginnerWizard::showScreen()
{
    for (int screen = 1; screen <= kScreens; ++screen)
        screens[screen]->setVisible(screen == currentScreen_);
    previousButton->setEnabled(currentScreen_ > 1);
    nextButton->setEnabled(currentScreen_ < kScreens);
    // A screen with a text field puts focus there; otherwise focus goes to Next, or to Previous on
    // the last screen, where Next is disabled.
    QWidget* focus = currentScreen_ == 3 ? static_cast<QWidget*>(titleBox)
                     : currentScreen_ == 5 ? static_cast<QWidget*>(textBox)
                     : currentScreen_ == 6 ? static_cast<QWidget*>(hypertextBox)
                                         : nullptr;
    if (focus)
        focus->setFocus();
    else if (!nextButton->isEnabled())
        previousButton->setFocus();
    else
        nextButton->setFocus();
}

void BeginnerWizard::goToNextScreen()
{
    // These guards keep currentScreen_ between 1 and kScreens, on top of the buttons being
    // disabled at the ends.
    if (currentScreen_ >= kScreens)
        return;
    ++currentScreen_;
    showScreen();
}

void BeginnerWizard::goToPreviousScreen()
{
    if (currentScreen_ <= 1)
        return;
    --currentScreen_;
    showScreen();
}

void BeginnerWizard::insertStep(WebWizard::Step step)
{
    using namespace WebWizard;
    // done[s] is true for each step whose button is already disabled, meaning its text was already
    // written.
    bool done[StepCount];
    for (int s = 0; s < StepCount; ++s)
        done[s] = !stepButton(Step(s))->isEnabled();
    // A step that is already done does nothing.
    if (done[step])
        return;
    // A non-empty message from OrderMessage refuses the step: the message is shown and focus goes
    // to the step's input field, if it has one. The button stays enabled, so the step can be tried
    // again.
    if (const QString message = OrderMessage(step, done); !message.isEmpty()) {
        Ui::MsgBox(message);
        QWidget* focus = step == Head ? static_cast<QWidget*>(titleBox)
                         : step == Text ? static_cast<QWidget*>(textBox)
                         : step == WebWizard::Link ? static_cast<QWidget*>(hypertextBox)
                         : step == Image ? static_cast<QWidget*>(imageFileBox)
                                         : nullptr;
        if (focus)
            focus->setFocus();
        return;
    }
    // With no active text box nothing is written, yet the step is still marked done below.
    TextControl* box = HostDocuments().ActiveTextBox();
    if (box) {
        if (step == Html) {
            // The HTML step replaces the whole text of the box, rather than inserting at the
            // caret.
            box->setText(HtmlText());
        } else {
            QString text;
            switch (step) {
            case Head: text = HeadText(titleBox->text()); break;
            case Body: text = BodyText(); break;
            case Text: text = SentenceText(textBox->text()); break;
            case WebWizard::Link: text = LinkText(linkAddressBox->currentText(), hypertextBox->text()); break;
            case Image: text = WebWizard::ImageText(imageFileBox->text()); break;
            default: break;
            }
            // The caret moves by CaretMoveBefore before the text replaces the selection, and by
            // CaretMoveAfter after it, so each step chooses where its text goes and where the
            // caret ends up.
            box->setSelStart(box->SelStart() + CaretMoveBefore(step));
            box->setSelText(text);
            box->setSelStart(box->SelStart() + CaretMoveAfter(step));
        }
    }
    // The button stays disabled: the record that its step is done.
    QPushButton* button = stepButton(step);
    // Focus moves off the button before it is disabled: to Next, or to Previous on the last
    // screen.
    if (button->hasFocus())
        nextButton->isEnabled() ? nextButton->setFocus() : previousButton->setFocus();
    button->setEnabled(false);
}

void BeginnerWizard::browseForImage()
{
    const QString link = BrowseForRelativeFile(FilePicker::Images);
    if (link.isEmpty())
        imageFileBox->clear();   // a cancelled browse leaves no file
    else
        imageFileBox->setText(link);
}

void BeginnerWizard::Open()
{
    BeginnerWizard dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
    // Focus returns to the active document once the wizard closes.
    FocusActiveDocument();
}
