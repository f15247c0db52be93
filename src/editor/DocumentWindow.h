#pragma once
// The document window: one open file, edited in its text control, with the
// full menu bar that becomes the application's while the window is active.

#include "core/RegularFile.h"
#include "core/TextCodec.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class Document;
class QAction;
class QLabel;
class QMenu;
class TextControl;

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    explicit DocumentWindow(int slot, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // The slot number in the document table (the window's Tag).
    int Tag() const { return tag_; }

    // The window's document: its file, format and modified state.
    Document& document() const { return *document_; }

    // The document's file's full path, or "Untitled:" and the slot number;
    // the window's title follows it.
    QString Caption() const;
    void setCaption(const QString& caption);
    bool IsUntitled() const;

    // How the document's text goes back into its file (see Document).
    const FileFormat& Format() const;
    TextEncoding Encoding() const { return Format().encoding; }
    void setEncoding(TextEncoding encoding);
    // The bytes a save would write: the text in the file's encoding, with its
    // line breaks. Kept up to date edit by edit, it costs nothing to read.
    qsizetype FileSize() const;

    // The file's size and time when it was opened or last saved (none for
    // a new document): a save over a file changed since asks first.
    const FileStamp& DiskStamp() const;
    void setDiskStamp(const FileStamp& stamp);

    // Whether the text differs from the file: the document's state. Typing
    // sets it, opening and saving clear it; the main window's Save button
    // follows it for the active window.
    bool IsModified() const;
    void SetModified(bool modified);

    // The text control that edits the document's text.
    TextControl* textControl() const { return textBox; }

    // The menus of the menu bar, in order, and the hidden pop-up menus.
    QList<QMenu*> MenuBarMenus() const { return menuBar_; }
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* editMenu() const { return editMenu_; }
    QMenu* viewMenu() const { return viewMenu_; }
    QMenu* insertMenu() const { return insertMenu_; }
    QMenu* formatMenu() const { return formatMenu_; }
    QMenu* toolsMenu() const { return toolsMenu_; }
    QMenu* windowMenu() const { return windowMenu_; }
    QMenu* helpMenu() const { return helpMenu_; }
    // The side bar's pop-up menus: over the file list, over the folder list.
    QMenu* fileListMenu() const { return fileListMenu_; }
    QMenu* folderListMenu() const { return folderListMenu_; }

    // A menu item or submenu by name ("FileClose", "mnuRecentFile(3)").
    QAction* Action(const QString& name) const;
    // Makes a menu item with its name and caption; the slot runs on a click.
    QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                     std::function<void()> onClick = {}, const QKeySequence& shortcut = {});
    QMenu* AddSubmenu(QMenu* menu, const QString& name, const QString& caption);
    QAction* AddSeparator(QMenu* menu, const QString& name = {});

    // The help topic that F1 opens while the focus is in this window.
    int HelpContextID = 0;

    // Once, when the window is made: tab stops, and the check marks of the
    // View items as the preferences and settings say.
    void loadViewSettings();
    // The window became active: the status bar's size and line panels follow it.
    void showStatusPanels();
    // Panel 4 of the status bar: "Line: " and the caret's line.
    void ShowCaretLine();
    // Normal or maximised, then shown.
    void ShowInState(bool normal);
    // The close question and the slot; false when the window stays open.
    bool agreeToClose();
    // How a window saves its document when the close question is answered
    // Yes: false when nothing was saved (the user has been told). The File
    // commands (editor/DocumentFiles) give it when the editor registers its
    // windows, so that the window needs nothing of them; until then a window
    // with changes stays open rather than close unsaved.
    using Saver = bool (*)(Document& document, const QString& file);
    static void SetSaver(Saver saver);

    // Edit Tag: selects the tag before the caret and opens the dialog of its
    // kind (its entry "EditTag/<kind>" in the dialog registry) with the tag's
    // text; the dialog writes its new tag in place of the selection.
    void editTagAtCaret();
    // The tag under edit, after its "<" through its ">" (a link through its "</A>").
    QString TagText;
    // The value the last ParseTag read.
    QString AttrValue;
    // Reads the attribute (given with its "=") of TagText into AttrValue.
    void ParseTag(const QString& attribute);

    // File > Close, Window > Close All, File > Exit.
    void closeWindow();
    void closeAllWindows();
    void exitProgram();
    // The right margin follows the word-wrap check mark.
    void ApplyWordWrap();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QMenu* addMenu(const QString& name, const QString& caption);
    void onTextChange();
    // Writes the window's text to the file and takes the file as its caption;
    // false when the file could not be written (the user has been told).
    bool saveBeforeClosing(const QString& file);

    TextControl* textBox = nullptr;
    QLabel* pleaseWaitLabel = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* insertMenu_ = nullptr;
    QMenu* formatMenu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QMenu* fileListMenu_ = nullptr;
    QMenu* folderListMenu_ = nullptr;
    // Edit > Word Wrap, whose check mark sets the right margin.
    QAction* wordWrapItem = nullptr;

    int tag_ = 0;
    Document* document_ = nullptr;
    QList<QMenu*> menuBar_;
    bool closing_ = false;
};

// The menus of the document window are built by the modules that own their
// commands; each adds its items to the window's menus.
void BuildFileMenu(DocumentWindow& form);
void BuildEditMenu(DocumentWindow& form);
void BuildViewMenu(DocumentWindow& form);
void BuildInsertMenus(DocumentWindow& form);
void BuildToolsMenu(DocumentWindow& form);
void BuildWindowMenu(DocumentWindow& form);
void BuildHelpMenu(DocumentWindow& form);
void BuildFileListMenus(DocumentWindow& form);

// The link check of a saved page by the site manager.
void VerifyLinks(DocumentWindow& form);
// The Help menu's items by index: help topics, the two web pages.
void OpenHelpItem(DocumentWindow& form, int index);
