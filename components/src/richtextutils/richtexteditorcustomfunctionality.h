#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTEDITORCUSTOMFUNCTIONALITY_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTEDITORCUSTOMFUNCTIONALITY_H

// What the editing code asks of the application but cannot know itself:
// converting SVG to PNG and named settings ("ExternalImageFolder",
// "LoadFromExternalSVG", "BitmapQuality", ...). The application installs one
// instance at start-up; wxRichTextEditorCustomFunctionalityModule deletes it
// at shutdown. Without one, callers fall back to their own defaults.

#include <wx/gdicmn.h>
#include <wx/module.h>
#include <wx/string.h>
#include <wx/variant.h>

class wxWindow;

class wxRichTextEditorCustomFunctionality
{
public:
    virtual ~wxRichTextEditorCustomFunctionality() = default;

    virtual bool HasSVGToPNGConversionCapability() const { return false; }
    /// False (with `error` set by the implementation) when it cannot convert.
    virtual bool ConvertSVGToPNG(const wxString& svgFile, const wxString& pngFile, const wxSize& size,
                                 wxWindow* parent, wxString& error);
    /// The setting's value; a null variant for settings it does not know.
    virtual wxVariant GetProperty(const wxString& name) const;

    /// The setting when it is of that type; otherwise empty, 0, false or 0.0.
    wxString GetPropertyString(const wxString& name) const;
    long GetPropertyInt(const wxString& name) const;
    bool GetPropertyBool(const wxString& name) const;
    double GetPropertyDouble(const wxString& name) const;

    /// The installed instance, or null.
    static wxRichTextEditorCustomFunctionality* Get() { return sm_current; }
    /// Installs `functionality` (owned from now on; null for none). The
    /// previous instance is not deleted: the caller that replaces it owns it.
    static void Set(wxRichTextEditorCustomFunctionality* functionality) { sm_current = functionality; }

private:
    static wxRichTextEditorCustomFunctionality* sm_current;
};

// Deletes the installed instance at shutdown.
class wxRichTextEditorCustomFunctionalityModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxRichTextEditorCustomFunctionalityModule);
};

#endif
