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
using namespace WidgetBuilders;
using namespace WebWizard;

namespace {
QLabel* explanation(QWidget* parent, const QString& name, int screen)
{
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
    setObjectName(u"WebWiz"_s);
    setWindowTitle(u"Web Wizard"_s);
    setProperty("HelpContextID", kHelpTopic);

    Label1 = label(this, u"Label1"_s, u"Web Wizard!"_s);
    QFont title(u"Times New Roman"_s, 30);
    title.setBold(true);
    title.setItalic(true);
    Label1->setFont(title);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(palette);
    Label1->setAlignment(Qt::AlignCenter);

    const char* labels[] = {"", "Label2", "Label3", "Head", "BodyLabel", "TextLabel", "LinkLabel", "ImageLabel", "Finish"};
    for (int screen = 1; screen <= kScreens; ++screen)
        Screen[screen] = buildScreen(screen, QLatin1String(labels[screen]));

    Previous = named(new QPushButton(u"<< &Previous"_s, this), u"Previous"_s);
    NextButton = named(new QPushButton(u"&Next >>"_s, this), u"NextButton"_s);
    Command1 = named(new QPushButton(u"&Exit"_s, this), u"Command1"_s);
    for (QPushButton* button : {Previous, NextButton, Command1})
        button->setAutoDefault(false);
    NextButton->setDefault(true);
    connect(Previous, &QPushButton::clicked, this, &BeginnerWizard::Previous_Click);
    connect(NextButton, &QPushButton::clicked, this, &BeginnerWizard::NextButton_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = LayOutWizardButtons(Previous, NextButton, Command1, nullptr);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    for (int screen = 1; screen <= kScreens; ++screen)
        layout->addWidget(Screen[screen], 1);
    layout->addLayout(buttons);

    // Load.
    for (int i = 1; i <= 20; ++i)
        LinkSite->addItem(prefs.FavoriteURLs[static_cast<size_t>(i)]);
    LinkSite->setCurrentIndex(-1);
    LinkSite->setEditText(u"http://"_s);
    WizardScreen = 1;
    showScreen();

    // The client area is 5940 by 4530 twips, or what the longest screen needs.
    int height = 0;
    for (int screen = 1; screen <= kScreens; ++screen)
        height = std::max(height, Screen[screen]->heightForWidth(TwipsToPixels(5940) - 22));
    const int needed = Label1->sizeHint().height() + height + NextButton->sizeHint().height() + 40;
    resize(TwipsToPixels(5940), std::max(TwipsToPixels(4530), needed));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QWidget* BeginnerWizard::buildScreen(int screen, const QString& labelName)
{
    auto* page = named(new QWidget(this), u"Screen%1"_s.arg(screen));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(explanation(page, labelName, screen));
    auto button = [this, page](const QString& name, const QString& caption, Step step) {
        auto* b = named(new QPushButton(caption, page), name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, step] { InsertStep(step); });
        return b;
    };
    switch (screen) {
    case 2:
        Command4 = button(u"Command4"_s, u"&Insert <HTML> Tag"_s, Html);
        layout->addWidget(Command4, 0, Qt::AlignHCenter);
        break;
    case 3:
        TitleText = named(new QLineEdit(page), u"TitleText"_s);
        HeadCommand = button(u"HeadCommand"_s, u"&Insert <HEAD> Tag and Title"_s, Head);
        layout->addWidget(TitleText);
        layout->addWidget(HeadCommand, 0, Qt::AlignHCenter);
        break;
    case 4:
        BodyCommand = button(u"BodyCommand"_s, u"&Insert <BODY> tags"_s, Body);
        layout->addWidget(BodyCommand, 0, Qt::AlignHCenter);
        break;
    case 5:
        TextBox = named(new QLineEdit(page), u"TextBox"_s);
        TextCommand = button(u"TextCommand"_s, u"&Insert Text into Document"_s, Text);
        layout->addWidget(TextBox);
        layout->addWidget(TextCommand, 0, Qt::AlignHCenter);
        break;
    case 6: {
        Link = named(new QLineEdit(page), u"Link"_s);
        LinkSite = editableList(page, u"LinkSite"_s, {});
        LinkCommand = button(u"LinkCommand"_s, u"&Insert Hypertext Code"_s, WebWizard::Link);
        auto* grid = new QGridLayout;
        grid->addWidget(label(page, u"Label5"_s, u"Hypertext:"_s), 0, 0);
        grid->addWidget(Link, 0, 1);
        grid->addWidget(label(page, u"Label4"_s, u"Web Site URL:"_s), 1, 0);
        grid->addWidget(LinkSite, 1, 1);
        layout->addLayout(grid);
        layout->addWidget(LinkCommand, 0, Qt::AlignHCenter);
        break;
    }
    case 7: {
        ImageText = named(new QLineEdit(page), u"ImageText"_s);
        WebWizBrowse = named(new QPushButton(u"&Browse..."_s, page), u"WebWizBrowse"_s);
        WebWizBrowse->setAutoDefault(false);
        connect(WebWizBrowse, &QPushButton::clicked, this, &BeginnerWizard::WebWizBrowse_Click);
        ImageCommand = button(u"ImageCommand"_s, u"&Insert Image Code"_s, Image);
        auto* row = new QHBoxLayout;
        row->addWidget(ImageText, 1);
        row->addWidget(WebWizBrowse);
        layout->addLayout(row);
        layout->addWidget(ImageCommand, 0, Qt::AlignHCenter);
        break;
    }
    default:
        break;
    }
    layout->addStretch(1);
    return page;
}

QPushButton* BeginnerWizard::stepButton(Step step) const
{
    switch (step) {
    case Html: return Command4;
    case Head: return HeadCommand;
    case Body: return BodyCommand;
    case Text: return TextCommand;
    case WebWizard::Link: return LinkCommand;
    case Image: return ImageCommand;
    default: return nullptr;
    }
}

void BeginnerWizard::showScreen()
{
    for (int screen = 1; screen <= kScreens; ++screen)
        Screen[screen]->setVisible(screen == WizardScreen);
    Previous->setEnabled(WizardScreen > 1);
    NextButton->setEnabled(WizardScreen < kScreens);
    QWidget* focus = WizardScreen == 3 ? static_cast<QWidget*>(TitleText)
                     : WizardScreen == 5 ? static_cast<QWidget*>(TextBox)
                     : WizardScreen == 6 ? static_cast<QWidget*>(Link)
                                         : nullptr;
    if (focus)
        focus->setFocus();
    else if (!NextButton->isEnabled())
        Previous->setFocus();
    else
        NextButton->setFocus();
}

void BeginnerWizard::NextButton_Click()
{
    if (WizardScreen >= kScreens)
        return;
    ++WizardScreen;
    showScreen();
}

void BeginnerWizard::Previous_Click()
{
    if (WizardScreen <= 1)
        return;
    --WizardScreen;
    showScreen();
}

void BeginnerWizard::InsertStep(Step step)
{
    bool done[StepCount];
    for (int s = 0; s < StepCount; ++s)
        done[s] = !stepButton(Step(s))->isEnabled();
    if (done[step])
        return;
    if (const QString message = OrderMessage(step, done); !message.isEmpty()) {
        Ui::MsgBox(message);
        QWidget* focus = step == Head ? static_cast<QWidget*>(TitleText)
                         : step == Text ? static_cast<QWidget*>(TextBox)
                         : step == WebWizard::Link ? static_cast<QWidget*>(Link)
                         : step == Image ? static_cast<QWidget*>(ImageText)
                                         : nullptr;
        if (focus)
            focus->setFocus();
        return;
    }
    TextControl* box = HostDocuments().ActiveTextBox();
    if (box) {
        if (step == Html) {
            box->setText(HtmlText());
        } else {
            QString text;
            switch (step) {
            case Head: text = HeadText(TitleText->text()); break;
            case Body: text = BodyText(); break;
            case Text: text = SentenceText(TextBox->text()); break;
            case WebWizard::Link: text = LinkText(LinkSite->currentText(), Link->text()); break;
            case Image: text = WebWizard::ImageText(ImageText->text()); break;
            default: break;
            }
            box->setSelStart(box->SelStart() + CaretMoveBefore(step));
            box->setSelText(text);
            box->setSelStart(box->SelStart() + CaretMoveAfter(step));
        }
    }
    // The button stays disabled: the record that its step is done.
    QPushButton* button = stepButton(step);
    if (button->hasFocus())
        NextButton->isEnabled() ? NextButton->setFocus() : Previous->setFocus();
    button->setEnabled(false);
}

void BeginnerWizard::WebWizBrowse_Click()
{
    const QString link = BrowseForRelativeFile(FilePicker::Images);
    if (link.isEmpty())
        ImageText->clear();   // a cancelled browse leaves no file
    else
        ImageText->setText(link);
}

void BeginnerWizard::Open()
{
    BeginnerWizard dialog(HostChrome().MainWidget());
    Ui::ExecDialog(dialog);
    FocusActiveDocument();
}
