// wxRichTextXMLHelper: writing formatting attributes, as start-tag text and
// as attributes of parsed nodes. One walk over the attribute vocabulary feeds
// both forms, so their names, order and conditions cannot drift apart.

#include "richtext/richtextxmlhelper.h"

#include <wx/xml/xml.h>

#include "richtext/richtextobject.h"

namespace
{

/// Where the walk puts each attribute: numbers and keywords need no
/// escaping, text does in the start-tag form.
class AttributeSink
{
public:
    virtual ~AttributeSink() {}
    virtual void Value(const wxString& name, const wxString& value) = 0;
    virtual void Text(const wxString& name, const wxString& value) = 0;
};

class StringSink : public AttributeSink
{
public:
    explicit StringSink(wxString& str) : m_str(str) {}
    void Value(const wxString& name, const wxString& value) override
    {
        m_str << wxS(' ') << name << wxS("=\"") << value << wxS('"');
    }
    void Text(const wxString& name, const wxString& value) override
    {
        Value(name, wxRichTextXMLHelper::AttributeToXML(value));
    }

private:
    wxString& m_str;
};

class NodeSink : public AttributeSink
{
public:
    explicit NodeSink(wxXmlNode* node) : m_node(node) {}
    void Value(const wxString& name, const wxString& value) override { m_node->AddAttribute(name, value); }
    void Text(const wxString& name, const wxString& value) override
    {
        m_node->AddAttribute(name, wxRichTextXMLHelper::MakeValidXMLText(value));
    }

private:
    wxXmlNode* m_node;
};

wxString DimensionString(const wxTextAttrDimension& dim)
{
    return wxString::Format(wxS("%d,%d"), dim.GetValue(), int(dim.GetFlags()));
}

void PutDimension(AttributeSink& sink, const wxString& name, const wxTextAttrDimension& dim)
{
    if (dim.IsValid())
        sink.Value(name, DimensionString(dim));
}

void PutDimensions(AttributeSink& sink, const wxString& rootName, const wxTextAttrDimensions& dims)
{
    PutDimension(sink, rootName + wxS("-left"), dims.GetLeft());
    PutDimension(sink, rootName + wxS("-right"), dims.GetRight());
    PutDimension(sink, rootName + wxS("-top"), dims.GetTop());
    PutDimension(sink, rootName + wxS("-bottom"), dims.GetBottom());
}

void PutBorder(AttributeSink& sink, const wxString& rootName, const wxTextAttrBorder& border)
{
    if (border.HasStyle())
        sink.Value(rootName + wxS("-style"), wxRichTextXMLHelper::MakeString(border.GetStyle()));
    if (border.HasColour())
        sink.Value(rootName + wxS("-color"), wxRichTextXMLHelper::MakeString(border.GetColour()));
    if (border.HasWidth())
        PutDimension(sink, rootName + wxS("-width"), border.GetWidth());
}

void PutBorders(AttributeSink& sink, const wxString& rootName, const wxTextAttrBorders& borders)
{
    PutBorder(sink, rootName + wxS("-left"), borders.GetLeft());
    PutBorder(sink, rootName + wxS("-right"), borders.GetRight());
    PutBorder(sink, rootName + wxS("-top"), borders.GetTop());
    PutBorder(sink, rootName + wxS("-bottom"), borders.GetBottom());
}

wxString Int(int value)
{
    return wxRichTextXMLHelper::MakeString(value);
}

void PutCharacterAttributes(AttributeSink& sink, const wxRichTextAttr& attr)
{
    if (attr.HasTextColour() && attr.GetTextColour().IsOk())
        sink.Value(wxS("textcolor"), wxRichTextXMLHelper::MakeString(attr.GetTextColour()));
    if (attr.HasBackgroundColour() && attr.GetBackgroundColour().IsOk())
        sink.Value(wxS("bgcolor"), wxRichTextXMLHelper::MakeString(attr.GetBackgroundColour()));
    if (attr.HasFontPointSize())
        sink.Value(wxS("fontpointsize"), Int(attr.GetFontSize()));
    else if (attr.HasFontPixelSize())
        sink.Value(wxS("fontpixelsize"), Int(attr.GetFontSize()));
    if (attr.HasFontFamily())
        sink.Value(wxS("fontfamily"), Int(attr.GetFontFamily()));
    if (attr.HasFontItalic())
        sink.Value(wxS("fontstyle"), Int(attr.GetFontStyle()));
    if (attr.HasFontWeight())
        sink.Value(wxS("fontweight"), Int(attr.GetFontWeight()));
    if (attr.HasFontUnderlined())
        sink.Value(wxS("fontunderlined"), attr.GetFontUnderlined() ? wxS("1") : wxS("0"));
    if (attr.HasFontFaceName())
        sink.Text(wxS("fontface"), attr.GetFontFaceName());
    if (attr.HasTextEffects())
    {
        sink.Value(wxS("texteffects"), Int(attr.GetTextEffects()));
        sink.Value(wxS("texteffectflags"), Int(attr.GetTextEffectFlags()));
    }
    if (!attr.GetCharacterStyleName().empty())
        sink.Text(wxS("characterstyle"), attr.GetCharacterStyleName());
    if (attr.HasURL())
        sink.Text(wxS("url"), attr.GetURL());
}

void PutParagraphAttributes(AttributeSink& sink, const wxRichTextAttr& attr)
{
    if (attr.HasAlignment())
        sink.Value(wxS("alignment"), Int(attr.GetAlignment()));
    if (attr.HasLeftIndent())
    {
        sink.Value(wxS("leftindent"), Int(attr.GetLeftIndent()));
        sink.Value(wxS("leftsubindent"), Int(attr.GetLeftSubIndent()));
    }
    if (attr.HasRightIndent())
        sink.Value(wxS("rightindent"), Int(attr.GetRightIndent()));
    if (attr.HasParagraphSpacingAfter())
        sink.Value(wxS("parspacingafter"), Int(attr.GetParagraphSpacingAfter()));
    if (attr.HasParagraphSpacingBefore())
        sink.Value(wxS("parspacingbefore"), Int(attr.GetParagraphSpacingBefore()));
    if (attr.HasLineSpacing())
        sink.Value(wxS("linespacing"), Int(attr.GetLineSpacing()));
    if (attr.HasBulletStyle())
        sink.Value(wxS("bulletstyle"), Int(attr.GetBulletStyle()));
    if (attr.HasBulletNumber())
        sink.Value(wxS("bulletnumber"), Int(attr.GetBulletNumber()));
    if (attr.HasBulletText())
    {
        // A symbol bullet is written as its character's code, which keeps
        // symbol fonts' private characters intact.
        if (!attr.GetBulletText().empty() && (attr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_SYMBOL))
            sink.Value(wxS("bulletsymbol"), Int(int(attr.GetBulletText()[0].GetValue())));
        else
            sink.Text(wxS("bullettext"), attr.GetBulletText());
        sink.Text(wxS("bulletfont"), attr.GetBulletFont());
    }
    if (attr.HasBulletName())
        sink.Text(wxS("bulletname"), attr.GetBulletName());
    if (!attr.GetParagraphStyleName().empty())
        sink.Text(wxS("parstyle"), attr.GetParagraphStyleName());
    if (!attr.GetListStyleName().empty())
        sink.Text(wxS("liststyle"), attr.GetListStyleName());
    if (!attr.GetTextBoxAttr().GetBoxStyleName().empty())
        sink.Text(wxS("boxstyle"), attr.GetTextBoxAttr().GetBoxStyleName());
    if (attr.HasTabs())
    {
        wxString tabs;
        for (size_t i = 0; i < attr.GetTabs().GetCount(); i++)
        {
            if (i > 0)
                tabs << wxS(',');
            tabs << attr.GetTabs()[i];
        }
        sink.Value(wxS("tabs"), tabs);
    }
    if (attr.HasPageBreak())
        sink.Value(wxS("pagebreak"), wxS("1"));
    if (attr.HasOutlineLevel())
        sink.Value(wxS("outlinelevel"), Int(attr.GetOutlineLevel()));
}

const wxChar* VerticalAlignmentName(int value)
{
    switch (value)
    {
        case wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP:
            return wxS("top");
        case wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE:
            return wxS("centre");
        case wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM:
            return wxS("bottom");
        default:
            return wxS("none");
    }
}

const wxChar* FloatName(int value)
{
    switch (value)
    {
        case wxTEXT_BOX_ATTR_FLOAT_LEFT:
            return wxS("left");
        case wxTEXT_BOX_ATTR_FLOAT_RIGHT:
            return wxS("right");
        default:
            return wxS("none");
    }
}

const wxChar* ClearName(int value)
{
    switch (value)
    {
        case wxTEXT_BOX_ATTR_CLEAR_LEFT:
            return wxS("left");
        case wxTEXT_BOX_ATTR_CLEAR_RIGHT:
            return wxS("right");
        case wxTEXT_BOX_ATTR_CLEAR_BOTH:
            return wxS("both");
        default:
            return wxS("none");
    }
}

void PutBoxAttributes(AttributeSink& sink, const wxTextBoxAttr& box)
{
    PutDimensions(sink, wxS("margin"), box.GetMargins());
    PutDimensions(sink, wxS("padding"), box.GetPadding());
    PutDimensions(sink, wxS("position"), box.GetPosition());
    PutBorders(sink, wxS("border"), box.GetBorder());
    PutBorders(sink, wxS("outline"), box.GetOutline());

    PutDimension(sink, wxS("width"), box.GetWidth());
    PutDimension(sink, wxS("height"), box.GetHeight());
    PutDimension(sink, wxS("minwidth"), box.GetMinSize().GetWidth());
    PutDimension(sink, wxS("minheight"), box.GetMinSize().GetHeight());
    PutDimension(sink, wxS("maxwidth"), box.GetMaxSize().GetWidth());
    PutDimension(sink, wxS("maxheight"), box.GetMaxSize().GetHeight());
    PutDimension(sink, wxS("corner-radius"), box.GetCornerRadius());

    if (box.HasVerticalAlignment())
        sink.Value(wxS("verticalalignment"), VerticalAlignmentName(box.GetVerticalAlignment()));
    if (box.HasFloatMode())
        sink.Value(wxS("float"), FloatName(box.GetFloatMode()));
    if (box.HasClearMode())
        sink.Value(wxS("clear"), ClearName(box.GetClearMode()));
    if (box.HasCollapseBorders())
        sink.Value(wxS("collapse-borders"), Int(box.GetCollapseBorders()));
    if (box.HasWhitespaceMode())
        sink.Value(wxS("whitespace-mode"), Int(box.GetWhitespaceMode()));

    const wxTextAttrShadow& shadow = box.GetShadow();
    if (shadow.IsValid())
        sink.Value(wxS("has-shadow"), wxS("1"));
    PutDimension(sink, wxS("shadow-offset-x"), shadow.GetOffsetX());
    PutDimension(sink, wxS("shadow-offset-y"), shadow.GetOffsetY());
    PutDimension(sink, wxS("shadow-spread"), shadow.GetSpread());
    PutDimension(sink, wxS("shadow-blur-distance"), shadow.GetBlurDistance());
    PutDimension(sink, wxS("shadow-opacity"), shadow.GetOpacity());
    if (shadow.HasColour())
        sink.Value(wxS("shadow-colour"), wxRichTextXMLHelper::MakeString(shadow.GetColour()));
}

void PutAttributes(AttributeSink& sink, const wxRichTextAttr& attr, bool isPara)
{
    PutCharacterAttributes(sink, attr);
    if (isPara)
        PutParagraphAttributes(sink, attr);
    PutBoxAttributes(sink, attr.GetTextBoxAttr());
}

} // namespace

// ----------------------------------------------------------------------------
// Start-tag text
// ----------------------------------------------------------------------------

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& name, int value)
{
    StringSink(str).Value(name, MakeString(value));
}

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& name, long value)
{
    StringSink(str).Value(name, MakeString(value));
}

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& name, double value)
{
    StringSink(str).Value(name, MakeString(value));
}

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& name, const wxChar* s)
{
    StringSink(str).Value(name, s);
}

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& name, const wxString& s)
{
    StringSink(str).Value(name, s);
}

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& name, const wxColour& col)
{
    StringSink(str).Value(name, MakeString(col));
}

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& name, const wxTextAttrDimension& dim)
{
    StringSink sink(str);
    PutDimension(sink, name, dim);
}

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& rootName, const wxTextAttrDimensions& dims)
{
    StringSink sink(str);
    PutDimensions(sink, rootName, dims);
}

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& rootName, const wxTextAttrBorder& border)
{
    StringSink sink(str);
    PutBorder(sink, rootName, border);
}

void wxRichTextXMLHelper::AddAttribute(wxString& str, const wxString& rootName, const wxTextAttrBorders& borders)
{
    StringSink sink(str);
    PutBorders(sink, rootName, borders);
}

wxString wxRichTextXMLHelper::AddAttributes(const wxRichTextAttr& attr, bool isPara)
{
    wxString str;
    StringSink sink(str);
    PutAttributes(sink, attr, isPara);
    return str;
}

wxString wxRichTextXMLHelper::AddAttributes(wxRichTextObject* obj, bool isPara)
{
    if (!obj)
        return wxString();
    wxString str = AddAttributes(obj->GetAttributes(), isPara);
    if (!obj->IsShown())
        str << wxS(" show=\"0\"");
    return str;
}

// ----------------------------------------------------------------------------
// Parsed nodes
// ----------------------------------------------------------------------------

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& name, int value)
{
    NodeSink(node).Value(name, MakeString(value));
}

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& name, long value)
{
    NodeSink(node).Value(name, MakeString(value));
}

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& name, double value)
{
    NodeSink(node).Value(name, MakeString(value));
}

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& name, const wxChar* s)
{
    NodeSink(node).Text(name, s);
}

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& name, const wxString& s)
{
    NodeSink(node).Text(name, s);
}

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& name, const wxColour& col)
{
    NodeSink(node).Value(name, MakeString(col));
}

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& name, const wxTextAttrDimension& dim)
{
    NodeSink sink(node);
    PutDimension(sink, name, dim);
}

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& rootName, const wxTextAttrDimensions& dims)
{
    NodeSink sink(node);
    PutDimensions(sink, rootName, dims);
}

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& rootName, const wxTextAttrBorder& border)
{
    NodeSink sink(node);
    PutBorder(sink, rootName, border);
}

void wxRichTextXMLHelper::AddAttribute(wxXmlNode* node, const wxString& rootName, const wxTextAttrBorders& borders)
{
    NodeSink sink(node);
    PutBorders(sink, rootName, borders);
}

bool wxRichTextXMLHelper::AddAttributes(wxXmlNode* node, const wxRichTextAttr& attr, bool isPara)
{
    if (!node)
        return false;
    NodeSink sink(node);
    PutAttributes(sink, attr, isPara);
    return true;
}

bool wxRichTextXMLHelper::AddAttributes(wxXmlNode* node, wxRichTextObject* obj, bool isPara)
{
    if (!node || !obj)
        return false;
    if (!obj->IsShown())
        node->AddAttribute(wxS("show"), wxS("0"));
    return AddAttributes(node, obj->GetAttributes(), isPara);
}
