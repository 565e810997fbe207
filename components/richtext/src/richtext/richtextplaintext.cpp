// wxRichTextPlainText: construction, range bookkeeping, splitting, merging,
// forced line breaks and the default text colour. Measuring and drawing are
// in richtextplaintextdrawing.cpp.

#include "richtext/richtextparagraph.h"

#include <wx/settings.h>
#include <wx/txtstrm.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextPlainText, wxRichTextObject);

wxRichTextPlainText::wxRichTextPlainText(const wxString& text, wxRichTextObject* parent,
                                         wxRichTextAttr* style)
    : wxRichTextObject(parent),
      m_text(text)
{
    if (style)
        SetAttributes(*style);
}

wxRichTextPlainText::wxRichTextPlainText(const wxRichTextPlainText& obj)
    : wxRichTextObject()
{
    Copy(obj);
}

void wxRichTextPlainText::Copy(const wxRichTextPlainText& obj)
{
    wxRichTextObject::Copy(obj);
    m_text = obj.m_text;
    ForgetLineBreakSearch();
}

// Ranges and text.

void wxRichTextPlainText::CalculateRange(long start, long& end)
{
    end = start + long(m_text.length()) - 1;
    m_range.SetRange(start, end);
}

bool wxRichTextPlainText::DeleteRange(const wxRichTextRange& range)
{
    wxRichTextRange r = range;
    r.LimitTo(GetRange());
    ForgetLineBreakSearch();
    if (r == GetRange())
    {
        m_text.clear();
        return true;
    }

    // Ranges may be stale while an edit is under way; never erase past the
    // text we actually hold.
    const long index = r.GetStart() - GetRange().GetStart();
    const long count = r.GetLength();
    if (index >= 0 && count > 0 && size_t(index) < m_text.length())
        m_text.erase(size_t(index), size_t(count));
    return true;
}

wxString wxRichTextPlainText::GetTextForRange(const wxRichTextRange& range) const
{
    wxRichTextRange r = range;
    r.LimitTo(GetRange());
    const long index = r.GetStart() - GetRange().GetStart();
    const long count = r.GetLength();
    if (index < 0 || count <= 0)
        return wxString();
    return m_text.Mid(size_t(index), size_t(count));
}

long wxRichTextPlainText::GetFirstLineBreakPosition(long pos)
{
    const long start = GetRange().GetStart();
    // Everything of a run that starts after pos lies at or after pos.
    const size_t from = pos > start ? size_t(pos - start) : 0;

    // Layout asks once per line, each time a little further on: a run read
    // to its end for every line would make a long paragraph quadratic.
    const bool answered = m_breakSearchFrom != wxString::npos && from >= m_breakSearchFrom
                          && (m_breakFound == wxString::npos || from <= m_breakFound);
    if (!answered)
    {
        m_breakSearchFrom = from;
        m_breakFound = from < m_text.length() ? m_text.find(wxRichTextLineBreakChar, from)
                                              : wxString::npos;
    }
    return m_breakFound == wxString::npos ? -1 : start + long(m_breakFound);
}

// Splitting at a position.

wxRichTextObject* wxRichTextPlainText::DoSplit(long pos)
{
    const long index = pos - GetRange().GetStart();
    if (index < 0 || index >= long(m_text.length()))
        return nullptr;

    wxRichTextPlainText* tail = new wxRichTextPlainText(m_text.Mid(size_t(index)));
    tail->SetAttributes(GetAttributes());
    tail->SetProperties(GetProperties());
    tail->SetRange(wxRichTextRange(pos, GetRange().GetEnd()));

    SetText(m_text.Left(size_t(index)));
    GetRange().SetEnd(pos - 1);
    return tail;
}

// Merging.

bool wxRichTextPlainText::CanMerge(wxRichTextObject* object,
                                   wxRichTextDrawingContext& context) const
{
    if (!object)
        return false;

    if (!context.GetVirtualAttributesEnabled())
    {
        // An empty run takes on whatever follows it.
        return object->GetClassInfo() == wxCLASSINFO(wxRichTextPlainText)
               && (m_text.empty()
                   || (wxTextAttrEq(GetAttributes(), object->GetAttributes())
                       && GetProperties() == object->GetProperties()));
    }

    const wxRichTextPlainText* other = dynamic_cast<const wxRichTextPlainText*>(object);
    if (!other || m_text.empty() || !wxTextAttrEq(GetAttributes(), other->GetAttributes())
        || !(GetProperties() == other->GetProperties()))
    {
        return false;
    }

    wxRichTextObject* self = const_cast<wxRichTextPlainText*>(this);
    const bool selfHas = context.HasVirtualAttributes(self);
    const bool otherHas = context.HasVirtualAttributes(object);
    if (!selfHas && !otherHas)
        return true;
    if (selfHas != otherHas)
        return false;
    return context.GetVirtualAttributes(self) == context.GetVirtualAttributes(object);
}

bool wxRichTextPlainText::Merge(wxRichTextObject* object,
                                wxRichTextDrawingContext& WXUNUSED(context))
{
    const wxRichTextPlainText* other = dynamic_cast<const wxRichTextPlainText*>(object);
    if (!other)
        return false;

    m_text += other->GetText();
    ForgetLineBreakSearch();
    wxRichTextApplyStyle(m_attributes, other->GetAttributes());
    return true;
}

// Splitting by virtual sub-range attributes.

bool wxRichTextPlainText::CanSplit(wxRichTextDrawingContext& context) const
{
    return m_text.length() >= 2
           && context.HasVirtualAttributes(const_cast<wxRichTextPlainText*>(this));
}

wxRichTextObject* wxRichTextPlainText::Split(wxRichTextDrawingContext& context)
{
    if (context.GetVirtualSubobjectAttributesCount(this) < 1)
        return this;

    wxRichTextCompositeObject* parent = dynamic_cast<wxRichTextCompositeObject*>(GetParent());
    if (!parent)
        return this;
    wxRichTextObjectList::compatibility_iterator node = parent->GetChildren().Find(this);
    if (!node)
        return this;

    wxArrayInt positions;
    wxRichTextAttrArray attributes;
    if (context.GetVirtualSubobjectAttributes(this, positions, attributes) < 1
        || positions.IsEmpty())
    {
        return this;
    }

    // New runs go in front of whatever followed this run before the split,
    // which keeps them in order after it.
    wxRichTextObject* following = node->GetNext() ? node->GetNext()->GetData() : nullptr;

    // The first piece replaces this run's text, so cut from a copy.
    const wxString original = m_text;
    const long length = long(original.length());
    wxRichTextObject* lastRun = this;

    auto emit = [&](long s, long e) {
        const wxString piece = original.Mid(size_t(s), size_t(e - s + 1));
        if (s == 0)
        {
            SetText(piece);
            lastRun = this;
            return;
        }
        wxRichTextPlainText* run = new wxRichTextPlainText(piece, parent);
        run->SetAttributes(GetAttributes());
        run->SetProperties(GetProperties());
        if (following)
            parent->InsertChild(run, following);
        else
            parent->AppendChild(run);
        lastRun = run;
    };

    long runStart = -1;
    long runEnd = -1;
    wxRichTextAttr current;

    const size_t count = wxMin(positions.GetCount(), attributes.GetCount());
    for (size_t i = 0; i < count; i++)
    {
        const long p = positions[i];
        if (p < 0 || p >= length)
            continue;
        const wxRichTextAttr& attr = attributes[i];

        if (p == 0)
        {
            runStart = 0;
            current = attr;
        }
        else if (p - 1 > runEnd)
        {
            // Characters without attributes of their own lie in between.
            if (runEnd == -1)
            {
                runStart = 0;
                runEnd = p - 1;
            }
            else if (current.IsDefault())
                runEnd = p - 1;
            else
            {
                emit(runStart, runEnd);
                runStart = runEnd + 1;
                runEnd = p - 1;
                current = wxRichTextAttr();
            }
        }

        if (current == attr)
            runEnd = p;
        else
        {
            if (runEnd >= 0)
                emit(runStart, runEnd);
            runStart = runEnd = p;
            current = attr;
        }
    }

    if (runStart != -1 && !(runStart == 0 && runEnd == length - 1))
    {
        if (current.IsDefault())
            runEnd = length - 1;
        if (runEnd < length - 1)
        {
            emit(runStart, runEnd);
            runStart = runEnd + 1;
            runEnd = length - 1;
        }
        if (runStart < length && !(runStart == 0 && runEnd == length - 1))
            emit(runStart, runEnd);
    }

    return lastRun;
}

// Debugging and attributes.

void wxRichTextPlainText::Dump(wxTextOutputStream& stream)
{
    wxRichTextObject::Dump(stream);
    stream << m_text << wxS("\n");
}

bool wxRichTextPlainText::AdjustAttributes(wxRichTextAttr& attr,
                                           wxRichTextDrawingContext& context)
{
    wxRichTextObject::AdjustAttributes(attr, context);

    if (attr.HasTextColour())
        return true;

    // Text without a colour of its own takes the document's default colour,
    // else the system's.
    const wxRichTextBuffer* buffer = GetBuffer();
    if (buffer && buffer->GetBasicStyle().HasTextColour())
        attr.SetTextColour(buffer->GetBasicStyle().GetTextColour());
    else
        attr.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    return true;
}
