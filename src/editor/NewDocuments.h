#pragma once
// New documents from their skeletons, and the Templates dialog.

#include <QDateTime>
#include <QDialog>
#include <QLatin1StringView>
#include <QString>

class QListWidget;
class DocumentWindow;

// The generator text of new pages.
QString GeneratorText();

// The skeleton texts, for a given moment. SkeletonHead is what the window's
// text is set to; SkeletonTail is inserted at the end afterwards.
QString HtmlSkeletonHead(bool upperCase, const QDateTime& now);
QString HtmlSkeletonTail(bool upperCase);
QString AspSkeletonHead();
QString AspSkeletonTail();
QString XslSkeleton();
// How far the caret steps back from the end of a new document of the kind.
int CaretStepBack(const QString& kind);

// Creates a new untitled document of the kind ("HTML", "HTMLTemplate", "ASP",
// "XML", "XSL", "CSS"; anything else: empty) and makes it the active window.
DocumentWindow* NewDocument(const QString& kind);

// The folder of the page templates (*.cvt).
QString TemplateFolder();

class TemplatesDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"Templates"};
    static constexpr QLatin1StringView TemplateList{"File1"};
    static constexpr QLatin1StringView CaptionLabel{"Label1"};
    static constexpr QLatin1StringView OkButton{"Command1"};
    static constexpr QLatin1StringView CancelButton{"Command2"};

    explicit TemplatesDialog(QWidget* parent = nullptr);

private:
    // OK: opens the chosen template as a new page, or a blank page when none is chosen.
    void openChosenTemplate();
    // A double click on a template opens it.
    void openClickedTemplate();
    void openTemplate(const QString& name);

    QListWidget* templateList = nullptr;
};

// File > New: the Templates dialog, modal.
void ShowTemplatesDialog();
