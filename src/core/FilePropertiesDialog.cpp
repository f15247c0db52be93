/*
 * Builds a properties window for one file or folder from a QFileInfo: a heading, a form of caption
 * and value rows, and an OK button. Each value label is named after its caption, and Value uses
 * that name to read a row back. ShowFileProperties runs the dialog for an existing path only.
 */
#include "core/FilePropertiesDialog.h"

#include "core/Ui.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// 1 gives "1 byte" and 1000 gives the exact count alone. From 1024 up, a 1024-based size with one
// decimal comes first, followed by the exact count in brackets, formatted in the default locale.
QString SizeText(qint64 bytes)
{
    const QLocale locale;
    const QString exact = locale.toString(bytes) + (bytes == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
    if (bytes < 1024)
        return exact;
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat) + QStringLiteral(" (") + exact + u')';
}

QString PermissionText(QFileDevice::Permissions p)
{
    QString text;
    // The bits follow the owner, group, other order of the nine letters, so mode 0644 gives
    // "rw-r--r--".
    const QFileDevice::Permission bits[] = {QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
                                            QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
                                            QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther};
    const char letters[] = "rwxrwxrwx";
    for (int i = 0; i < 9; ++i)
        text += (p & bits[i]) ? QLatin1Char(letters[i]) : QLatin1Char('-');
    return text;
}

FilePropertiesDialog::FilePropertiesDialog(const QString& path, QWidget* parent) : QDialog(parent)
{
    const QFileInfo info(path);
    setObjectName(WindowName);
    // A path with no name part, such as one ending in "/", shows the bare path without "
    // Properties".
    setWindowTitle(info.fileName().isEmpty() ? path : info.fileName() + QStringLiteral(" Properties"));

    auto* heading = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(info.isDir() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon).pixmap(32, 32));
    auto* name = new QLabel(info.fileName().isEmpty() ? path : info.fileName(), this);
    name->setObjectName(NameLabel);
    // Plain text keeps a name containing "<" from being read as rich text.
    name->setTextFormat(Qt::PlainText);
    name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    heading->addWidget(icon);
    heading->addWidget(name, 1);

    formLayout = new QFormLayout;
    formLayout->setLabelAlignment(Qt::AlignRight);
    const QLocale locale;
    // An unknown time, such as a creation time the file system does not record, shows as an empty
    // value.
    auto when = [&locale](const QDateTime& t) { return t.isValid() ? locale.toString(t, QLocale::LongFormat) : QString(); };
    // The type is the MIME type's readable description, found from the name and the contents.
    add(QStringLiteral("Type:"), info.isDir() ? QStringLiteral("Folder") : QMimeDatabase().mimeTypeForFile(info).comment());
    add(QStringLiteral("Location:"), info.absolutePath());
    if (!info.isDir())
        add(QStringLiteral("Size:"), SizeText(info.size()));
    add(QStringLiteral("Created:"), when(info.birthTime()));
    add(QStringLiteral("Modified:"), when(info.lastModified()));
    add(QStringLiteral("Accessed:"), when(info.lastRead()));
    // The bits show every class of user. "(read-only)" reflects only whether this process may
    // write.
    add(QStringLiteral("Permissions:"), PermissionText(info.permissions()) + (info.isWritable() ? QString() : QStringLiteral("  (read-only)")));
    add(QStringLiteral("Owner:"), info.owner() + u'/' + info.group());
    if (info.isSymLink())
        add(QStringLiteral("Link to:"), info.symLinkTarget());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(OkButton);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(line);
    layout->addLayout(formLayout);
    layout->addStretch(1);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

void FilePropertiesDialog::add(const QString& caption, const QString& value)
{
    auto* label = new QLabel(value, this);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    // Captions include their colon, so Value must be asked for "Size:", not "Size".
    label->setObjectName(caption);
    formLayout->addRow(caption, label);
}

QString FilePropertiesDialog::Value(const QString& caption) const
{
    const auto* label = findChild<QLabel*>(caption);
    return label ? label->text() : QString();
}

void ShowFileProperties(const QString& path, QWidget* owner)
{
    // QFileInfo::exists follows links, so a link to a missing target also shows nothing.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    FilePropertiesDialog dialog(path, owner);
    Ui::ExecDialog(dialog);
}
