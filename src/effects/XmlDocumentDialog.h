#pragma once
// The XML declaration dialog of a new XML document: version, standalone and
// an optional stylesheet; OK writes the document's first lines.

#include <QDialog>
#include <QLatin1StringView>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class XmlDocumentDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"frmXMLdoc"};
    static constexpr QLatin1StringView VersionBox{"cboVersion"};
    static constexpr QLatin1StringView StandaloneCheck{"chkStandalone"};
    static constexpr QLatin1StringView StyleSheetBox{"txtStyleSheetFilename"};

    explicit XmlDocumentDialog(QWidget* parent = nullptr);
    static void Open();

private:
    void insertDeclaration();

    QComboBox* versionBox = nullptr;
    QCheckBox* standaloneCheck = nullptr;
    QLineEdit* styleSheetBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
