// Every wizard's button row, opened from its menu item as a user opens it:
// one row at the foot, on the right, Previous, Next (or the step's own
// action), Cancel and Help in that order, apart from each other, each with
// its access key.

#include "MainWindowSession.h"
#include "GuiDriver.h"

#include "core/DialogNames.h"
#include "core/DialogParts.h"
#include "core/MenuItemNames.h"
#include "effects/FormWizard.h"
#include "frames/FrameChooser.h"
#include "frames/FrameLayoutCatalogue.h"
#include "frames/FramesetBuilder.h"
#include "insert/BeginnerWizard.h"
#include "page/ImageMapWizard.h"
#include "site/ValidatorWizard.h"
#include "stats/StatisticsWizard.h"
#include "tables/TableWizard.h"

#include <QPushButton>

namespace {
// Returns the current environment's scripted UI, where handlers are attached to dialogs by name.
ScriptedUi& ui() { return TestEnvironment::current().ui(); }

// Gives the menu item to choose and the name of the wizard to inspect, and optionally a dialog
// shown first with the button that leaves it. An empty chooser means the wizard opens directly
// from the menu item.
struct Opening {
    QString menuItem;
    QString dialog;
    QString chooser;        // a dialog shown first, and the button it is left by
    QString chooserButton;
};
} // namespace

// Registering the struct as a metatype lets QTest use it as a data column.
Q_DECLARE_METATYPE(Opening)

class TestWizardButtons : public QObject {
    Q_OBJECT
    MainWindowSession session;

private slots:
    void init() { TestEnvironment::current().reset(); }
    void cleanup() { session.stop(); }

    void oneRowForEveryWizard_data()
    {
        QTest::addColumn<Opening>("opening");
        // Each row lists the object names of the buttons the wizard must show, in order from left
        // to right.
        QTest::addColumn<QStringList>("buttons");   // object names, left to right
        QTest::newRow("table") << Opening{MenuItem::TableWizard, DialogName::TableWizard, {}, {}}
                               << QStringList{TableWizard::StepOnePreviousButton, TableWizard::StepOneNextButton,
                                              TableWizard::StepCancelButton(0), TableWizard::StepHelpButton(0)};
        QTest::newRow("form") << Opening{MenuItem::FormWizard, FormWizard::WindowName, {}, {}}
                              << QStringList{FormWizard::NextButton, FormWizard::FormStepCancelButton, FormWizard::FormStepHelpButton};
        // The frameset and custom-made rows share the FrameWizard item. The chooser button picked
        // decides which wizard follows.
        QTest::newRow("frameset") << Opening{MenuItem::FrameWizard, FramesetBuilder::WindowName, DialogName::FrameChooser,
                                             FrameChooser::DoItYourselfButton}
                                  << QStringList{FramesetBuilder::NextButton, FramesetBuilder::CancelButton, FramesetBuilder::HelpButton};
        QTest::newRow("custom-made frames") << Opening{MenuItem::FrameWizard, DialogName::FrameLayoutCatalogue, DialogName::FrameChooser,
                                                       FrameChooser::CustomMadeButton}
                                            << QStringList{FrameLayoutCatalogue::PreviousButton, FrameLayoutCatalogue::NextButton,
                                                           FrameLayoutCatalogue::CancelButton};
        QTest::newRow("image map") << Opening{MenuItem::ImageMapWizard, ImageMapWizard::WindowName, {}, {}}
                                   << QStringList{ImageMapWizard::NextButton, ImageMapWizard::ImagePageCancelButton,
                                                  ImageMapWizard::ImagePageHelpButton};
        QTest::newRow("validator") << Opening{MenuItem::ValidateHtml, ValidatorWizard::WindowName, {}, {}}
                                   << QStringList{DialogPart::PreviousButton, DialogPart::NextButton, DialogPart::CancelButton, DialogPart::HelpButton};
        QTest::newRow("statistics") << Opening{MenuItem::WebPageStatistics, DialogName::StatisticsWizard, {}, {}}
                                    << QStringList{StatisticsWizard::PreviousButton, StatisticsWizard::NextButton,
                                                   StatisticsWizard::CancelButton, StatisticsWizard::HelpButton};
        // The beginner wizard opens from Help item index 5; the indices start at 0.
        QTest::newRow("beginner") << Opening{MenuItem::Numbered(MenuItem::HelpItem, 5), BeginnerWizard::WindowName, {}, {}}
                                  << QStringList{BeginnerWizard::PreviousButton, BeginnerWizard::NextButton, BeginnerWizard::ExitButton};
    }
    void oneRowForEveryWizard()
    {
        QFETCH(Opening, opening);
        QFETCH(QStringList, buttons);
        Settings::Save("Miscellaneous", "SaveWarning", "off");
        // Each wizard is opened over an open document holding a minimal HTML page.
        session.startWithDocument("<HTML><BODY>\r\n</BODY></HTML>");
        if (!opening.chooser.isEmpty())
            ui().onDialog(opening.chooser, [&](QDialog& chooser) {
                Gui::showActive(chooser);
                Gui::click(chooser.findChild<QPushButton*>(opening.chooserButton));
                return chooser.result();
            });
        QStringList problems;
        bool shown = false;
        // The handler inspects the wizard and always returns Rejected, so the wizard closes
        // without doing its work.
        ui().onDialog(opening.dialog, [&](QDialog& wizard) {
            shown = true;
            Gui::showActive(wizard);
            // A picture of the wizard is saved under the dialog's name with "-buttons" appended.
            Gui::grab(&wizard, opening.dialog + "-buttons");
            QList<QPushButton*> row;
            for (const QString& name : buttons) {
                auto* button = wizard.findChild<QPushButton*>(name);
                if (!button || !button->isVisible())
                    problems << name + " is not shown";
                else
                    row << button;
            }
            // The geometry checks stop when any button is missing or hidden, since the row would
            // then be incomplete.
            if (!problems.isEmpty())
                return int(QDialog::Rejected);
            // place maps each button's top-left corner into the wizard's coordinates, so buttons
            // inside different child widgets can be compared.
            const auto place = [&wizard](QPushButton* button) { return QRect(button->mapTo(&wizard, QPoint()), button->size()); };
            for (qsizetype i = 0; i < row.size(); ++i) {
                const QString name = row[i]->objectName();
                if (!row[i]->text().contains(u'&'))
                    problems << name + " has no access key";
                if (row[i]->width() < 88)
                    problems << name + " is narrower than the others";
                if (i == 0)
                    continue;
                if (place(row[i]).top() != place(row[0]).top())
                    problems << name + " is not in the row";
                // This measures the pixels between the previous button's right edge and this one's
                // left edge. Less than 6 means the two are too close or overlap, and a negative
                // value means this button comes first.
                if (place(row[i]).left() - place(row[i - 1]).right() - 1 < 6)
                    problems << name + " touches or comes before " + row[i - 1]->objectName();
            }
            // The last button's right edge must lie past three quarters of the wizard's width, 300
            // for a wizard 400 wide.
            if (place(row.back()).right() < wizard.width() * 3 / 4)
                problems << "the row is not on the right";
            // The first button's top must be in the lower half of the wizard.
            if (place(row[0]).top() < wizard.height() / 2)
                problems << "the row is not at the foot";
            return int(QDialog::Rejected);
        });
        // Choosing the item opens the dialogs the handlers above wait for. shown stays false if
        // the named wizard never appears.
        session.chooseMenuItem(opening.menuItem);
        QVERIFY2(shown, "the wizard did not open");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    }
};

CORVANE_TEST_MAIN(TestWizardButtons)
#include "test_wizardbuttons.moc"
