// Window helpers: the common look of controls, dark-appearance colours,
// window-tree searches and keeping saved windows on the displays.
#include "uiutils/uiutilities.h"

#include <wx/aui/auibook.h>
#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/mdi.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/sysopt.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

// Window kinds are tested with dynamic_cast: wxDynamicCast casts down before
// it checks the class, which the undefined-behaviour sanitizer rejects.

// ---------------------------------------------------------------------------
// Look of windows

bool UIUtilities::SetStandardWindowVariant(wxWindow* win)
{
    if (!win)
        return false;

    int variant = wxWINDOW_VARIANT_SMALL;
    if (wxSystemOptions::HasOption(wxS("WindowVariant")))
    {
        variant = wxSystemOptions::GetOptionInt(wxS("WindowVariant"));
        // The toolkit fails an assertion on variants it does not know.
        if (variant < wxWINDOW_VARIANT_NORMAL || variant >= wxWINDOW_VARIANT_MAX)
            variant = wxWINDOW_VARIANT_SMALL;
    }
    win->SetWindowVariant(static_cast<wxWindowVariant>(variant));
    return true;
}

long UIUtilities::GetControlBorderStyle()
{
    return wxBORDER_THEME;
}

wxColour UIUtilities::GetSuitableThemedBorderColour()
{
    return wxColour(170, 156, 143);
}

void UIUtilities::SetSuitablePanelBackgroundColour(wxWindow* WXUNUSED(win))
{
}

void UIUtilities::FixBoldHeadings(wxWindow* parent, bool recurse)
{
    if (!parent)
        return;

    for (wxWindow* child : parent->GetChildren())
    {
        if (wxStaticText* text = dynamic_cast<wxStaticText*>(child))
        {
            const wxFont font = text->GetFont();
            if (font.IsOk() && font.GetNumericWeight() == wxFONTWEIGHT_BOLD)
                text->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
        }
        if (recurse && !child->GetChildren().empty())
            FixBoldHeadings(child, true);
    }
}

bool UIUtilities::IsDarkBackgroundColour(const wxColour& colour)
{
    return colour.Red() + colour.Green() + colour.Blue() < 240;
}

bool UIUtilities::UsingDarkTheme()
{
    return IsDarkBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

wxColour UIUtilities::GetWindowText2()
{
    return wxColour(96, 96, 96);
}

wxColour UIUtilities::GetWindowText2DarkTheme()
{
    return wxColour(160, 160, 160);
}

wxColour UIUtilities::GetWindowText3()
{
    return wxColour(wxS("#C00000"));
}

wxColour UIUtilities::GetWindowText3DarkTheme()
{
    return wxColour(wxS("#C00000"));
}

wxColour UIUtilities::GetGreySelectionBackground()
{
    return wxColour(230, 230, 230);
}

wxColour UIUtilities::GetGreySelectionBackgroundDarkTheme()
{
    return wxColour(40, 40, 40);
}

wxColour UIUtilities::GetGreySelectionOutline()
{
    return wxColour(200, 200, 200);
}

wxString UIUtilities::GetHtmlSystemBackgroundColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW).GetAsString(wxC2S_HTML_SYNTAX);
}

wxString UIUtilities::GetHtmlSystemTextColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT).GetAsString(wxC2S_HTML_SYNTAX);
}

wxString UIUtilities::GetHtmlSystemBodyColours()
{
    return wxString::Format(wxS("bgcolor=\"%s\" text=\"%s\""),
                            GetHtmlSystemBackgroundColour(), GetHtmlSystemTextColour());
}

bool UIUtilities::GetCharacterSetNames(wxArrayString& names)
{
    static const char* const s_names[] = {
        "utf-8",
        "iso-8859-1", "iso-8859-2", "iso-8859-3", "iso-8859-4", "iso-8859-5",
        "iso-8859-6", "iso-8859-7", "iso-8859-8", "iso-8859-9", "iso-8859-10",
        "iso-8859-11", "iso-8859-13", "iso-8859-14", "iso-8859-15",
        "windows-437", "windows-850", "windows-852", "windows-855", "windows-856",
        "windows-874", "windows-932", "windows-936", "windows-949", "windows-950",
        "windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254",
        "windows-1255", "windows-1256", "windows-1257", "windows-1258",
        "us-ascii", "koi8-r", "koi8-r-u"
    };
    for (const char* name : s_names)
        names.Add(wxString::FromAscii(name));
    return true;
}

wxColour UIUtilities::GetColourFromUserEx(wxWindow* parent, const wxColour& initial,
                                          const wxString& caption)
{
    wxColourData data;
    data.SetChooseFull(true);
    if (initial.IsOk())
        data.SetColour(initial);

    wxColourDialog dialog(parent, &data);
    if (!caption.empty())
        dialog.SetTitle(caption);
    if (dialog.ShowModal() == wxID_OK)
        return dialog.GetColourData().GetColour();
    return wxColour();
}

wxString UIUtilities::GetFontName(const wxFont& WXUNUSED(font))
{
    return wxString();
}

// ---------------------------------------------------------------------------
// Window tree

bool UIUtilities::IsDescendant(wxWindow* a, wxWindow* b)
{
    if (!a)
        return false;
    for (wxWindow* w = b; w; w = w->GetParent())
    {
        if (w == a)
            return true;
    }
    return false;
}

bool UIUtilities::HasDescendant(wxWindow* a, wxWindow* b)
{
    return IsDescendant(a, b);
}

wxWindow* UIUtilities::FindDescendantOfClass(wxWindow* win, wxClassInfo* classInfo)
{
    if (!win || !classInfo)
        return nullptr;
    if (win->IsShownOnScreen() && win->IsKindOf(classInfo))
        return win;
    for (wxWindow* child : win->GetChildren())
    {
        if (wxWindow* found = FindDescendantOfClass(child, classInfo))
            return found;
    }
    return nullptr;
}

wxWindow* UIUtilities::GetTextFocusWindow(wxComboBox* comboBox)
{
    if (!comboBox)
        return nullptr;
    for (wxWindow* child : comboBox->GetChildren())
    {
        if (dynamic_cast<wxTextCtrl*>(child))
            return child;
    }
    return comboBox;
}

wxNotebook* UIUtilities::FindNotebookAncestor(wxWindow* win)
{
    for (wxWindow* w = win; w; w = w->GetParent())
    {
        if (wxNotebook* notebook = dynamic_cast<wxNotebook*>(w))
            return notebook;
    }
    return nullptr;
}

wxAuiNotebook* UIUtilities::FindAuiNotebookAncestor(wxWindow* win)
{
    for (wxWindow* w = win; w; w = w->GetParent())
    {
        if (wxAuiNotebook* notebook = dynamic_cast<wxAuiNotebook*>(w))
            return notebook;
    }
    return nullptr;
}

namespace {

// The index of the first page of @a notebook for which @a matches(notebook, i)
// holds; -1 for none or no notebook.
template <class Book, class Match>
int FindPageWhere(Book* notebook, Match matches)
{
    if (!notebook)
        return -1;
    for (size_t i = 0; i < notebook->GetPageCount(); i++)
    {
        if (matches(notebook, i))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int UIUtilities::FindNotebookPage(wxBookCtrlBase* notebook, const wxString& label)
{
    return FindPageWhere(notebook, [&label](wxBookCtrlBase* book, size_t i) { return book->GetPageText(i) == label; });
}

int UIUtilities::FindNotebookPage(wxAuiNotebook* notebook, const wxString& label)
{
    return FindPageWhere(notebook, [&label](wxAuiNotebook* book, size_t i) { return book->GetPageText(i) == label; });
}

int UIUtilities::FindNotebookPage(wxBookCtrlBase* notebook, long id)
{
    return FindPageWhere(notebook, [id](wxBookCtrlBase* book, size_t i) {
        return book->GetPage(i) && book->GetPage(i)->GetId() == id;
    });
}

int UIUtilities::FindNotebookPage(wxBookCtrlBase* notebook, wxWindow* page)
{
    if (!page)
        return -1;
    return FindPageWhere(notebook, [page](wxBookCtrlBase* book, size_t i) { return book->GetPage(i) == page; });
}

int UIUtilities::FindNotebookPage(wxAuiNotebook* notebook, wxWindow* page)
{
    if (!page)
        return -1;
    return FindPageWhere(notebook, [page](wxAuiNotebook* book, size_t i) { return book->GetPage(i) == page; });
}

void UIUtilities::EnsureParentAuiTabSelected(wxWindow* win)
{
    for (wxWindow* w = win; w && !w->IsTopLevel(); w = w->GetParent())
    {
        wxAuiNotebook* notebook = dynamic_cast<wxAuiNotebook*>(w->GetParent());
        if (!notebook)
            continue;
        const int index = FindNotebookPage(notebook, w);
        if (index != -1 && notebook->GetSelection() != index)
            notebook->SetSelection(index);
    }
}

bool UIUtilities::IsModalDialogShowing()
{
    for (wxWindow* win : wxTopLevelWindows)
    {
        wxDialog* dialog = dynamic_cast<wxDialog*>(win);
        if (dialog && dialog->IsModal())
            return true;
    }
    return false;
}

wxWindow* UIUtilities::ChildWindowFromPoint(wxWindow* win, const wxPoint& screenPt,
                                            bool hidden, int depth)
{
    if (!win)
        return nullptr;

    bool shown = win->IsShown();
    // An MDI child counts only while it is the active one of its frame.
    if (wxMDIChildFrame* child = dynamic_cast<wxMDIChildFrame*>(win))
    {
        wxMDIParentFrame* parent = child->GetMDIParent();
        shown = parent && parent->GetActiveChild() == child;
    }
    if (!shown && !hidden)
        return nullptr;

    if (depth != 0)
    {
        const int childDepth = depth > 0 ? depth - 1 : depth;

        wxNotebook* notebook = dynamic_cast<wxNotebook*>(win);
        if (notebook && notebook->GetSelection() != wxNOT_FOUND)
        {
            wxWindow* page = notebook->GetPage(notebook->GetSelection());
            if (wxWindow* found = ChildWindowFromPoint(page, screenPt, hidden, childDepth))
                return found;
        }

        const wxWindowList& children = win->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
        {
            if (wxWindow* found = ChildWindowFromPoint(*it, screenPt, hidden, childDepth))
                return found;
        }
    }

    wxPoint pos = win->GetPosition();
    if (!win->IsTopLevel() && win->GetParent())
        pos = win->GetParent()->ClientToScreen(pos);
    if (wxRect(pos, win->GetSize()).Contains(screenPt))
        return win;
    return nullptr;
}

wxWindow* UIUtilities::ChildWindowFromPoint(const wxPoint& screenPt, bool hidden, int depth)
{
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
    {
        if (wxWindow* found = ChildWindowFromPoint(*it, screenPt, hidden, depth))
            return found;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Displays

bool UIUtilities::FixWindowRectForAvailableDisplays(wxRect& rect)
{
    if (rect.GetPosition() == wxDefaultPosition || rect.GetSize() == wxDefaultSize)
        return true;

    const unsigned count = wxDisplay::GetCount();
    for (unsigned i = 0; i < count; i++)
    {
        const wxRect area = wxDisplay(i).GetClientArea();
        if (!area.Contains(rect.GetTopLeft()))
            continue;

        if (rect.GetRight() > area.GetRight())
        {
            if (rect.width > area.width)
            {
                rect.x = area.x;
                rect.width = area.width;
            }
            else
                rect.x = area.GetRight() - rect.width + 1;
        }
        if (rect.GetBottom() > area.GetBottom())
        {
            if (rect.height > area.height)
            {
                rect.y = area.y;
                rect.height = area.height;
            }
            else
                rect.y = area.GetBottom() - rect.height + 1;
        }
        return true;
    }

    if (count > 0)
    {
        const wxRect first = wxDisplay(0u).GetClientArea();
        rect.SetPosition(first.GetTopLeft());
        if (rect.GetRight() > first.GetRight())
            rect.SetRight(first.GetRight());
        if (rect.GetBottom() > first.GetBottom())
            rect.SetBottom(first.GetBottom());
    }
    return true;
}

bool UIUtilities::FixWindowPositionForAvailableDisplays(wxPoint& pos)
{
    if (pos == wxDefaultPosition)
        return true;

    const unsigned count = wxDisplay::GetCount();
    for (unsigned i = 0; i < count; i++)
    {
        if (wxDisplay(i).GetClientArea().Contains(pos))
            return true;
    }
    if (count > 0)
        pos = wxDisplay(0u).GetClientArea().GetTopLeft();
    return true;
}

bool UIUtilities::IsWhollyOnOneDisplay(const wxRect& rect)
{
    if (rect.GetPosition() == wxDefaultPosition || rect.GetSize() == wxDefaultSize)
        return true;

    const int index = wxDisplay::GetFromPoint(rect.GetTopLeft());
    if (index == wxNOT_FOUND)
        return false;
    return wxDisplay(static_cast<unsigned>(index)).GetClientArea().Contains(rect);
}

// ---------------------------------------------------------------------------
// Clipboard and bitmaps

// The clipboard takes the data object over; without one it is deleted here.
bool UIUtilities::AddData(wxClipboard* clipboard, wxDataObject* data)
{
    if (!clipboard)
    {
        delete data;
        return false;
    }
    return clipboard->AddData(data);
}

bool UIUtilities::SetData(wxClipboard* clipboard, wxDataObject* data)
{
    if (!clipboard)
    {
        delete data;
        return false;
    }
    return clipboard->SetData(data);
}

int UIUtilities::wxBitmapGetScaledWidth(const wxBitmap& bitmap)
{
    return static_cast<int>(bitmap.GetScaledWidth());
}

int UIUtilities::wxBitmapGetScaledHeight(const wxBitmap& bitmap)
{
    return static_cast<int>(bitmap.GetScaledHeight());
}

wxSize UIUtilities::wxBitmapGetScaledSize(const wxBitmap& bitmap)
{
    return wxSize(wxBitmapGetScaledWidth(bitmap), wxBitmapGetScaledHeight(bitmap));
}
