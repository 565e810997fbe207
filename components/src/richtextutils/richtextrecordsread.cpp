// Reading style sheets, style definitions and attribute sets from blocks of
// named records.
//
// A block that is cut short or damaged ends the read with false; what was
// read before the damage stays.

#include "richtextutils/richtextrecords.h"
#include "richtextutils/richtextutilities.h"

#include "datautils/datastreamhelper.h"
#include "datautils/kwattributes.h"
#include "datautils/varianthandlers.h"

#include "richtext/richtextstyles.h"

#include <wx/stream.h>
#include <wx/variant.h>

namespace
{

// Reads one style block. ok is false when the block was cut short or
// damaged; the definition made so far is then deleted.
wxRichTextStyleDefinition* ReadStyleBlock(wxInputStream& stream, wxDataInputStreamEx& dataStream, bool utf8,
                                          bool namedValueForm, wxStringTable* fontTable, bool& ok)
{
    wxRichTextStyleDefinition* def = nullptr;
    wxRichTextAttr scratch;
    wxVariant record;
    while (RichTextUtilities::ReadAttributeValue(record, stream, dataStream, utf8, namedValueForm, &ok))
    {
        const wxString& name = record.GetName();
        if (name == wxS("style-type"))
        {
            delete def;
            def = nullptr;
            const wxString type = wxRichTextRecordString(record);
            if (type == wxS("character"))
                def = new wxRichTextCharacterStyleDefinition;
            else if (type == wxS("paragraph"))
                def = new wxRichTextParagraphStyleDefinition;
            else if (type == wxS("list"))
                def = new wxRichTextListStyleDefinition;
            else if (type == wxS("box"))
                def = new wxRichTextBoxStyleDefinition;
        }
        else if (name == wxS("style-attributes"))
        {
            // Read even without a definition, so that the stream stays in step.
            ok = RichTextUtilities::ReadRichTextAttributes(scratch, stream, dataStream, utf8, namedValueForm,
                                                           fontTable);
            if (def)
                def->SetStyle(scratch);
        }
        else if (name == wxS("box-attributes"))
        {
            ok = RichTextUtilities::ReadRichTextBoxAttributes(scratch, stream, dataStream, utf8, namedValueForm);
            if (dynamic_cast<wxRichTextBoxStyleDefinition*>(def))
                def->SetStyle(scratch);
        }
        else if (name == wxS("style-level-count"))
        {
            auto* listDef = dynamic_cast<wxRichTextListStyleDefinition*>(def);
            const long count = wxRichTextRecordLong(record);
            for (long level = 0; ok && level < count; level++)
            {
                wxRichTextAttr levelAttr;
                ok = RichTextUtilities::ReadRichTextAttributes(levelAttr, stream, dataStream, utf8, namedValueForm,
                                                               nullptr);
                if (ok && listDef)
                    listDef->SetLevelAttributes(int(level), levelAttr);
            }
        }
        else if (!def)
        {
            // Records before "style-type" have nowhere to go.
        }
        else if (name == wxS("style-name"))
            def->SetName(wxRichTextRecordString(record));
        else if (name == wxS("style-description"))
            def->SetDescription(wxRichTextRecordString(record));
        else if (name == wxS("style-based-on"))
            def->SetBaseStyle(wxRichTextRecordString(record));
        else if (name == wxS("style-next-style"))
        {
            if (auto* paraDef = dynamic_cast<wxRichTextParagraphStyleDefinition*>(def))
                paraDef->SetNextStyle(wxRichTextRecordString(record));
        }
        else
        {
            wxVariant property(record);
            if (name.StartsWith(wxS("property-")))
                property.SetName(name.AfterFirst(wxS('-')));
            def->GetProperties().SetProperty(property);
        }
        if (!ok)
            break;
    }
    if (!ok)
    {
        delete def;
        return nullptr;
    }
    return def;
}


} // namespace

bool RichTextUtilities::ReadAttributeValue(wxVariant& value, wxInputStream& stream, wxDataInputStreamEx& dataStream,
                                           bool utf8, bool namedValueForm, bool* ok)
{
    bool whole = false;
    bool more = false;
    wxVariant record;
    if (namedValueForm)
    {
        whole = wxReadVariant(record, stream, dataStream);
        more = whole && !wxDataStreamHelper::IsEndRecord(record);
    }
    else
    {
        more = kwReadAttributeValue(record, dataStream, utf8, &whole);
    }
    if (whole)
        value = record;
    if (ok)
        *ok = whole;
    return more;
}


bool RichTextUtilities::ReadRichTextAttributes(wxRichTextAttr& attr, wxInputStream& stream,
                                               wxDataInputStreamEx& dataStream, bool utf8, bool namedValueForm,
                                               wxStringTable* fontTable)
{
    bool ok = true;
    wxVariant record;
    while (ReadAttributeValue(record, stream, dataStream, utf8, namedValueForm, &ok))
    {
        bool recordOk = true;
        if (!RecognizeRichTextAttribute(attr, record, stream, dataStream, fontTable, &recordOk))
            RecognizeRichTextBoxAttribute(attr, record, stream, dataStream);
        if (!recordOk)
            return false;
    }
    return ok;
}

bool RichTextUtilities::ReadRichTextBoxAttributes(wxRichTextAttr& attr, wxInputStream& stream,
                                                  wxDataInputStreamEx& dataStream, bool utf8, bool namedValueForm)
{
    bool ok = true;
    wxVariant record;
    while (ReadAttributeValue(record, stream, dataStream, utf8, namedValueForm, &ok))
        RecognizeRichTextBoxAttribute(attr, record, stream, dataStream);
    return ok;
}

wxRichTextStyleDefinition* RichTextUtilities::ReadRichTextStyle(wxInputStream& stream,
                                                                wxDataInputStreamEx& dataStream, bool utf8,
                                                                bool namedValueForm, wxStringTable* fontTable)
{
    bool ok = true;
    return ReadStyleBlock(stream, dataStream, utf8, namedValueForm, fontTable, ok);
}

bool RichTextUtilities::ReadRichTextStyleSheet(wxRichTextStyleSheet* sheet, wxInputStream& stream,
                                               wxDataInputStreamEx& dataStream, bool utf8, bool namedValueForm,
                                               wxStringTable* fontTable)
{
    if (!sheet)
        return false;
    sheet->GetProperties().Clear();

    bool ok = true;
    wxVariant record;
    while (ok && ReadAttributeValue(record, stream, dataStream, utf8, namedValueForm, &ok))
    {
        const wxString& name = record.GetName();
        if (name == wxS("sheet-name"))
            sheet->SetName(wxRichTextRecordString(record));
        else if (name == wxS("sheet-description"))
            sheet->SetDescription(wxRichTextRecordString(record));
        else if (name.StartsWith(wxS("sheet-property-")))
        {
            wxVariant property(record);
            wxString propertyName = name;
            propertyName.Replace(wxS("sheet-property-"), wxString());
            property.SetName(propertyName);
            sheet->GetProperties().GetProperties().Add(property);
        }
        else if (name == wxS("sheet-style-count"))
        {
            const long count = wxRichTextRecordLong(record);
            for (long i = 0; ok && i < count; i++)
            {
                wxRichTextStyleDefinition* def = ReadStyleBlock(stream, dataStream, utf8, namedValueForm,
                                                                fontTable, ok);
                bool added = false;
                if (auto* listDef = dynamic_cast<wxRichTextListStyleDefinition*>(def))
                    added = sheet->AddListStyle(listDef);
                else if (auto* paraDef = dynamic_cast<wxRichTextParagraphStyleDefinition*>(def))
                    added = sheet->AddParagraphStyle(paraDef);
                else if (auto* charDef = dynamic_cast<wxRichTextCharacterStyleDefinition*>(def))
                    added = sheet->AddCharacterStyle(charDef);
                else if (auto* boxDef = dynamic_cast<wxRichTextBoxStyleDefinition*>(def))
                    added = sheet->AddBoxStyle(boxDef);
                if (!added)
                    delete def;
            }
        }
    }
    return ok;
}
