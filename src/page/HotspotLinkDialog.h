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

    QLabel* Label8 = nullptr;
    QComboBox* Combo1 = nullptr;      // the URL
    QToolButton* Command4 = nullptr;  // browse for a local page
    QToolButton* Command3 = nullptr;  // Internet shortcut picker
    QLabel* Label9 = nullptr;
    QComboBox* Combo2 = nullptr;      // the target frame
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Command1_Click();
    void Command4_Click();
    void Command3_Click();

protected:
    void done(int result) override;

private:
    HotspotState& state_;
    QStringList& areaLines_;
};
