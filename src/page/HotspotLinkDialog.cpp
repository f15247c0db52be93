#include "page/HotspotLinkDialog.h"

#include "core/DialogParts.h"
#include "core/FavoriteURLs.h"
#include "core/Folders.h"
#include "core/Preferences.h"
#include "core/Ui.h"
#include "core/WidgetBuilders.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kHelpTopic = 654;
} // namespace

HotspotLinkDialog::HotspotLinkDialog(HotspotState& state, QStringList& areaLines, QWidget* parent)
    : QDialog(parent)
    , state_(state)
    , areaLines_(areaLines)
{
    setObjectName(u"UsemapURL"_s);
    setWindowTitle(u"Specify URL to link to"_s);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->setEditable(true);
    Combo1->setCompleter(nullptr);   // what is typed stays as typed
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setToolTip(u"This is the URL (address) of the Web page to link to"_s);
    Combo1->addItem(u"http://"_s);
    for (int i = 1; i <= 20; ++i)
        Combo1->addItem(prefs.FavoriteURLs[size_t(i)]);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Combo1->setMinimumWidth(300);
    Label8 = new QLabel(u"Link the hotspot to this URL:"_s, this);
    Label8->setObjectName(u"Label8"_s);
    Label8->setBuddy(Combo1);
    Command4 = MakePictureButton(this, u"Command4"_s, QIcon(ResourcePath(u"images/browse.png"_s)),
                                 u"Browse for local Web page..."_s);
    Command3 = MakePictureButton(this, u"Command3"_s, Picture::Favorites, u"Browse Internet Explorer Favorites..."_s);

    Combo2 = new QComboBox(this);
    Combo2->setObjectName(u"Combo2"_s);
    Combo2->setEditable(true);
    Combo2->setCompleter(nullptr);   // what is typed stays as typed
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setToolTip(u"This is the name of the target frame where the Web page will be displayed"_s);
    Combo2->addItems({u"_blank"_s, u"_parent"_s, u"_self"_s, u"_top"_s});
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QString());
    Label9 = new QLabel(u"If using Frames, type the name of the frame you wish to target:"_s, this);
    Label9->setObjectName(u"Label9"_s);
    Label9->setBuddy(Combo2);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHelpTopic, u"&OK"_s, u"&Cancel"_s, QString());
    Command1 = row.ok;
    Command1->setObjectName(u"Command1"_s);
    Command2 = row.cancel;
    Command2->setObjectName(u"Command2"_s);

    auto* urlRow = new QHBoxLayout;
    urlRow->setSpacing(4);
    urlRow->addWidget(Combo1, 1);
    urlRow->addWidget(Command4);
    urlRow->addWidget(Command3);
    Command4->setFixedHeight(Combo1->sizeHint().height());
    Command3->setFixedHeight(Combo1->sizeHint().height());
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(Combo2);
    targetRow->addStretch(1);
    Combo2->setMinimumWidth(160);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label8);
    layout->addLayout(urlRow);
    layout->addSpacing(6);
    layout->addWidget(Label9);
    layout->addLayout(targetRow);
    layout->addSpacing(6);
    layout->addLayout(row.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &HotspotLinkDialog::Command1_Click);
    connect(Command4, &QToolButton::clicked, this, &HotspotLinkDialog::Command4_Click);
    connect(Command3, &QToolButton::clicked, this, &HotspotLinkDialog::Command3_Click);
    Combo1->setFocus();
}

void HotspotLinkDialog::Command1_Click()
{
    const QString url = Combo1->currentText();
    RememberFavoriteURL(url);
    if (url.isEmpty()) {
        Ui::MsgBox(u"Enter URL to link image area to."_s);
        Combo1->setFocus();
        return;
    }
    areaLines_ << AreaLine(state_, url, Combo2->currentText(), prefs.TagCase == 1);
    for (auto& point : state_.HotspotPoints)
        point = {0, 0};
    accept();
}

void HotspotLinkDialog::Command4_Click()
{
    BrowseInto(Combo1);
}

void HotspotLinkDialog::Command3_Click()
{
    PickFavoriteInto(Combo1);
}

void HotspotLinkDialog::done(int result)
{
    // Every way out leaves the wizard ready for a new hotspot.
    state_.HotspotClickStep = 1;
    QDialog::done(result);
}
