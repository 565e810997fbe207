// Window helpers for menus: accelerator tables and context menus made from
// the menu bar, and popup positions kept inside the window.
#include "uiutils/uiutilities.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <memory>

wxString UIUtilities::MakeAccelerator(const wxString& label, const wxString& WXUNUSED(name),
                                      const wxString& accel)
{
    if (accel.empty())
        return label;
    return label + wxS("\t") + accel;
}

void UIUtilities::AddAccelerators(std::vector<wxAcceleratorEntry>& entries, wxMenu* menu)
{
    if (!menu)
        return;

    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->GetSubMenu())
        {
            AddAccelerators(entries, item->GetSubMenu());
            continue;
        }
        const wxString label = item->GetItemLabel();
        if (label.empty())
            continue;
        std::unique_ptr<wxAcceleratorEntry> parsed(wxAcceleratorEntry::Create(label));
        if (parsed)
            entries.emplace_back(parsed->GetFlags(), parsed->GetKeyCode(), item->GetId());
    }
}

namespace {

wxAcceleratorTable MakeTable(const std::vector<wxAcceleratorEntry>& entries)
{
    if (entries.empty())
        return wxAcceleratorTable();
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

} // namespace

wxAcceleratorTable UIUtilities::CreateAcceleratorTableForMenuBar(wxMenuBar* menuBar,
                                                                 const wxArrayString& menuNames)
{
    std::vector<wxAcceleratorEntry> entries;
    if (menuBar)
    {
        for (const wxString& name : menuNames)
        {
            int index = menuBar->FindMenu(name);
            if (index == wxNOT_FOUND)
                index = menuBar->FindMenu(wxGetTranslation(name));
            if (index != wxNOT_FOUND)
                AddAccelerators(entries, menuBar->GetMenu(static_cast<size_t>(index)));
        }
    }
    return MakeTable(entries);
}

wxAcceleratorTable UIUtilities::CreateAcceleratorTableForMenu(wxMenu* menu)
{
    std::vector<wxAcceleratorEntry> entries;
    AddAccelerators(entries, menu);
    return MakeTable(entries);
}

wxMenu* UIUtilities::CopyMenu(wxMenu* menu, const wxArrayInt& excludedIds)
{
    if (!menu)
        return nullptr;

    wxMenu* copy = new wxMenu;
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->GetSubMenu())
        {
            copy->Append(item->GetId(), item->GetItemLabel(),
                         CopyMenu(item->GetSubMenu(), excludedIds), wxEmptyString);
        }
        else if (item->IsSeparator())
        {
            copy->AppendSeparator();
        }
        else if (excludedIds.Index(item->GetId()) == wxNOT_FOUND)
        {
            copy->Append(item->GetId(), item->GetItemLabel(), item->GetHelp(), item->GetKind());
        }
    }
    return copy;
}

wxMenu* UIUtilities::CreateContextMenu(wxMenuBar* menuBar, const wxArrayString& menuNames,
                                       const wxString& extraName, wxMenu* extraMenu)
{
    wxMenu* contextMenu = new wxMenu;
    for (const wxString& name : menuNames)
    {
        const wxString translated = wxGetTranslation(name);
        wxMenu* source = nullptr;
        const int index = menuBar ? menuBar->FindMenu(translated) : wxNOT_FOUND;
        if (index != wxNOT_FOUND)
            source = menuBar->GetMenu(static_cast<size_t>(index));
        else if (extraMenu && name == extraName)
            source = extraMenu;
        if (source)
            contextMenu->Append(wxID_ANY, translated, CopyMenu(source));
    }
    return contextMenu;
}

bool UIUtilities::EnsureMenuPositionValid(wxWindow* win, wxPoint& pt, int menuHeight)
{
    wxWindow* topLevel = win ? wxGetTopLevelParent(win) : nullptr;
    if (!topLevel)
        return true;

    if (pt == wxDefaultPosition)
        pt = win->ScreenToClient(wxGetMousePosition());

    wxPoint screenPt = win->ClientToScreen(pt);
    const int bottom = topLevel->GetRect().GetBottom();
    if (screenPt.y + menuHeight > bottom)
    {
        screenPt.y = bottom - menuHeight;
        pt = win->ScreenToClient(screenPt);
    }
    return true;
}

bool UIUtilities::EnsureMenuPositionValid(wxWindow* win, wxPoint& pt, wxMenu* menu)
{
    int height = 0;
    if (menu)
    {
        for (wxMenuItem* item : menu->GetMenuItems())
            height += item->IsSeparator() ? 8 : 20;
    }
    return EnsureMenuPositionValid(win, pt, height);
}

void UIUtilities::SetMenuFont(wxMenuBar* WXUNUSED(menuBar), const wxFont& WXUNUSED(font))
{
}

void UIUtilities::SetMenuFont(wxMenu* WXUNUSED(menu), const wxFont& WXUNUSED(font))
{
}
