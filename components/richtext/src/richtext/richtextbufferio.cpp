// wxRichTextBuffer: loading and saving through the file handlers, and the
// system clipboard.

#include "richtext/richtextbuffer.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/intl.h>
#include <wx/textbuf.h>

#include "richtext/richtextaction.h"
#include "richtext/richtextbufferdataobject.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextfilehandler.h"
#include "richtext/richtextstyles.h"

// Files.

bool wxRichTextBuffer::LoadFile(const wxString& filename, int type)
{
    wxRichTextFileHandler* handler = FindHandlerFilenameOrType(filename, type);
    if (!handler)
        return false;

    SetDefaultStyle(wxRichTextAttr());
    handler->SetFlags(GetHandlerFlags());
    const bool success = handler->LoadFile(this, filename);
    Invalidate(wxRICHTEXT_ALL);
    return success;
}

bool wxRichTextBuffer::LoadFile(wxInputStream& stream, int type)
{
    wxRichTextFileHandler* handler = FindHandler(type);
    if (!handler)
        return false;

    SetDefaultStyle(wxRichTextAttr());
    handler->SetFlags(GetHandlerFlags());
    const bool success = handler->LoadFile(this, stream);
    Invalidate(wxRICHTEXT_ALL);
    return success;
}

bool wxRichTextBuffer::SaveFile(const wxString& filename, int type)
{
    wxRichTextFileHandler* handler = FindHandlerFilenameOrType(filename, type);
    if (!handler)
        return false;
    handler->SetFlags(GetHandlerFlags());
    return handler->SaveFile(this, filename);
}

bool wxRichTextBuffer::SaveFile(wxOutputStream& stream, int type)
{
    wxRichTextFileHandler* handler = FindHandler(type);
    if (!handler)
        return false;
    handler->SetFlags(GetHandlerFlags());
    return handler->SaveFile(this, stream);
}

// Clipboard.

bool wxRichTextBuffer::CopyToClipboard(const wxRichTextRange& range)
{
    if (wxTheClipboard->IsOpened() || !wxTheClipboard->Open())
        return false;

    wxTheClipboard->Clear();

    wxRichTextParagraphLayoutBox* container = GetFocusContainer(GetRichTextCtrl());

    wxDataObjectComposite* compositeObject = new wxDataObjectComposite;
    compositeObject->Add(new wxTextDataObject(container->GetTextForRange(range)), false);

    if (FindHandler(wxRICHTEXT_TYPE_XML))
    {
        wxRichTextBuffer* richTextBuf = new wxRichTextBuffer;
        container->CopyFragment(range, *richTextBuf);
        // The clipboard may be read after this buffer and its sheet are
        // gone, so the copy keeps a sheet of its own.
        if (GetStyleSheet())
            richTextBuf->SetStyleSheetAndNotify(new wxRichTextStyleSheet(*GetStyleSheet()));
        compositeObject->Add(new wxRichTextBufferDataObject(richTextBuf), true);
    }

    const bool success = wxTheClipboard->SetData(compositeObject);
    wxTheClipboard->Close();
    return success;
}

bool wxRichTextBuffer::PasteFromClipboard(long position)
{
    if (!CanPasteFromClipboard() || !wxTheClipboard->Open())
        return false;

    wxRichTextCtrl* ctrl = GetRichTextCtrl();
    wxRichTextParagraphLayoutBox* container = GetFocusContainer(ctrl);
    bool success = false;

    if (wxTheClipboard->IsSupported(
            wxDataFormat(wxRichTextBufferDataObject::GetRichTextBufferFormatId())))
    {
        wxRichTextBufferDataObject data;
        if (wxTheClipboard->GetData(data))
        {
            wxRichTextBuffer* richTextBuffer = data.GetRichTextBuffer();
            if (richTextBuffer)
            {
                container->InsertParagraphsWithUndo(this, position + 1, *richTextBuffer, ctrl, 0);
                if (ctrl)
                    ctrl->ShowPosition(position + richTextBuffer->GetOwnRange().GetEnd());
                // The pasted buffer takes its own style sheet with it.
                delete richTextBuffer;
                success = true;
            }
        }
    }
    else if (wxTheClipboard->IsSupported(wxDF_TEXT) ||
             wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
    {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
        {
            // CR LF would otherwise give an empty paragraph after every line.
            const wxString text = wxTextBuffer::Translate(data.GetText(), wxTextFileType_Unix);
            container->InsertTextWithUndo(this, position + 1, text, ctrl,
                                          wxRICHTEXT_INSERT_FLAG_PREVIOUS_PARAGRAPH_STYLE);
            if (ctrl)
                ctrl->ShowPosition(position + long(text.length()));
            success = true;
        }
    }
    else if (wxTheClipboard->IsSupported(wxDF_BITMAP))
    {
        wxBitmapDataObject data;
        if (wxTheClipboard->GetData(data))
        {
            const wxImage image(data.GetBitmap().ConvertToImage());

            wxRichTextAction* action = new wxRichTextAction(
                nullptr, _("Insert Image"), wxRICHTEXT_CMD_INSERT, this, container, ctrl, false);
            action->GetNewParagraphs().AddImage(image);
            action->GetNewParagraphs().UpdateRanges();
            if (action->GetNewParagraphs().GetChildCount() == 1)
                action->GetNewParagraphs().SetPartialParagraph(true);
            action->SetPosition(position + 1);
            action->SetRange(wxRichTextRange(position + 1, position + 1));
            SubmitAction(action);
            success = true;
        }
    }

    wxTheClipboard->Close();
    return success;
}

bool wxRichTextBuffer::CanPasteFromClipboard() const
{
    if (wxTheClipboard->IsOpened() || !wxTheClipboard->Open())
        return false;

    const bool canPaste =
        wxTheClipboard->IsSupported(wxDF_TEXT) || wxTheClipboard->IsSupported(wxDF_UNICODETEXT) ||
        wxTheClipboard->IsSupported(
            wxDataFormat(wxRichTextBufferDataObject::GetRichTextBufferFormatId())) ||
        wxTheClipboard->IsSupported(wxDF_BITMAP);

    wxTheClipboard->Close();
    return canPaste;
}
