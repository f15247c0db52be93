#pragma once
// The link of one hotspot of the image-map wizard: a URL (typed, picked from
// the favourites list, browsed for or read from an Internet shortcut) and an
// optional target frame. OK appends the hotspot's AREA line to the wizard's
// list; every way out makes the wizard ready for the next hotspot.

#include "page/Hotspots.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class HotspotLinkDialog : public QDialog {
    Q_OBJECT
public:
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
