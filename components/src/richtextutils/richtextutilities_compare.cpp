#include "richtextutils/richtextutilities.h"

#include "datautils/bytebufferstream.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextcomposite.h"
#include "richtext/richtextfilehandler.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextimageblock.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtexttable.h"
#include "richtextutils/richtextimagefield.h"

#include <wx/stream.h>

#include <cstring>
#include <typeinfo>

bool RichTextUtilities::ImageBlockIsEq(const wxRichTextImageBlock& a, const wxRichTextImageBlock& b)
{
    if (a.GetDataSize() != b.GetDataSize() || a.GetImageType() != b.GetImageType())
        return false;
    if (!a.GetData() || !b.GetData() || a.GetDataSize() == 0)
        return true;
    return std::memcmp(a.GetData(), b.GetData(), a.GetDataSize()) == 0;
}

bool RichTextUtilities::BufferEq(const wxRichTextObject* a, const wxRichTextObject* b)
{
    if (!a || !b)
        return !a && !b;
    if (typeid(*a) != typeid(*b) || !(a->GetAttributes() == b->GetAttributes()) ||
        !(a->GetProperties() == b->GetProperties()) || a->GetRange() != b->GetRange())
        return false;

    if (auto* textA = dynamic_cast<const wxRichTextPlainText*>(a))
        return textA->GetText() == static_cast<const wxRichTextPlainText*>(b)->GetText();
    if (auto* imageA = dynamic_cast<const wxRichTextImage*>(a))
    {
        auto* imageB = static_cast<const wxRichTextImage*>(b);
        if (imageA->GetOriginalImageSize() != imageB->GetOriginalImageSize() ||
            !ImageBlockIsEq(imageA->GetImageBlock(), imageB->GetImageBlock()))
            return false;
    }
    if (auto* tableA = dynamic_cast<const wxRichTextTable*>(a))
    {
        auto* tableB = static_cast<const wxRichTextTable*>(b);
        if (tableA->GetRowCount() != tableB->GetRowCount() ||
            tableA->GetColumnCount() != tableB->GetColumnCount())
            return false;
    }
    if (auto* fieldA = dynamic_cast<const wxRichTextImageField*>(a))
    {
        auto* fieldB = static_cast<const wxRichTextImageField*>(b);
        if (fieldA->GetOriginalImageSize() != fieldB->GetOriginalImageSize() ||
            fieldA->GetXMLContent() != fieldB->GetXMLContent() ||
            fieldA->GetXMLContentTypes() != fieldB->GetXMLContentTypes() ||
            !ImageBlockIsEq(fieldA->GetImageBlock(), fieldB->GetImageBlock()))
            return false;
    }

    auto* compositeA = dynamic_cast<const wxRichTextCompositeObject*>(a);
    auto* compositeB = dynamic_cast<const wxRichTextCompositeObject*>(b);
    if (!compositeA || !compositeB)
        return true;
    if (compositeA->GetChildCount() != compositeB->GetChildCount())
        return false;
    for (size_t i = 0; i < compositeA->GetChildCount(); ++i)
    {
        if (!BufferEq(compositeA->GetChild(i), compositeB->GetChild(i)))
            return false;
    }
    return true;
}

bool RichTextUtilities::FormattingEq(wxRichTextObject* a, wxRichTextObject* b)
{
    if (!a || !b)
        return !a && !b;
    if (!(a->GetAttributes() == b->GetAttributes()) || !(a->GetProperties() == b->GetProperties()) ||
        typeid(*a) != typeid(*b))
        return false;
    auto* compositeA = dynamic_cast<wxRichTextCompositeObject*>(a);
    auto* compositeB = dynamic_cast<wxRichTextCompositeObject*>(b);
    if (!compositeA || !compositeB)
        return !compositeA && !compositeB;
    if (compositeA->GetChildCount() != compositeB->GetChildCount())
        return false;
    for (size_t i = 0; i < compositeA->GetChildCount(); ++i)
    {
        if (!FormattingEq(compositeA->GetChild(i), compositeB->GetChild(i)))
            return false;
    }
    return true;
}

bool RichTextUtilities::GetParagraphLayoutBoxes(wxRichTextCompositeObject* obj,
                                                wxRichTextObjectPtrArray& boxes)
{
    if (!obj)
        return true;
    if (dynamic_cast<wxRichTextParagraphLayoutBox*>(obj))
        boxes.Add(obj);
    for (size_t i = 0; i < obj->GetChildCount(); ++i)
    {
        if (auto* child = dynamic_cast<wxRichTextCompositeObject*>(obj->GetChild(i)))
            GetParagraphLayoutBoxes(child, boxes);
    }
    return true;
}

bool RichTextUtilities::Replace(wxRichTextParagraphLayoutBox* container, const wxRichTextRange& range,
                                const wxString& text)
{
    if (!container)
        return false;
    if (range.GetStart() >= 0 && range.GetLength() > 0)
    {
        container->DeleteRange(range);
        container->UpdateRanges();
    }
    if (text.empty())
        return true;
    wxRichTextParagraphLayoutBox fragment;
    fragment.AddParagraphs(text);
    if (!text.EndsWith(wxS("\n")))
        fragment.SetPartialParagraph(true);
    container->InsertFragment(wxMax(range.GetStart(), 0L), fragment);
    return true;
}

bool wxRichTextSaveBufferToXMLString(const wxRichTextBuffer& buffer, wxString& xml)
{
    xml.clear();
    wxRichTextFileHandler* handler = wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML);
    if (!handler)
        return false;
    wxByteBufferOutputStream bytes;
    {
        wxBufferedOutputStream buffered(bytes);
        // The handler only reads the buffer; its interface is not const.
        if (!handler->SaveFile(const_cast<wxRichTextBuffer*>(&buffer), buffered))
            return false;
        buffered.Sync();
    }
    xml = wxString::FromUTF8(bytes.GetString().data(), bytes.GetString().size());
    return true;
}
