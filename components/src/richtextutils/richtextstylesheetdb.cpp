// The style-sheet database: owned sheets, their style shortcuts and the
// stream that carries both.
#include "richtextutils/richtextstylesheetdb.h"

#include "datautils/datainputstreamex.h"
#include "datautils/datastreamhelper.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/faststylesheet.h"
#include "richtextutils/richtextrecords.h"
#include "richtextutils/richtextutilities.h"

#include <wx/datstrm.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <string>

wxIMPLEMENT_CLASS(wxStyleSheetDatabase, wxObject);

namespace {

const wxString ParagraphCategory = wxS("Styles/Paragraph Styles");
const wxString CharacterCategory = wxS("Styles/Character Styles");

// The file check: a stream of at least one sheet has the type name of its
// first record, "string", at bytes 8 to 13.
const size_t HeaderSize = 20;

// Reads one block of named records up to its end record, handing each to
// apply. False when the block is damaged or cut short.
template <typename Apply>
bool ReadBlock(wxInputStream& stream, wxDataInputStreamEx& dataStream, Apply apply)
{
    wxVariant record;
    bool ok = false;
    while (RichTextUtilities::ReadAttributeValue(record, stream, dataStream, true, true, &ok))
        apply(record);
    return ok;
}

} // namespace

wxStyleSheetDatabase::~wxStyleSheetDatabase()
{
    Clear();
}

bool wxStyleSheetDatabase::operator==(const wxStyleSheetDatabase& db) const
{
    if (m_styleSheets.size() != db.m_styleSheets.size())
        return false;
    for (size_t i = 0; i < m_styleSheets.size(); ++i)
        if (!RichTextUtilities::StyleSheetEq(m_styleSheets[i], db.m_styleSheets[i]))
            return false;
    return true;
}

void wxStyleSheetDatabase::Clear()
{
    for (wxRichTextStyleSheet* sheet : m_styleSheets)
        delete sheet;
    m_styleSheets.clear();
}

void wxStyleSheetDatabase::Copy(const wxStyleSheetDatabase& db)
{
    if (&db == this)
        return;
    Clear();
    for (const wxRichTextStyleSheet* sheet : db.m_styleSheets)
        Add(*sheet);
}

wxRichTextStyleSheet* wxStyleSheetDatabase::FindStyleSheet(const wxString& name) const
{
    const int index = GetStyleSheetIndex(name);
    return index < 0 ? nullptr : m_styleSheets[index];
}

int wxStyleSheetDatabase::GetStyleSheetIndex(const wxString& name) const
{
    for (size_t i = 0; i < m_styleSheets.size(); ++i)
        if (m_styleSheets[i]->GetName() == name)
            return int(i);
    return -1;
}

wxRichTextStyleSheet* wxStyleSheetDatabase::Add(const wxRichTextStyleSheet& sheet)
{
    wxRichTextStyleSheet* copy = new wxRichTextStyleSheet(sheet);
    m_styleSheets.push_back(copy);
    return copy;
}

bool wxStyleSheetDatabase::Delete(int index)
{
    if (index >= 0 && size_t(index) < m_styleSheets.size())
    {
        delete m_styleSheets[index];
        m_styleSheets.erase(m_styleSheets.begin() + index);
    }
    return true;
}

bool wxStyleSheetDatabase::Save(wxOutputStream& stream) const
{
    wxDataOutputStream dataStream(stream, wxConvUTF8);
    dataStream.Write32(wxUint32(m_styleSheets.size()));
    const bool haveShortcuts = m_shortcuts.GetCount() > 0 && !m_styleSheets.empty();
    for (wxRichTextStyleSheet* sheet : m_styleSheets)
    {
        wxDataStreamHelper helper(stream, dataStream);
        helper.Write(wxS("string"), wxS("dummy"));
        helper.Write(haveShortcuts, wxS("have-shortcuts"));
        helper.WriteEnd();
        kwWriteRichTextStyleSheet(sheet, stream, dataStream);
    }
    if (haveShortcuts)
        m_shortcuts.Save(stream, dataStream);
    return true;
}

bool wxStyleSheetDatabase::Load(wxInputStream& stream, wxStringTable* fontTable)
{
    // Read into a scratch database so that a damaged stream loses nothing.
    wxStyleSheetDatabase loaded;
    wxDataInputStreamEx dataStream(stream, wxConvUTF8);
    wxInt32 count = 0;
    if (!wxReadRecordI32(stream, count) || count < 0 || count > MaxSheets)
        return false;

    bool haveShortcuts = false;
    for (wxInt32 i = 0; i < count; ++i)
    {
        const bool blockOk = ReadBlock(stream, dataStream, [&haveShortcuts](const wxVariant& record) {
            if (record.GetName() == wxS("have-shortcuts") && record.GetType() == wxS("bool"))
                haveShortcuts = record.GetBool();
        });
        if (!blockOk)
            return false;
        wxRichTextStyleSheet sheet;
        if (!RichTextUtilities::ReadRichTextStyleSheet(&sheet, stream, dataStream, true, false, fontTable))
            return false;
        if (sheet.GetName().empty())
            sheet.SetName(_("Unnamed style sheet"));
        loaded.Add(sheet);
    }
    // The shortcut reader keeps what it could read of a cut-short list; a
    // database is loaded whole or not at all, so the stream's state decides.
    if (haveShortcuts && !(loaded.m_shortcuts.Load(stream, dataStream) && stream.IsOk()))
        return false;

    m_styleSheets.swap(loaded.m_styleSheets);
    m_shortcuts = loaded.m_shortcuts;
    return true;
}

bool wxStyleSheetDatabase::Save(const wxString& filename) const
{
    wxLogNull quiet; // the callers report a failed save
    wxTempFileOutputStream file(filename);
    if (!file.IsOk())
        return false;
    Save(file);
    return file.GetLastError() == wxSTREAM_NO_ERROR && file.Commit();
}

bool wxStyleSheetDatabase::Load(const wxString& filename, wxStringTable* fontTable)
{
    wxLogNull quiet; // the callers report a failed load
    wxFileInputStream file(filename);
    if (!file.IsOk() || file.GetLength() < wxFileOffset(HeaderSize))
        return false;
    char header[HeaderSize];
    if (!wxReadRecordBytes(file, header, HeaderSize) || std::string(header + 8, 6) != "string")
        return false;
    if (file.SeekI(0) != 0)
        return false;
    return Load(file, fontTable);
}

void wxStyleSheetDatabase::AssignStyleShortcuts(const wxShortcuts& shortcuts)
{
    m_shortcuts.Clear();
    m_shortcuts.CreateHashMap();
    for (wxRichTextStyleSheet* sheet : m_styleSheets)
    {
        const wxRichTextFastStyleSheet fast(sheet);
        for (const wxShortcut& s : shortcuts.GetShortcuts())
        {
            if (!s.HasKeyOrIsFavourite())
                continue;
            const wxString& category = s.GetCategory();
            const bool wanted = (category == ParagraphCategory && fast.FindParagraphStyle(s.GetName(), false)) ||
                                (category == CharacterCategory && fast.FindCharacterStyle(s.GetName(), false));
            if (wanted && m_shortcuts.FindByCategoryAndName(category, s.GetName()) == -1)
                m_shortcuts.AddShortcut(s);
        }
    }
    m_shortcuts.DeleteHashMap();
}
