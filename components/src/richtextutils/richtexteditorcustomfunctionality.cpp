// The application's answers to the editing code, and their removal at
// shutdown.

#include "richtextutils/richtexteditorcustomfunctionality.h"

wxRichTextEditorCustomFunctionality* wxRichTextEditorCustomFunctionality::sm_current = nullptr;

bool wxRichTextEditorCustomFunctionality::ConvertSVGToPNG(const wxString& WXUNUSED(svgFile),
                                                          const wxString& WXUNUSED(pngFile),
                                                          const wxSize& WXUNUSED(size),
                                                          wxWindow* WXUNUSED(parent), wxString& WXUNUSED(error))
{
    return false;
}

wxVariant wxRichTextEditorCustomFunctionality::GetProperty(const wxString& WXUNUSED(name)) const
{
    return wxVariant();
}

wxString wxRichTextEditorCustomFunctionality::GetPropertyString(const wxString& name) const
{
    const wxVariant value = GetProperty(name);
    return value.GetType() == wxS("string") ? value.GetString() : wxString();
}

long wxRichTextEditorCustomFunctionality::GetPropertyInt(const wxString& name) const
{
    const wxVariant value = GetProperty(name);
    return value.GetType() == wxS("long") ? value.GetLong() : 0;
}

bool wxRichTextEditorCustomFunctionality::GetPropertyBool(const wxString& name) const
{
    const wxVariant value = GetProperty(name);
    return value.GetType() == wxS("bool") ? value.GetBool() : false;
}

double wxRichTextEditorCustomFunctionality::GetPropertyDouble(const wxString& name) const
{
    const wxVariant value = GetProperty(name);
    return value.GetType() == wxS("double") ? value.GetDouble() : 0.0;
}

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextEditorCustomFunctionalityModule, wxModule);

void wxRichTextEditorCustomFunctionalityModule::OnExit()
{
    delete wxRichTextEditorCustomFunctionality::Get();
    wxRichTextEditorCustomFunctionality::Set(nullptr);
}
