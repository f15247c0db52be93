#pragma once
// The properties of a file or folder in a small read-only window: name,
// folder, type, size, dates, permissions and owner.

#include <QDialog>
#include <QFileDevice>
#include <QLatin1StringView>
#include <QString>

class QFormLayout;

class FilePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of the controls, which tests (and, where said, the
    // program) find them by. Never change the texts.
    static constexpr QLatin1StringView WindowName{"FileProperties"};
    static constexpr QLatin1StringView NameLabel{"lblName"};
    static constexpr QLatin1StringView OkButton{"cmdOK"};

    explicit FilePropertiesDialog(const QString& path, QWidget* parent = nullptr);
    // The value shown beside a caption ("Size:"), for tests.
    QString Value(const QString& caption) const;

private:
    void add(const QString& caption, const QString& value);
    QFormLayout* formLayout = nullptr;
};

// Shows the properties of a file or folder, owned by a window. No result, no
// message; nothing happens for a path that does not exist.
void ShowFileProperties(const QString& path, QWidget* owner);

// "1,234 bytes", "12.1 KB (12,345 bytes)" in the default locale.
QString SizeText(qint64 bytes);
// "rw-r--r--" for the permission bits.
QString PermissionText(QFileDevice::Permissions permissions);
