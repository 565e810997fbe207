// wxRichTextBuffer: the class-wide registries of file handlers, drawing
// handlers and field types, and the bullet renderer.

#include "richtext/richtextbuffer.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextfieldtype.h"
#include "richtext/richtextfilehandler.h"
#include "richtext/richtextrenderer.h"

wxIMPLEMENT_ABSTRACT_CLASS(wxRichTextFieldType, wxObject);

wxList wxRichTextBuffer::sm_handlers;
wxRichTextFieldTypeHashMap wxRichTextBuffer::sm_fieldTypes;
wxRichTextRenderer* wxRichTextBuffer::sm_renderer = nullptr;
int wxRichTextBuffer::sm_bulletRightMargin = 20;
float wxRichTextBuffer::sm_bulletProportion = 0.3f;
bool wxRichTextBuffer::sm_floatingLayoutMode = true;

// File handlers.

void wxRichTextBuffer::AddHandler(wxRichTextFileHandler* handler)
{
    sm_handlers.Append(handler);
}

void wxRichTextBuffer::InsertHandler(wxRichTextFileHandler* handler)
{
    sm_handlers.Insert(handler);
}

bool wxRichTextBuffer::RemoveHandler(const wxString& name)
{
    wxRichTextFileHandler* handler = FindHandler(name);
    if (!handler)
        return false;
    sm_handlers.DeleteObject(handler);
    delete handler;
    return true;
}

wxRichTextFileHandler* wxRichTextBuffer::FindHandler(const wxString& name)
{
    for (wxList::compatibility_iterator node = sm_handlers.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextFileHandler* handler = static_cast<wxRichTextFileHandler*>(node->GetData());
        if (handler->GetName().IsSameAs(name, false))
            return handler;
    }
    return nullptr;
}

wxRichTextFileHandler* wxRichTextBuffer::FindHandler(const wxString& extension, int imageType)
{
    for (wxList::compatibility_iterator node = sm_handlers.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextFileHandler* handler = static_cast<wxRichTextFileHandler*>(node->GetData());
        if (handler->GetExtension().IsSameAs(extension, false) &&
            (imageType == wxRICHTEXT_TYPE_ANY || handler->GetType() == imageType))
            return handler;
    }
    return nullptr;
}

wxRichTextFileHandler* wxRichTextBuffer::FindHandler(int imageType)
{
    for (wxList::compatibility_iterator node = sm_handlers.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextFileHandler* handler = static_cast<wxRichTextFileHandler*>(node->GetData());
        if (handler->GetType() == imageType)
            return handler;
    }
    return nullptr;
}

wxRichTextFileHandler* wxRichTextBuffer::FindHandlerFilenameOrType(const wxString& filename,
                                                                   int imageType)
{
    if (imageType != wxRICHTEXT_TYPE_ANY)
        return FindHandler(imageType);
    if (filename.empty())
        return nullptr;
    return FindHandler(wxFileName(filename).GetExt(), imageType);
}

wxString wxRichTextBuffer::GetExtWildcard(bool combine, bool save, wxArrayInt* types)
{
    if (types)
        types->Clear();

    wxString wildcard;
    int count = 0;
    for (wxList::compatibility_iterator node = sm_handlers.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextFileHandler* handler = static_cast<wxRichTextFileHandler*>(node->GetData());
        if (!handler->IsVisible() || !(save ? handler->CanSave() : handler->CanLoad()))
            continue;

        if (combine)
        {
            if (count > 0)
                wildcard += wxS(";");
            wildcard += wxS("*.") + handler->GetExtension();
        }
        else
        {
            if (count > 0)
                wildcard += wxS("|");
            wildcard += handler->GetName() + wxS(" ") + _("files") + wxS(" (*.") +
                        handler->GetExtension() + wxS(")|*.") + handler->GetExtension();
            if (types)
                types->Add(handler->GetType());
        }
        count++;
    }

    if (combine)
        wildcard = wxS("(") + wildcard + wxS(")|") + wildcard;
    return wildcard;
}

void wxRichTextBuffer::CleanUpHandlers()
{
    for (wxList::compatibility_iterator node = sm_handlers.GetFirst(); node; node = node->GetNext())
        delete static_cast<wxRichTextFileHandler*>(node->GetData());
    sm_handlers.Clear();
}

void wxRichTextBuffer::InitStandardHandlers()
{
    if (!FindHandler(wxRICHTEXT_TYPE_TEXT))
        AddHandler(new wxRichTextPlainTextHandler(wxS("Text"), wxS("txt"), wxRICHTEXT_TYPE_TEXT));
}

// Drawing handlers.

wxList& wxRichTextBuffer::GetDrawingHandlers()
{
    return wxRichTextDrawingHandler::GetHandlerList();
}

void wxRichTextBuffer::AddDrawingHandler(wxRichTextDrawingHandler* handler)
{
    GetDrawingHandlers().Append(handler);
}

void wxRichTextBuffer::InsertDrawingHandler(wxRichTextDrawingHandler* handler)
{
    GetDrawingHandlers().Insert(handler);
}

wxRichTextDrawingHandler* wxRichTextBuffer::FindDrawingHandler(const wxString& name)
{
    for (wxList::compatibility_iterator node = GetDrawingHandlers().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextDrawingHandler* handler =
            static_cast<wxRichTextDrawingHandler*>(node->GetData());
        if (handler->GetName().IsSameAs(name, false))
            return handler;
    }
    return nullptr;
}

bool wxRichTextBuffer::RemoveDrawingHandler(const wxString& name)
{
    wxRichTextDrawingHandler* handler = FindDrawingHandler(name);
    if (!handler)
        return false;
    GetDrawingHandlers().DeleteObject(handler);
    delete handler;
    return true;
}

void wxRichTextBuffer::CleanUpDrawingHandlers()
{
    wxList& handlers = GetDrawingHandlers();
    for (wxList::compatibility_iterator node = handlers.GetFirst(); node; node = node->GetNext())
        delete static_cast<wxRichTextDrawingHandler*>(node->GetData());
    handlers.Clear();
}

// Field types.

void wxRichTextBuffer::AddFieldType(wxRichTextFieldType* fieldType)
{
    if (!fieldType)
        return;
    // The map owns its entries: one stored under the same name goes.
    wxRichTextFieldTypeHashMap::iterator it = sm_fieldTypes.find(fieldType->GetName());
    if (it != sm_fieldTypes.end() && it->second != fieldType)
        delete it->second;
    sm_fieldTypes[fieldType->GetName()] = fieldType;
}

bool wxRichTextBuffer::RemoveFieldType(const wxString& name)
{
    wxRichTextFieldTypeHashMap::iterator it = sm_fieldTypes.find(name);
    if (it == sm_fieldTypes.end())
        return false;
    wxRichTextFieldType* fieldType = it->second;
    sm_fieldTypes.erase(it);
    delete fieldType;
    return true;
}

wxRichTextFieldType* wxRichTextBuffer::FindFieldType(const wxString& name)
{
    wxRichTextFieldTypeHashMap::iterator it = sm_fieldTypes.find(name);
    return it == sm_fieldTypes.end() ? nullptr : it->second;
}

void wxRichTextBuffer::CleanUpFieldTypes()
{
    for (wxRichTextFieldTypeHashMap::iterator it = sm_fieldTypes.begin(); it != sm_fieldTypes.end();
         ++it)
        delete it->second;
    sm_fieldTypes.clear();
}

// Renderer.

void wxRichTextBuffer::SetRenderer(wxRichTextRenderer* renderer)
{
    if (renderer == sm_renderer)
        return;
    delete sm_renderer;
    sm_renderer = renderer;
}
