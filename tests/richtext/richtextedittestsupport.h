// Shared pieces for the tests of the buffer, its undoable actions and the
// editing control: buffers filled with paragraphs, and an event handler that
// records the rich-text events it receives.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/stream.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextevent.h"
#include "richtext/richtextfilehandler.h"
#include "richtext/richtextstyles.h"

namespace rbtest {

/// Replaces the box's content with one paragraph per text; not modified.
inline void SetParagraphs(wxRichTextBuffer& buffer, std::initializer_list<wxString> texts)
{
    buffer.Clear();
    for (const wxString& text : texts)
        buffer.AddParagraph(text);
    buffer.UpdateRanges();
    buffer.Modify(false);
}

/// The box's paragraphs joined with "|", to compare content at a glance.
inline wxString Paragraphs(const wxRichTextParagraphLayoutBox& box)
{
    wxString text = box.GetText();
    text.Replace(wxS("\n"), wxS("|"));
    return text;
}

/// What one received event said.
struct RecordedEvent
{
    wxEventType type;
    int id;
    wxObject* object;
    wxRichTextRange range;
    long position;
    wxRichTextParagraphLayoutBox* container;
    wxRichTextParagraphLayoutBox* oldContainer;
    wxRichTextStyleSheet* oldSheet;
    wxRichTextStyleSheet* newSheet;
};

/// Records every rich-text event; optionally vetoes style-sheet replacements.
class EventRecorder : public wxEvtHandler
{
public:
    bool ProcessEvent(wxEvent& event) override
    {
        wxRichTextEvent* rtEvent = dynamic_cast<wxRichTextEvent*>(&event);
        if (!rtEvent)
            return false;
        events.push_back({rtEvent->GetEventType(), rtEvent->GetId(), rtEvent->GetEventObject(),
                          rtEvent->GetRange(), rtEvent->GetPosition(), rtEvent->GetContainer(),
                          rtEvent->GetOldContainer(), rtEvent->GetOldStyleSheet(),
                          rtEvent->GetNewStyleSheet()});
        if (veto && rtEvent->GetEventType() == wxEVT_RICHTEXT_STYLESHEET_REPLACING)
            rtEvent->Veto();
        return processed;
    }

    size_t Count(wxEventType type) const
    {
        size_t count = 0;
        for (const RecordedEvent& e : events)
            if (e.type == type)
                count++;
        return count;
    }

    std::vector<RecordedEvent> events;
    bool processed = true;
    bool veto = false;
};

/**
    A stand-in for the rich-text XML handler (type 2): it writes
    <richtext sheet="NAME">TEXT</richtext>, the sheet only with the
    include-style-sheet flag, and reads back only that form. Register() puts a
    new one in the buffer's class-wide list; Unregister() removes and deletes it.
*/
class FakeXmlHandler : public wxRichTextFileHandler
{
public:
    FakeXmlHandler() : wxRichTextFileHandler(wxS("FakeXML"), wxS("xml"), wxRICHTEXT_TYPE_XML) {}

    static void Register() { wxRichTextBuffer::InsertHandler(new FakeXmlHandler); }
    static void Unregister() { wxRichTextBuffer::RemoveHandler(wxS("FakeXML")); }

    bool CanLoad() const override { return true; }
    bool CanSave() const override { return true; }

protected:
    bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override
    {
        std::string bytes;
        char block[256];
        do
        {
            stream.Read(block, sizeof(block));
            bytes.append(block, stream.LastRead());
        } while (stream.LastRead() > 0);
        const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
        if (!text.StartsWith(wxS("<richtext")) || !text.EndsWith(wxS("</richtext>")))
            return false;
        const wxString sheetName = text.AfterFirst(wxS('"')).BeforeFirst(wxS('"'));
        const wxString body = text.AfterFirst(wxS('>')).BeforeLast(wxS('<'));
        buffer->Clear();
        buffer->AddParagraphs(body);
        buffer->UpdateRanges();
        if ((GetFlags() & wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET) && !sheetName.empty())
        {
            wxRichTextStyleSheet* sheet = new wxRichTextStyleSheet;
            sheet->SetName(sheetName);
            buffer->SetStyleSheetAndNotify(sheet);
        }
        return true;
    }
    bool DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream) override
    {
        wxString text = wxS("<richtext");
        if ((GetFlags() & wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET) && buffer->GetStyleSheet())
            text += wxS(" sheet=\"") + buffer->GetStyleSheet()->GetName() + wxS("\"");
        text += wxS(">") + buffer->GetText() + wxS("</richtext>");
        const wxScopedCharBuffer utf8 = text.utf8_str();
        stream.Write(utf8.data(), utf8.length());
        return stream.IsOk();
    }
};

} // namespace rbtest
