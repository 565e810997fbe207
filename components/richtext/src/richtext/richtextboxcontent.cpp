// wxRichTextParagraphLayoutBox: building content (paragraphs from text),
// copying a range out into a fragment box and inserting a fragment back.

#include "richtext/richtextparagraphlayoutbox.h"

#include "richtext/richtextstyles.h"

namespace
{

/// Set in a fragment's own attributes: the paragraph that receives the
/// fragment's first paragraph keeps its own style. Paragraph attributes use
/// the same bit for avoiding a page break before the paragraph.
const long KEEP_FIRST_PARAGRAPH_STYLE = wxTEXT_ATTR_AVOID_PAGE_BREAK_BEFORE;

/** Splits style into its paragraph and its character attributes. Box
    attributes belong to objects, not to characters, so they go with the
    paragraph part. */
void wxRichTextSplitParaCharStyles(const wxRichTextAttr& style, wxRichTextAttr& parStyle,
                                   wxRichTextAttr& charStyle)
{
    wxTextAttr paraPart;
    wxTextAttr charPart;
    wxTextAttr::SplitParaCharStyles(style, paraPart, charPart);

    parStyle = wxRichTextAttr(paraPart);
    parStyle.GetTextBoxAttr() = style.GetTextBoxAttr();
    charStyle = wxRichTextAttr(charPart);
}

/** The paragraph and character styles that new content gets from the box's
    default attributes. A default naming a paragraph style of the style sheet
    gives that style (with its bases) and no character formatting at all; a
    name the sheet lacks gives nothing. */
void GetStylesForNewContent(const wxRichTextParagraphLayoutBox& box, wxRichTextAttr& paraStyle,
                            wxRichTextAttr& charStyle)
{
    paraStyle = wxRichTextAttr();
    charStyle = wxRichTextAttr();

    const wxRichTextAttr& defaults = box.GetDefaultStyle();
    wxRichTextStyleSheet* sheet = box.GetStyleSheet();
    if (defaults.HasParagraphStyleName() && sheet)
    {
        if (const wxRichTextParagraphStyleDefinition* def =
                sheet->FindParagraphStyle(defaults.GetParagraphStyleName()))
        {
            paraStyle = def->GetStyleMergedWithBase(sheet);
        }
        return;
    }
    wxRichTextSplitParaCharStyles(defaults, paraStyle, charStyle);
}

/// A new paragraph holding text, with no box settings of its own.
wxRichTextParagraph* NewParagraph(const wxString& text, wxRichTextObject* parent,
                                  wxRichTextAttr& paraStyle, wxRichTextAttr& charStyle)
{
    wxRichTextParagraph* para = new wxRichTextParagraph(text, parent, &paraStyle, &charStyle);
    para->GetAttributes().GetTextBoxAttr().Reset();
    return para;
}

/** Puts child into parent's list before the node `before`, or at the end
    without one. The node stays valid, so a whole run of children goes in
    without searching the list for each. */
void InsertBeforeNode(wxRichTextCompositeObject& parent,
                      wxRichTextObjectList::compatibility_iterator before, wxRichTextObject* child)
{
    if (before)
        parent.GetChildren().Insert(before, child);
    else
        parent.GetChildren().Append(child);
    child->SetParent(&parent);
}

/// The node of obj in parent's list, or none for a null obj.
wxRichTextObjectList::compatibility_iterator NodeOf(wxRichTextCompositeObject& parent,
                                                    wxRichTextObject* obj)
{
    if (!obj)
        return wxRichTextObjectList::compatibility_iterator();
    return parent.GetChildren().Find(obj);
}

/// A leaf without content: a text run that lost (or never had) its text.
bool IsEmptyRun(const wxRichTextObject* obj)
{
    return !obj->IsComposite() && obj->IsEmpty();
}

} // namespace

wxRichTextRange wxRichTextParagraphLayoutBox::AddParagraph(const wxString& text,
                                                           wxRichTextAttr* paraStyle)
{
    wxRichTextAttr defaultParaStyle;
    wxRichTextAttr charStyle;
    GetStylesForNewContent(*this, defaultParaStyle, charStyle);

    wxRichTextParagraph* para =
        NewParagraph(text, this, paraStyle ? *paraStyle : defaultParaStyle, charStyle);
    wxRichTextObject* previous = m_children.IsEmpty() ? nullptr : m_children.GetLast()->GetData();
    AppendChild(para);

    // When the numbering is current (the box's own range ends where its last
    // paragraph did), only the previous paragraph, which may have been given
    // more content directly, and the new one are numbered: a document built a
    // paragraph at a time stays linear instead of renumbering every paragraph
    // for each one added.
    if (IsTopLevel() && previous && previous->GetRange().GetEnd() == GetOwnRange().GetEnd())
    {
        long end = 0;
        previous->CalculateRange(previous->GetRange().GetStart(), end);
        para->CalculateRange(end + 1, end);
        SetOwnRange(wxRichTextRange(0, end));
    }
    else
        UpdateRanges();
    return para->GetRange();
}

wxRichTextRange wxRichTextParagraphLayoutBox::AddParagraphs(const wxString& text,
                                                            wxRichTextAttr* paraStyle)
{
    wxRichTextAttr defaultParaStyle;
    wxRichTextAttr charStyle;
    GetStylesForNewContent(*this, defaultParaStyle, charStyle);
    wxRichTextAttr& paraAttr = paraStyle ? *paraStyle : defaultParaStyle;

    wxRichTextParagraph* firstPara = NewParagraph(wxEmptyString, this, paraAttr, charStyle);
    AppendChild(firstPara);
    wxRichTextParagraph* para = firstPara;

    // Each line goes into the run the paragraph was made with. Every CR and
    // every LF ends a paragraph, so CR LF leaves an empty one between the two
    // lines; a line end as the very last character adds no paragraph.
    wxString::const_iterator lineStart = text.begin();
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar ch = *it;
        if (ch != wxS('\r') && ch != wxS('\n'))
            continue;

        wxString::const_iterator next = it;
        ++next;
        if (next == text.end())
            break;

        if (wxRichTextPlainText* run = dynamic_cast<wxRichTextPlainText*>(para->GetChild(0)))
            run->SetText(wxString(lineStart, it));

        para = NewParagraph(wxEmptyString, this, paraAttr, charStyle);
        AppendChild(para);
        lineStart = next;
    }

    wxString::const_iterator lineEnd = text.end();
    if (lineStart != lineEnd)
    {
        wxString::const_iterator last = lineEnd;
        --last;
        if (*last == wxS('\r') || *last == wxS('\n'))
            lineEnd = last;
    }
    if (lineStart != lineEnd)
    {
        if (wxRichTextPlainText* run = dynamic_cast<wxRichTextPlainText*>(para->GetChild(0)))
            run->SetText(wxString(lineStart, lineEnd));
    }

    UpdateRanges();
    return wxRichTextRange(firstPara->GetRange().GetStart(), para->GetRange().GetEnd());
}

bool wxRichTextParagraphLayoutBox::CopyFragment(const wxRichTextRange& range,
                                                wxRichTextParagraphLayoutBox& fragment)
{
    for (wxRichTextObjectList::compatibility_iterator node = m_children.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextObject* child = node->GetData();
        if (!child->GetRange().IsOutside(range))
            fragment.AppendChild(child->Clone());
    }

    if (fragment.GetChildCount() == 0)
        return true;

    wxRichTextParagraph* firstPara = dynamic_cast<wxRichTextParagraph*>(fragment.GetChild(0));
    wxRichTextParagraph* lastPara =
        dynamic_cast<wxRichTextParagraph*>(fragment.GetChild(fragment.GetChildCount() - 1));
    if (!firstPara || !lastPara)
        return false;

    // The clones still carry this box's positions.
    const bool endsInsideParagraph = range.GetEnd() < lastPara->GetRange().GetEnd();
    const long firstPos = firstPara->GetRange().GetStart();
    wxRichTextRange cut(range.GetStart() - firstPos, range.GetEnd() - firstPos);
    if (cut.GetStart() < 0)
        cut.SetStart(0);
    const long copiedLength = cut.GetLength();

    fragment.UpdateRanges();

    // Drop what comes before the copied positions...
    if (cut.GetStart() > 0)
    {
        firstPara->DeleteRange(wxRichTextRange(0, cut.GetStart() - 1));
        fragment.UpdateRanges();
    }

    // ...and what comes after them. A last paragraph that loses its end is
    // only a piece of a paragraph: the fragment is partial.
    cut.SetRange(copiedLength, fragment.GetOwnRange().GetEnd());
    if (cut.GetStart() < lastPara->GetRange().GetEnd())
    {
        lastPara->DeleteRange(cut);
        fragment.UpdateRanges();
        fragment.SetPartialParagraph(true);
    }
    else
        fragment.SetPartialParagraph(endsInsideParagraph);

    return true;
}

bool wxRichTextParagraphLayoutBox::InsertFragment(long position,
                                                  wxRichTextParagraphLayoutBox& fragment)
{
    wxRichTextParagraph* para = GetParagraphAtPosition(position);
    if (!para)
    {
        for (wxRichTextObjectList::compatibility_iterator node = fragment.GetChildren().GetFirst();
             node; node = node->GetNext())
        {
            AppendChild(node->GetData()->Clone());
        }
        return true;
    }

    const wxRichTextAttr savedAttr = para->GetAttributes();
    const wxRichTextProperties savedProperties = para->GetProperties();

    wxRichTextObject* nextObject = para->SplitAt(position);

    // A piece of one paragraph goes into this paragraph in place.
    if (fragment.GetPartialParagraph() && fragment.GetChildCount() == 1)
    {
        wxRichTextParagraph* piece = dynamic_cast<wxRichTextParagraph*>(fragment.GetChild(0));
        if (!piece)
            return false;

        const wxRichTextObjectList::compatibility_iterator before = NodeOf(*para, nextObject);
        for (wxRichTextObjectList::compatibility_iterator node = piece->GetChildren().GetFirst();
             node; node = node->GetNext())
        {
            if (IsEmptyRun(node->GetData()) && para->GetChildCount() > 0)
                continue;
            InsertBeforeNode(*para, before, node->GetData()->Clone());
        }
        return true;
    }

    wxRichTextParagraph* firstPara = dynamic_cast<wxRichTextParagraph*>(fragment.GetChild(0));
    if (!firstPara)
        return false;

    // The tail of the split paragraph waits while the fragment goes in.
    wxRichTextObjectList tail;
    if (nextObject)
        para->MoveToList(nextObject, tail);

    const bool keepFirstStyle = (fragment.GetAttributes().GetFlags() & KEEP_FIRST_PARAGRAPH_STYLE) != 0;
    if (!keepFirstStyle)
    {
        para->SetAttributes(firstPara->GetAttributes());
        para->SetProperties(firstPara->GetProperties());
    }

    // The character formatting of an empty first paragraph is kept for the
    // run that a paragraph left without content receives.
    wxRichTextAttr emptyParagraphAttributes;
    if (firstPara->GetChildCount() == 1 && firstPara->GetChild(0)->IsEmpty())
        emptyParagraphAttributes = firstPara->GetChild(0)->GetAttributes();

    wxRichTextObjectList firstRuns;
    for (wxRichTextObjectList::compatibility_iterator node = firstPara->GetChildren().GetFirst();
         node; node = node->GetNext())
    {
        firstRuns.Append(node->GetData()->Clone());
    }
    AppendRuns(*para, firstRuns);

    // The further paragraphs all go in before the paragraph that followed
    // para: its node is found once.
    wxRichTextObjectList::compatibility_iterator nextParagraphNode = NodeOf(*this, para);
    if (nextParagraphNode)
        nextParagraphNode = nextParagraphNode->GetNext();

    wxRichTextParagraph* finalPara = para;
    const bool needExtraPara = fragment.GetChildCount() == 1 || !fragment.GetPartialParagraph();

    wxRichTextObjectList::compatibility_iterator node = fragment.GetChildren().GetFirst();
    for (node = node->GetNext(); node; node = node->GetNext())
    {
        wxRichTextObject* copy = node->GetData()->Clone();
        wxRichTextParagraph* clone = dynamic_cast<wxRichTextParagraph*>(copy);
        if (!clone)
        {
            // Only paragraphs belong in a box.
            delete copy;
            continue;
        }
        InsertBeforeNode(*this, nextParagraphNode, clone);
        finalPara = clone;
    }

    // A complete last paragraph brings its own end: the rest of the split
    // paragraph goes into a paragraph of its own.
    if (needExtraPara)
    {
        finalPara = new wxRichTextParagraph;
        InsertBeforeNode(*this, nextParagraphNode, finalPara);
    }

    AppendRuns(*finalPara, tail);
    if (finalPara->GetChildCount() == 0)
        finalPara->AppendChild(new wxRichTextPlainText(wxEmptyString, finalPara,
                                                       &emptyParagraphAttributes));

    if (keepFirstStyle)
    {
        finalPara->SetAttributes(firstPara->GetAttributes());
        finalPara->SetProperties(firstPara->GetProperties());
    }
    else if (finalPara != para)
    {
        // The head took the fragment's formatting; the tail keeps the
        // paragraph's own.
        finalPara->SetAttributes(savedAttr);
        finalPara->SetProperties(savedProperties);
    }
    return true;
}

void wxRichTextParagraphLayoutBox::AppendRuns(wxRichTextParagraph& para, wxRichTextObjectList& runs)
{
    wxRichTextObject* spareEmptyRun = nullptr;
    for (wxRichTextObjectList::compatibility_iterator node = runs.GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* run = node->GetData();
        if (!IsEmptyRun(run))
            para.AppendChild(run);
        else if (!spareEmptyRun && para.GetChildCount() == 0)
            spareEmptyRun = run;
        else
            run->Dereference();
    }
    runs.Clear();

    if (!spareEmptyRun)
        return;
    if (para.GetChildCount() == 0)
        para.AppendChild(spareEmptyRun);
    else
        spareEmptyRun->Dereference();
}
