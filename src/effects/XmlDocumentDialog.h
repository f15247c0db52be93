#pragma once
// The XML declaration dialog of a new XML document: version, standalone and
// an optional stylesheet; OK writes the document's first lines.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class XmlDocumentDialog : public QDialog {
    Q_OBJECT
public:
    explicit XmlDocumentDialog(QWidget* parent = nullptr);
    static void Open();

private:
    void insertDeclaration();

    QComboBox* cboVersion = nullptr;
    QCheckBox* chkStandalone = nullptr;
    QLineEdit* txtStyleSheetFilename = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
