#include "richtextutils/richtextcontainer.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextEditorContainerWindow, wxPanel);

wxRichTextEditorContainerWindow::wxRichTextEditorContainerWindow(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& pos,
                                                                 const wxSize& size, long style,
                                                                 const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
}
