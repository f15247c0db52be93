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
QLabel* whiteLabel(QWidget* parent, const char* name, const QString& text, int pointSize, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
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
    setObjectName(QStringLiteral("AboutFrm"));
    setWindowTitle(QStringLiteral("About Corvane 2002"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContextID", kAboutHelpTopic);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette black = Picture1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture1->setPalette(black);
    Picture2 = new QLabel(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setPixmap(WelcomePictures::Logo(128));
    auto* title = whiteLabel(Picture1, "Label1", QStringLiteral("Corvane 2002"), 20, true);
    Label2 = whiteLabel(Picture1, "Label2", QString(), 0, false);
    auto* line = whiteLabel(Picture1, "Label5", QStringLiteral("The HTML editor for authors who write their pages by hand."), 0, false);
    line->setWordWrap(true);
    Label3 = new ClickLabel(QStringLiteral("www.corvane.example"), Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setToolTip(kMakerAddress);
    QFont underlined = Label3->font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
    setLinkColor(Qt::white);
    Label3->installEventFilter(this);

    // The maker's lines stand with the name, so the black panel holds one
    // block, centred, beside a picture of its height.
    Label4 = whiteLabel(Picture1, "Label4", QStringLiteral("E-mail: info@corvane.example"), 0, false);
    Label4->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(TwipsToPixels(60));
    texts->addStretch(1);
    texts->addWidget(title);
    texts->addWidget(Label2);
    texts->addSpacing(TwipsToPixels(180));
    texts->addWidget(line);
    texts->addSpacing(TwipsToPixels(180));
    texts->addWidget(Label3);
    texts->addWidget(Label4);
    texts->addStretch(1);
    auto* panel = new QHBoxLayout(Picture1);
    panel->setContentsMargins(TwipsToPixels(300), TwipsToPixels(240), TwipsToPixels(300), TwipsToPixels(240));
    panel->setSpacing(TwipsToPixels(300));
    panel->addWidget(Picture2, 0, Qt::AlignVCenter);
    panel->addLayout(texts, 1);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setMinimumWidth(TwipsToPixels(1215));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(TwipsToPixels(300), TwipsToPixels(150), TwipsToPixels(240), TwipsToPixels(180));
    bottom->addStretch(1);
    bottom->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Picture1, 1);
    layout->addLayout(bottom);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Label3, &ClickLabel::clicked, this, &AboutBox::Label3_Click);
}

void AboutBox::Run()
{
    AboutBox about(HostChrome().MainWidget());
    about.Form_Load();
    Ui::ExecDialog(about);
}

void AboutBox::Form_Load()
{
    setFixedSize(std::max(TwipsToPixels(7245), sizeHint().width()), std::max(TwipsToPixels(4890), sizeHint().height()));
    Label2->setText(QStringLiteral("Version ") + QStringLiteral("2002.05"));
    Command1->setFocus();
}

void AboutBox::Label3_Click()
{
    ShellOpenDocument(this, kMakerAddress);
}

void AboutBox::setLinkColor(const QColor& color)
{
    QPalette palette = Label3->palette();
    palette.setColor(QPalette::WindowText, color);
    Label3->setPalette(palette);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Cyan while the pointer is over the address, white again when it leaves.
    if (watched == Label3 && event->type() == QEvent::Enter)
        setLinkColor(Qt::cyan);
    else if (watched == Label3 && event->type() == QEvent::Leave)
        setLinkColor(Qt::white);
    return QDialog::eventFilter(watched, event);
}
