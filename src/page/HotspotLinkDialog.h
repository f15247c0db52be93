#pragma once
// The link of one hotspot of the image-map wizard: a URL (typed, picked from
// the favourites list, browsed for or read from an Internet shortcut) and an
// optional target frame. OK appends the hotspot's AREA line to the wizard's
// list; every way out makes the wizard ready for the next hotspot.

#include "page/Hotspots.h"

#include <QDialog>
#include <QLatin1StringView>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class HotspotLinkDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"UsemapURL"};
    static constexpr QLatin1StringView UrlBox{"Combo1"};
    static constexpr QLatin1StringView UrlLabel{"Label8"};
    static constexpr QLatin1StringView BrowsePageButton{"Command4"};
    static constexpr QLatin1StringView FavoritesButton{"Command3"};
    static constexpr QLatin1StringView TargetBox{"Combo2"};
    static constexpr QLatin1StringView TargetLabel{"Label9"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};

    HotspotLinkDialog(HotspotState& state, QStringList& areaLines, QWidget* parent = nullptr);

protected:
    void done(int result) override;

private:
    void addHotspot();
    void browseForPage();
    void pickFavorite();

    QLabel* urlLabel = nullptr;
    QComboBox* urlBox = nullptr;
    QToolButton* browsePageButton = nullptr;
    QToolButton* favoritesButton = nullptr;
    QLabel* targetLabel = nullptr;
    QComboBox* targetBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    HotspotState& state_;
    QStringList& areaLines_;
};
