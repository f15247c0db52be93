// The colour swatches from the keyboard, in the windows that have them,
// opened from their menu items as a user opens them: Tab reaches every
// swatch that shows, and Space or Enter on it opens the colour picker.

#include "MainWindowSession.h"
#include "GuiDriver.h"

#include "core/ColorSwatch.h"
#include "core/MenuItemNames.h"
#include "core/PreferencesDialog.h"
#include "insert/HyperlinkDialog.h"
#include "insert/TextFormatDialog.h"
#include "page/PagePropertiesDialog.h"

#include <QListWidget>
#include <QTabWidget>

namespace {
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

struct Opening {
    QString menuItem;
    QString window;
    int tab = -1;        // the tab that holds the swatches
    int category = -1;   // the row of the category list that shows them
    QString tabs = {};   // the tabs, where there are
};
} // namespace

Q_DECLARE_METATYPE(Opening)

class TestColorSwatchKeys : public QObject {
    Q_OBJECT
    MainWindowSession session;

private slots:
    void init() { TestEnvironment::current().reset(); }
    void cleanup() { session.stop(); }

    void tabReachesEverySwatch_data()
    {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<int>("swatches");
        QTest::newRow("page properties") << Opening{MenuItem::PageProperties, PagePropertiesDialog::WindowName, 1, -1, PagePropertiesDialog::PageTabs} << 5;
        QTest::newRow("text format") << Opening{MenuItem::FormatText, TextFormatDialog::WindowName, -1, -1} << 1;
        QTest::newRow("hyperlink") << Opening{MenuItem::Hyperlink, HyperlinkDialog::WindowName, 1, -1, HyperlinkDialog::PageTabs} << 1;
        QTest::newRow("preferences") << Opening{MenuItem::Preferences, PreferencesDialog::WindowName, -1, 1} << 5;
    }
    void tabReachesEverySwatch()
    {
        QFETCH(Opening, opening);
        QFETCH(int, swatches);
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        session.startWithDocument("<HTML><BODY>\r\n</BODY></HTML>");
        QStringList shown;     // the swatches that show, enabled
        QStringList reached;   // those Tab reached, in order
        ui().onDialog(opening.window, [&](QDialog& d) {
            Gui::showActive(d);
            if (opening.tab >= 0)
                Gui::clickTab(Gui::child<QTabWidget>(d, opening.tabs), opening.tab);
            if (opening.category >= 0)
                Gui::clickRow(Gui::child<QListWidget>(d, PreferencesDialog::CategoryList), opening.category);
            for (ColorSwatch* swatch : d.findChildren<ColorSwatch*>())
                if (swatch->isVisibleTo(&d) && swatch->isEnabled())
                    shown << swatch->objectName();
            QWidget* start = Gui::focused();
            for (int i = 0; i < 100 && start; ++i) {
                QTest::keyClick(Gui::focused(), Qt::Key_Tab);
                QWidget* now = Gui::focused();
                if (!now || now == start)
                    break;
                if (qobject_cast<ColorSwatch*>(now) && !reached.contains(now->objectName())) {
                    reached << now->objectName();
                    // Space on one, Enter on the next; the picker is cancelled.
                    QTest::keyClick(now, reached.size() % 2 ? Qt::Key_Space : Qt::Key_Return);
                    Gui::showActive(d);
                    if (Gui::focused() != now)
                        break;
                }
            }
            d.reject();
            return d.result();
        });
        session.chooseMenuItem(opening.menuItem);
        QCOMPARE(ui().dialogsShown.value(0), opening.window);
        QCOMPARE(shown.size(), swatches);
        QCOMPARE(QSet<QString>(reached.cbegin(), reached.cend()), QSet<QString>(shown.cbegin(), shown.cend()));
        // Each key opened the picker once, on its swatch, and the window stayed.
        QCOMPARE(ui().colorsOffered.size(), swatches);
    }
};

CORVANE_TEST_MAIN(TestColorSwatchKeys)
#include "test_colorswatchkeys.moc"
