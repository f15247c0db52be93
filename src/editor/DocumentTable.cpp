/*
 * Keeps the document table as two parallel vectors, slot flags and guarded window pointers, with
 * element 0 left unused so that slot numbers start at 1. CreateDocumentWindow takes a slot and
 * lists the window in it, and SetWindow ties the slot's flags to the document's signals. The free
 * functions reach the single table through Documents().
 */
#include "editor/DocumentTable.h"

#include "core/AppHost.h"
#include "core/MenuLevels.h"
#include "core/Preferences.h"
#include "core/TextControl.h"
#include "core/SharedState.h"
#include "editor/DocumentWindow.h"

#include <algorithm>

int DocumentTable::FindFreeDocumentSlot()
{
    // The lowest closed slot wins: with slots 1 to 3 and slot 2 closed, 2 is returned and marked
    // in use again.
    for (int i = 1; i <= UpperBound(); ++i) {
        if (slots_[static_cast<size_t>(i)].Closed) {
            slots_[static_cast<size_t>(i)].Closed = false;
            return i;
        }
    }
    // An empty table first gets the unused element 0, so the size goes 0, 1, 2 and the first new
    // slot is 1.
    if (slots_.empty()) {
        slots_.resize(1);
        windows_.resize(1);
    }
    slots_.push_back(DocumentSlot{});
    windows_.push_back(nullptr);
    return UpperBound();
}

bool DocumentTable::AnyDocumentsOpen() const
{
    for (int i = 1; i <= UpperBound(); ++i)
        if (!slots_[static_cast<size_t>(i)].Closed)
            return true;
    return false;
}

DocumentSlot& DocumentTable::Slot(int n)
{
    // An out-of-range number gets a freshly reset scratch slot, so reads see the defaults and
    // writes are lost.
    if (!IsValid(n)) {
        scratch_ = DocumentSlot{};
        return scratch_;
    }
    return slots_[static_cast<size_t>(n)];
}

DocumentWindow* DocumentTable::Window(int n) const
{
    // The QPointer gives null once the window has been deleted.
    return IsValid(n) ? windows_[static_cast<size_t>(n)].data() : nullptr;
}

void DocumentTable::SetWindow(int n, DocumentWindow* window)
{
    if (!IsValid(n))
        return;
    windows_[static_cast<size_t>(n)] = window;
    if (!window)
        return;
    Document* document = &window->document();
    Slot(n).Modified = document->IsModified();
    // The table is cleared between sessions: a slot is looked up again each time.
    QObject::connect(document, &Document::modifiedChanged, document, [this, n, window](bool modified) {
        // The check also ignores an old document's signals once its slot has been given to another
        // window.
        if (Window(n) == window)
            Slot(n).Modified = modified;
    });
    QObject::connect(document, &Document::closed, document, [this, n, window] {
        if (Window(n) == window)
            Slot(n).Closed = true;
    });
}

std::vector<DocumentWindow*> DocumentTable::OpenWindows() const
{
    std::vector<DocumentWindow*> open;
    // A slot still marked open whose window was deleted is left out.
    for (int i = 1; i <= UpperBound(); ++i)
        if (!slots_[static_cast<size_t>(i)].Closed && windows_[static_cast<size_t>(i)])
            open.push_back(windows_[static_cast<size_t>(i)].data());
    return open;
}

void DocumentTable::Clear()
{
    slots_.clear();
    windows_.clear();
}

DocumentTable& Documents()
{
    static DocumentTable table;
    return table;
}

int FindFreeDocumentSlot()
{
    return Documents().FindFreeDocumentSlot();
}

bool AnyDocumentsOpen()
{
    return Documents().AnyDocumentsOpen();
}

DocumentWindow* DocumentWindowFor(const QString& file)
{
    Document* document = DocumentShowing(file);
    // The window is found as the document's parent; any other parent gives null.
    return document ? qobject_cast<DocumentWindow*>(document->parent()) : nullptr;
}

bool IsDocumentOpen(const QString& file, bool bringToFront)
{
    DocumentWindow* form = DocumentWindowFor(file);
    if (form && bringToFront)
        Host().ActivateDocumentWindow(form);
    return form != nullptr;
}

DocumentWindow* CreateDocumentWindow()
{
    const int n = FindFreeDocumentSlot();
    auto* form = new DocumentWindow(n);
    // The window is listed before its settings load, so the slot already follows the document.
    Documents().SetWindow(n, form);
    form->loadViewSettings();
    return form;
}

DocumentWindow* NewBlankDocument()
{
    DocumentWindow* form = CreateDocumentWindow();
    const int n = form->Tag();
    shared.NewestDocument = n;
    // The slot number names the page: slot 3 gives "Untitled:3".
    form->setCaption(QStringLiteral("Untitled:%1").arg(n));
    // RTFCascaded 1 shows the window normal, and any other value shows it maximized.
    form->ShowInState(prefs.RTFCascaded == 1);
    form->textControl()->setEditorFont(prefs.FontName, EditorFontSize());
    ApplyMenuSystem(prefs.MenuSystem, form);
    form->textControl()->setVisible(true);
    return form;
}

DocumentWindow* ActiveForm()
{
    return qobject_cast<DocumentWindow*>(Host().ActiveDocument());
}
