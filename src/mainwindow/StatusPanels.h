#pragma once
// The six panels of the main window's status bar: the message panel, the
// clock (a double click inserts the date and time), the size and line of the
// active document, and the Caps Lock and Insert indicators.

#include <QList>
#include <QObject>
#include <QString>

class QKeyEvent;
class QLabel;
class QStatusBar;
class QTimer;

class StatusPanels : public QObject {
    Q_OBJECT
public:
    explicit StatusPanels(QStatusBar* bar);

    // Panels are numbered from 1; nothing outside 1 to 6.
    QLabel* Panel(int panel) const;
    QString Text(int panel) const;
    void SetText(int panel, const QString& text);
    // No document is open: the size and line panels empty, the message panel
    // back to its first hint.
    void ClearDocumentPanels();

    // The state the CAPS and INS panels show; the INS panel follows the
    // active document's text control, so the main window calls
    // UpdateKeyPanels when another document becomes active.
    bool CapsLockOn() const { return capsLock_; }
    void UpdateKeyPanels();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A double-click on a panel: the clock's panel puts the date and time into the active document.
    void insertDateTime(int panel);
    void updateClock();
    void fitPanels();
    void noteKeyState(const QKeyEvent& key);

    QList<QLabel*> panels_;
    QTimer* clock_ = nullptr;
    bool capsLock_ = false;
};
