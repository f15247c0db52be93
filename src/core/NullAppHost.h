#pragma once
// The host that answers while no main window is registered, and the base of
// the recording hosts of core tests: no documents, no windows, no status bar;
// every command does nothing.

#include "core/AppHost.h"

class NullAppHost : public AppHost {
public:
    QWidget* MainWidget() override { return nullptr; }
    QWidget* ActiveDocument() override { return nullptr; }
    TextControl* ActiveTextBox() override { return nullptr; }
    QString ActiveCaption() override { return {}; }
    void SetStatusText(const QString& text) override { SetStatusPanel(1, text); }
    void SetStatusPanel(int, const QString&) override {}
    QString MainCaption() override { return {}; }
    void AddDocumentWindow(QWidget*) override {}
    void ActivateDocumentWindow(QWidget*) override {}
    QList<QWidget*> DocumentWindowsInOrder() override { return {}; }
    void ShowToolbar(const QString&, bool) override {}
    void Arrange(int) override {}
    void SwitchDocumentWindow(bool) override {}
    QString RecentFileCaption(int) override { return {}; }
    void SetRecentFileItem(int, const QString&) override {}
    void SetRecentProjectItem(int, const QString&, bool) override {}
    void RefreshFileList() override {}
    QString FileListFolder() override { return {}; }
    QStringList FileListSelection() override { return {}; }
    QString FileListCurrentFile() override { return {}; }
    void SetFileListFolder(const QString&) override {}
    void SetFileListPattern(const QString&) override {}
    void ShowErrorList(const QString&) override {}
    void CloseMainWindow() override {}
    void ShowHelpTopic(int) override {}
    void ShowSideBar(bool) override {}
    void DockSideBar(bool) override {}
    void LoadCustomButtons() override {}
};
