/*
 * Builds the modal About dialog: a black panel holding the program's picture beside a centred
 * column of white labels, with a row below holding only the OK button. Run creates the box over
 * the host's main widget, and fitAndShowVersion must run next to fix its size and fill the version
 * line before the dialog is executed. The address label is a ClickLabel: its clicks open
 * kMakerAddress through the shell, and the dialog filters that label's enter and leave events to
 * recolour it. Every control gets its object name from the header's constants.
 */
#include "mainwindow/AboutBox.h"

#include "core/BrowserLaunch.h"
#include "core/ClickLabel.h"
#include "core/DialogParts.h"
#include "core/Twips.h"
#include "core/Ui.h"
#include "core/WindowChromeHost.h"
#include "mainwindow/WelcomePictures.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Makes a label on the black panel whose text is white through the palette's WindowText role; a
// pointSize of 0 or less keeps the inherited size, so only the title (20) sets one.
QLabel* whiteLabel(QWidget* parent, QLatin1StringView name, const QString& text, int pointSize, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}
} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("About Corvane 2002"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kAboutHelpTopic);

    blackPanel = new QFrame(this);
    blackPanel->setObjectName(BlackPanel);
    // Without autoFillBackground the palette's black Window colour is never painted, and the panel
    // would show the dialog's own background.
    blackPanel->setAutoFillBackground(true);
    QPalette black = blackPanel->palette();
    black.setColor(QPalette::Window, Qt::black);
    blackPanel->setPalette(black);
    logoPicture = new QLabel(blackPanel);
    logoPicture->setObjectName(LogoPicture);
    logoPicture->setPixmap(WelcomePictures::Logo(128));
    auto* title = whiteLabel(blackPanel, TitleLabel, QStringLiteral("Corvane 2002"), 20, true);
    // The version line starts empty; fitAndShowVersion fills it once the box is built.
    versionLabel = whiteLabel(blackPanel, VersionLabel, QString(), 0, false);
    auto* line = whiteLabel(blackPanel, DescriptionLabel,
                            QStringLiteral("The HTML editor for authors who write their pages by hand."), 0, false);
    line->setWordWrap(true);
    addressLabel = new ClickLabel(QStringLiteral("www.corvane.example"), blackPanel);
    addressLabel->setObjectName(AddressLabel);
    addressLabel->setCursor(Qt::PointingHandCursor);
    addressLabel->setToolTip(kMakerAddress);
    QFont underlined = addressLabel->font();
    underlined.setUnderline(true);
    addressLabel->setFont(underlined);
    // The address starts white like the other lines, the same colour the Leave event restores.
    setLinkColor(Qt::white);
    // The dialog itself watches the label's events, so eventFilter can recolour it while the
    // pointer is over it.
    addressLabel->installEventFilter(this);

    // The maker's lines stand with the name, so the black panel holds one
    // block, centred, beside a picture of its height.
    mailLabel = whiteLabel(blackPanel, MailLabel, QStringLiteral("E-mail: info@corvane.example"), 0, false);
    // The mail line is no link, but it can be selected with the mouse so the address can be
    // copied.
    mailLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(TwipsToPixels(60));
    // This stretch and the one after the mail line split any spare height evenly, which centres
    // the block vertically beside the picture.
    texts->addStretch(1);
    texts->addWidget(title);
    texts->addWidget(versionLabel);
    texts->addSpacing(TwipsToPixels(180));
    texts->addWidget(line);
    texts->addSpacing(TwipsToPixels(180));
    texts->addWidget(addressLabel);
    texts->addWidget(mailLabel);
    texts->addStretch(1);
    auto* panel = new QHBoxLayout(blackPanel);
    panel->setContentsMargins(TwipsToPixels(300), TwipsToPixels(240), TwipsToPixels(300), TwipsToPixels(240));
    panel->setSpacing(TwipsToPixels(300));
    panel->addWidget(logoPicture, 0, Qt::AlignVCenter);
    // Stretch factor 1 gives the text column all the width the picture leaves.
    panel->addLayout(texts, 1);

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(OkButton);
    okButton->setDefault(true);
    okButton->setMinimumWidth(TwipsToPixels(1215));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(TwipsToPixels(300), TwipsToPixels(150), TwipsToPixels(240), TwipsToPixels(180));
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The panel takes any extra height; the button row keeps its natural height.
    layout->addWidget(blackPanel, 1);
    layout->addLayout(bottom);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(addressLabel, &ClickLabel::clicked, this, &AboutBox::visitWebSite);
}

void AboutBox::Run()
{
    // The box lives on the stack with the host's main widget as parent; ExecDialog runs it
    // modally, and it is destroyed when Run returns.
    AboutBox about(HostChrome().MainWidget());
    about.fitAndShowVersion();
    Ui::ExecDialog(about);
}

void AboutBox::fitAndShowVersion()
{
    // The size is fixed at no less than 7245 × 4890 twips and grows only where the layout's hint
    // asks for more: a hint wider than the minimum wins on width while the height stays at the
    // minimum.
    setFixedSize(std::max(TwipsToPixels(7245), sizeHint().width()), std::max(TwipsToPixels(4890), sizeHint().height()));
    versionLabel->setText(QStringLiteral("Version ") + QStringLiteral("2002.05"));
    // Keyboard focus starts on OK.
    okButton->setFocus();
}

void AboutBox::visitWebSite()
{
    ShellOpenDocument(this, kMakerAddress);
}

void AboutBox::setLinkColor(const QColor& color)
{
    // Only the WindowText role changes, so the underlined font set in the constructor stays.
    QPalette palette = addressLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    addressLabel->setPalette(palette);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Cyan while the pointer is over the address, white again when it leaves.
    if (watched == addressLabel && event->type() == QEvent::Enter)
        setLinkColor(Qt::cyan);
    else if (watched == addressLabel && event->type() == QEvent::Leave)
        setLinkColor(Qt::white);
    // The filter never consumes an event, so the label still gets every event, its clicks
    // included.
    return QDialog::eventFilter(watched, event);
}
