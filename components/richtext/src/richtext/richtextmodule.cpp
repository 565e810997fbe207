// wxRichTextModule: the engine's start-up and shutdown.

#include "richtext/richtextmodule.h"

#include <wx/link.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstdrenderer.h"
#include "richtext/richtextxmlhandler.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextModule, wxModule);

// The buffer's object file names this anchor (wxFORCE_LINK_MODULE), so any
// program that uses a buffer also gets the module and its start-up.
wxFORCE_LINK_THIS_MODULE(richtextmodule)

bool wxRichTextModule::OnInit()
{
    wxRichTextBuffer::SetRenderer(new wxRichTextStdRenderer);

    wxRichTextBuffer::InitStandardHandlers();
    // Documents are stored as rich-text XML, so its handler is always there
    // for loading and saving by type or by the "xml" extension.
    if (!wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML))
        wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler);

    wxRichTextParagraph::InitDefaultTabs();
    wxRichTextXMLHandler::RegisterStandardNodeNames();
    return true;
}

void wxRichTextModule::OnExit()
{
    wxRichTextBuffer::CleanUpHandlers();
    wxRichTextBuffer::CleanUpDrawingHandlers();
    wxRichTextBuffer::CleanUpFieldTypes();
    wxRichTextXMLHandler::ClearNodeToClassMap();
    wxRichTextDecimalToRoman(-1);
    wxRichTextParagraph::ClearDefaultTabs();
    wxRichTextCtrl::ClearAvailableFontNames();
    wxRichTextBuffer::SetRenderer(nullptr);
}

void wxRichTextModuleInit()
{
    // Calling this function is what matters: it pulls this object file, and
    // with it the module's class information, out of the static library.
}
