// Static window helpers shared by every dialog and panel: the common control
// look, dark-appearance colours, window-tree searches, keeping windows and
// menus on the displays, accelerators and context menus from the menu bar,
// word-wrapping text into a rectangle, and opening files, pages and commands.
#pragma once

#include <wx/accel.h>
#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class WXDLLIMPEXP_FWD_CORE wxWindow;
class WXDLLIMPEXP_FWD_CORE wxComboBox;
class WXDLLIMPEXP_FWD_CORE wxNotebook;
class WXDLLIMPEXP_FWD_CORE wxBookCtrlBase;
class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxFont;
class WXDLLIMPEXP_FWD_CORE wxDC;
class WXDLLIMPEXP_FWD_CORE wxClipboard;
class WXDLLIMPEXP_FWD_CORE wxDataObject;
class WXDLLIMPEXP_FWD_CORE wxBitmap;
class WXDLLIMPEXP_FWD_BASE wxClassInfo;
class wxAuiNotebook;

class UIUtilities
{
public:
    /// Alignment flags of FormatText (left and top when none is given).
    enum
    {
        FormatTextAlignRight = 0x02,
        FormatTextAlignCentre = 0x04,
        FormatTextAlignBottom = 0x10,
        FormatTextAlignCentreVertical = 0x20
    };

    // ---- Look of windows

    /// Sets the variant named by the system option "WindowVariant", or the
    /// small variant when the option is not set. Returns true.
    static bool SetStandardWindowVariant(wxWindow* win);
    /// The border style for bordered controls (wxBORDER_THEME).
    static long GetControlBorderStyle();
    static wxColour GetSuitableThemedBorderColour();
    /// Nothing to do on this platform.
    static void SetSuitablePanelBackgroundColour(wxWindow* win);
    /// Gives bold static texts the system GUI font in bold.
    static void FixBoldHeadings(wxWindow* parent, bool recurse);

    /// True when the system window background is dark (its red, green and
    /// blue add up to less than 240).
    static bool UsingDarkTheme();
    /// The test UsingDarkTheme applies to the window background colour.
    static bool IsDarkBackgroundColour(const wxColour& colour);
    static wxColour GetWindowText2();
    static wxColour GetWindowText2DarkTheme();
    static wxColour GetWindowText3();
    static wxColour GetWindowText3DarkTheme();
    static wxColour GetGreySelectionBackground();
    static wxColour GetGreySelectionBackgroundDarkTheme();
    static wxColour GetGreySelectionOutline();
    /// System colours as "#RRGGBB" and as body attributes for HTML pages.
    static wxString GetHtmlSystemBackgroundColour();
    static wxString GetHtmlSystemTextColour();
    static wxString GetHtmlSystemBodyColours();

    /// Appends the encoding names offered to the user. Returns true.
    static bool GetCharacterSetNames(wxArrayString& names);
    /// The colour chooser with the full chooser open; an invalid colour when
    /// the user cancels.
    static wxColour GetColourFromUserEx(wxWindow* parent, const wxColour& initial,
                                        const wxString& caption = wxEmptyString);
    /// Empty on this platform.
    static wxString GetFontName(const wxFont& font);

    // ---- Window tree

    /// True when b is a or lies below it; false when b is null.
    static bool IsDescendant(wxWindow* a, wxWindow* b);
    static bool HasDescendant(wxWindow* a, wxWindow* b);
    /// The first window of the class that is shown on screen, depth first.
    static wxWindow* FindDescendantOfClass(wxWindow* win, wxClassInfo* classInfo);
    /// The text field of a combo box, or the combo box itself.
    static wxWindow* GetTextFocusWindow(wxComboBox* comboBox);
    static wxNotebook* FindNotebookAncestor(wxWindow* win);
    static wxAuiNotebook* FindAuiNotebookAncestor(wxWindow* win);
    /// Page indices by exact label, by window identifier or by window; -1
    /// when there is no such page.
    static int FindNotebookPage(wxBookCtrlBase* notebook, const wxString& label);
    static int FindNotebookPage(wxAuiNotebook* notebook, const wxString& label);
    static int FindNotebookPage(wxBookCtrlBase* notebook, long id);
    static int FindNotebookPage(wxBookCtrlBase* notebook, wxWindow* page);
    static int FindNotebookPage(wxAuiNotebook* notebook, wxWindow* page);
    /// Selects every enclosing AUI notebook tab of the window.
    static void EnsureParentAuiTabSelected(wxWindow* win);
    static bool IsModalDialogShowing();
    /// The deepest window under a screen point. A depth of 0 stops the
    /// descent; a negative depth means no limit.
    static wxWindow* ChildWindowFromPoint(wxWindow* win, const wxPoint& screenPt,
                                          bool hidden, int depth);
    /// The same over all top-level windows, the last first.
    static wxWindow* ChildWindowFromPoint(const wxPoint& screenPt, bool hidden, int depth);

    // ---- Displays

    /// Moves and shrinks a saved window rectangle onto the displays.
    static bool FixWindowRectForAvailableDisplays(wxRect& rect);
    /// Moves a saved window position onto a display.
    static bool FixWindowPositionForAvailableDisplays(wxPoint& pos);
    static bool IsWhollyOnOneDisplay(const wxRect& rect);

    // ---- Menus and accelerators

    /// The label, then a tab and the accelerator when there is one.
    static wxString MakeAccelerator(const wxString& label, const wxString& name,
                                    const wxString& accel);
    /// Appends an entry for each menu item, submenus included, whose label
    /// carries an accelerator after a tab.
    static void AddAccelerators(std::vector<wxAcceleratorEntry>& entries, wxMenu* menu);
    static wxAcceleratorTable CreateAcceleratorTableForMenuBar(wxMenuBar* menuBar,
                                                               const wxArrayString& menuNames);
    static wxAcceleratorTable CreateAcceleratorTableForMenu(wxMenu* menu);
    /// A new menu (owned by the caller) with the same items, leaving out the
    /// excluded identifiers; null for a null menu.
    static wxMenu* CopyMenu(wxMenu* menu, const wxArrayInt& excludedIds = wxArrayInt());
    /// A new menu (owned by the caller) with a copy of each named menu.
    static wxMenu* CreateContextMenu(wxMenuBar* menuBar, const wxArrayString& menuNames,
                                     const wxString& extraName = wxEmptyString,
                                     wxMenu* extraMenu = nullptr);
    /// Corrects a popup position in the window's client coordinates so that
    /// a menu of that height stays inside the top-level window. Returns true.
    static bool EnsureMenuPositionValid(wxWindow* win, wxPoint& pt, int menuHeight);
    static bool EnsureMenuPositionValid(wxWindow* win, wxPoint& pt, wxMenu* menu);
    /// Nothing to do on this platform.
    static void SetMenuFont(wxMenuBar* menuBar, const wxFont& font);
    static void SetMenuFont(wxMenu* menu, const wxFont& font);

    // ---- Files, pages and programs

    /// Opens a page in the default browser; a local path is turned into a
    /// file URL first. False when the browser could not be asked.
    static bool ViewHTMLFile(const wxString& pathOrUrl);
    /// The file URL of a native path (one implementation with FileUtilities).
    static wxString NativePathToURL(const wxString& path);
    /// Opens a file with its associated application; HTML pages go to the
    /// browser. The file always reaches the opener as one argument.
    static bool ExecuteFile(const wxString& file, const wxString& command = wxEmptyString,
                            bool unused = false);
    static bool ViewPDFFile(const wxString& file);
    /// Runs the user's command line as written and waits for it, collecting
    /// error lines then output lines. False only when it could not start.
    static bool ExecuteCommand(const wxString& command, const wxString& failureMessage,
                               wxString& output, wxArrayString* lines = nullptr);
    /// The same for a program and its arguments, each passed as one argument:
    /// for commands built from data such as file names.
    static bool ExecuteCommand(const wxArrayString& argv, const wxString& failureMessage,
                               wxString& output, wxArrayString* lines = nullptr);

    /// How files and pages are handed to other programs: the target (a URL or
    /// a file path) and whether it is for the browser. Tests replace it so
    /// that nothing is launched; an empty function restores the default.
    using Opener = std::function<bool(const wxString& target, bool browser)>;
    static void SetOpener(const Opener& opener);

    // ---- Text layout, clipboard, bitmaps

    /// Word-wraps text into the rectangle and, unless measuring only, draws
    /// it; "%n" and line feeds break lines. Returns true.
    static bool FormatText(wxDC& dc, const wxString& text, const wxRect& rect, int flags,
                           bool measureOnly = false, int* height = nullptr);
    static bool AddData(wxClipboard* clipboard, wxDataObject* data);
    static bool SetData(wxClipboard* clipboard, wxDataObject* data);
    static int wxBitmapGetScaledWidth(const wxBitmap& bitmap);
    static int wxBitmapGetScaledHeight(const wxBitmap& bitmap);
    static wxSize wxBitmapGetScaledSize(const wxBitmap& bitmap);
};

// The smaller helpers of the same family.
#include "uiutils/colourtable.h"
#include "uiutils/modalmenu.h"
#include "uiutils/osutilities.h"
