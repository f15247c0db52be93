/*
 * Asks for the URL and target frame of the hotspot just outlined in the image-map wizard. It holds
 * references to the caller's HotspotState and list of area lines, so both must outlive the dialog.
 * OK runs addHotspot, which refuses an empty URL and otherwise appends an area line built from the
 * state, clears the hotspot points and accepts. The browse and favourites buttons fill the URL
 * box, and done resets the wizard's click step whichever way the dialog closes.
 */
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
constexpr int kHotspotLinkHelpTopic = 654;
} // namespace

HotspotLinkDialog::HotspotLinkDialog(HotspotState& state, QStringList& areaLines, QWidget* parent)
    : QDialog(parent)
    , state_(state)
    , areaLines_(areaLines)
{
    setObjectName(WindowName);
    setWindowTitle(u"Specify URL to link to"_s);

    urlBox = new QComboBox(this);
    urlBox->setObjectName(UrlBox);
    urlBox->setEditable(true);
    urlBox->setCompleter(nullptr);   // what is typed stays as typed
    // NoInsert keeps Enter from adding the typed text to the list.
    urlBox->setInsertPolicy(QComboBox::NoInsert);
    urlBox->setToolTip(u"This is the URL (address) of the Web page to link to"_s);
    urlBox->addItem(u"http://"_s);
    for (int i = 1; i <= 20; ++i)
        urlBox->addItem(prefs.FavoriteURLs[size_t(i)]);
    // No item is selected and the edit text is blank, so the dialog opens with an empty URL, which
    // addHotspot refuses.
    urlBox->setCurrentIndex(-1);
    urlBox->setEditText(QString());
    urlBox->setMinimumWidth(300);
    urlLabel = new QLabel(u"Link the hotspot to this URL:"_s, this);
    urlLabel->setObjectName(UrlLabel);
    urlLabel->setBuddy(urlBox);
    browsePageButton = MakePictureButton(this, BrowsePageButton, QIcon(ResourcePath(u"images/browse.png"_s)),
                                         u"Browse for local Web page..."_s);
    favoritesButton =
        MakePictureButton(this, FavoritesButton, Picture::Favorites, u"Browse Internet Explorer Favorites..."_s);

    targetBox = new QComboBox(this);
    targetBox->setObjectName(TargetBox);
    targetBox->setEditable(true);
    targetBox->setCompleter(nullptr);   // what is typed stays as typed
    targetBox->setInsertPolicy(QComboBox::NoInsert);
    targetBox->setToolTip(u"This is the name of the target frame where the Web page will be displayed"_s);
    targetBox->addItems({u"_blank"_s, u"_parent"_s, u"_self"_s, u"_top"_s});
    targetBox->setCurrentIndex(-1);
    targetBox->setEditText(QString());
    targetLabel = new QLabel(u"If using Frames, type the name of the frame you wish to target:"_s, this);
    targetLabel->setObjectName(TargetLabel);
    targetLabel->setBuddy(targetBox);

    const DialogButtonRow row = MakeDialogButtonRow(this, kHotspotLinkHelpTopic, u"&OK"_s, u"&Cancel"_s, QString());
    okButton = row.ok;
    okButton->setObjectName(OkButton);
    cancelButton = row.cancel;
    cancelButton->setObjectName(CancelButton);

    auto* urlRow = new QHBoxLayout;
    urlRow->setSpacing(4);
    urlRow->addWidget(urlBox, 1);
    urlRow->addWidget(browsePageButton);
    urlRow->addWidget(favoritesButton);
    // The picture buttons are given the combo box's height so the row lines up.
    browsePageButton->setFixedHeight(urlBox->sizeHint().height());
    favoritesButton->setFixedHeight(urlBox->sizeHint().height());
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(targetBox);
    targetRow->addStretch(1);
    targetBox->setMinimumWidth(160);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(urlLabel);
    layout->addLayout(urlRow);
    layout->addSpacing(6);
    layout->addWidget(targetLabel);
    layout->addLayout(targetRow);
    layout->addSpacing(6);
    layout->addLayout(row.layout);
    // SetFixedSize makes the dialog take its layout's size hint and keeps it from being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK is connected to addHotspot rather than to accept, so an empty URL leaves the dialog open.
    connect(okButton, &QPushButton::clicked, this, &HotspotLinkDialog::addHotspot);
    connect(browsePageButton, &QToolButton::clicked, this, &HotspotLinkDialog::browseForPage);
    connect(favoritesButton, &QToolButton::clicked, this, &HotspotLinkDialog::pickFavorite);
    urlBox->setFocus();
}

void HotspotLinkDialog::addHotspot()
{
    const QString url = urlBox->currentText();
    RememberFavoriteURL(url);
    if (url.isEmpty()) {
        Ui::MsgBox(u"Enter URL to link image area to."_s);
        urlBox->setFocus();
        return;
    }
    // AreaLine gets the state, the URL and the target text, and a flag that is true only when
    // prefs.TagCase is 1.
    areaLines_ << AreaLine(state_, url, targetBox->currentText(), prefs.TagCase == 1);
    // The points are cleared only after AreaLine has read them, so the next hotspot starts from
    // zero.
    for (auto& point : state_.HotspotPoints)
        point = {0, 0};
    accept();
}

void HotspotLinkDialog::browseForPage()
{
    BrowseInto(urlBox);
}

void HotspotLinkDialog::pickFavorite()
{
    PickFavoriteInto(urlBox);
}

void HotspotLinkDialog::done(int result)
{
    // Every way out leaves the wizard ready for a new hotspot.
    state_.HotspotClickStep = 1;
    // done is reached through accept and reject alike, so every close sets the click step back to
    // 1.
    QDialog::done(result);
}
