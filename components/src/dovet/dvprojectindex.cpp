// dvProject: the binary project index ("dovet-utf8" header, typed attribute
// records of the project, then one record per document in pre-order).
#include "dovet/dvproject.h"

#include "dovet/dvattributes.h"
#include "dovet/dvprojmgr.h"

#include <wx/datstrm.h>
#include <wx/log.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Deeper trees are refused when reading: a damaged or hostile index must not
// build a chain that later walks cannot descend without exhausting the stack.
constexpr int kMaxTreeDepth = 256;

// Reads attribute records up to the end record. False on a damaged record.
bool ReadRecords(dvDataInputStream& in, bool utf8, std::vector<wxVariant>& records)
{
    for (;;)
    {
        wxVariant variant;
        bool ok = false;
        if (dvReadAttributeValue(variant, in, utf8, &ok))
        {
            records.push_back(variant);
            continue;
        }
        return ok;
    }
}

struct ReadEntry
{
    dvDocument* document;   // the document, or the root node a root record names
    long parentId;
    bool isRoot;
};

} // namespace

bool dvProject::SaveIndex(wxOutputStream& stream, wxDataOutputStream& data)
{
    data.WriteString(m_identifierSymbols.IsEmpty() ? wxString(wxS("dovet-utf8")) : m_identifierSymbols[0]);
    dvVariantArray attributes;
    EnumerateAttributes(attributes);
    for (size_t i = 0; i < attributes.GetCount(); ++i)
        dvWriteAttributeValue(attributes[i], data); // other types are not written
    dvWriteAttributeEnd(data);
    if (m_dataRootNode)
        SaveIndex(m_dataRootNode, stream, data);
    if (m_projectRootNode)
        SaveIndex(m_projectRootNode, stream, data);
    if (!stream.IsOk() || !data.IsOk())
        return false;
    NotifyFileWritten();
    return true;
}

bool dvProject::SaveIndex(dvDocument* document, wxOutputStream& stream, wxDataOutputStream& data)
{
    dvVariantArray attributes;
    document->EnumerateAttributes(attributes);
    for (size_t i = 0; i < attributes.GetCount(); ++i)
        dvWriteAttributeValue(attributes[i], data);
    dvWriteAttributeEnd(data);
    for (dvDocument* child : document->GetChildren())
        if (!SaveIndex(child, stream, data))
            return false;
    return stream.IsOk() && data.IsOk();
}

bool dvProject::ReadIndexBinary(wxInputStream& stream)
{
    m_indexFromNewerVersion = false;
    if (!m_projectRootNode || !m_dataRootNode)
    {
        wxLogError(_("The project has not been initialised."));
        return false;
    }

    dvDataInputStream in(stream, wxConvUTF8);
    wxString header;
    if (!wxReadRecordString(stream, in, header, true))
    {
        wxLogError(_("The project index is damaged: its header cannot be read."));
        return false;
    }
    // An index of older versions ("dovet") keeps its strings as ISO-8859-1.
    const bool utf8 = header.Contains(wxS("utf8"));

    std::vector<wxVariant> projectAttributes;
    if (!ReadRecords(in, utf8, projectAttributes))
    {
        wxLogError(_("The project index is damaged: the project attributes cannot be read."));
        return false;
    }
    long docCount = 0;
    for (const wxVariant& attribute : projectAttributes)
    {
        if (attribute.GetName() == wxS("doc_count") && (!dvVariantToLong(attribute, docCount) || docCount < 0))
        {
            wxLogError(_("The project index is damaged: its document count is invalid."));
            return false;
        }
    }
    for (const wxVariant& attribute : projectAttributes)
        RecogniseAttribute(attribute);

    // Documents made here are owned by this read until they are linked: a
    // failed read deletes every one of them.
    std::vector<std::unique_ptr<dvDocument>> created;
    std::vector<ReadEntry> entries;
    std::unordered_map<long, size_t> byId;
    byId.reserve(1000);
    long highestId = 0;
    auto discard = [&created]() {
        for (auto& doc : created)
            doc->SetProject(nullptr);
        created.clear();
        return false;
    };
    auto fail = [&discard](const wxString& why) {
        wxLogError(_("The project index is damaged: %s"), why);
        return discard();
    };

    for (long i = 0; i < docCount; ++i)
    {
        std::vector<wxVariant> records;
        if (!ReadRecords(in, utf8, records))
            return fail(_("a document record cannot be read."));

        wxString title, type;
        long id = 0, parentId = 0;
        for (wxVariant& record : records)
        {
            const wxString& name = record.GetName();
            if (name == wxS("title"))
                title = record.GetString();
            else if (name == wxS("type"))
            {
                type = record.GetString();
                // The obsolete plain folder is read as an HTML folder.
                if (type == wxS("folder-document"))
                {
                    type = wxS("html-folder-document");
                    record = wxVariant(type, name);
                }
            }
            else if ((name == wxS("id") && !dvVariantToLong(record, id)) ||
                     (name == wxS("parent") && !dvVariantToLong(record, parentId)))
                return fail(_("a document identifier is invalid."));
        }
        if (byId.count(id))
            return fail(wxString::Format(_("the identifier %ld is used twice."), id));

        ReadEntry entry{nullptr, parentId, parentId == 0};
        if (entry.isRoot)
        {
            entry.document = type == wxS("data-document") ? m_dataRootNode : m_projectRootNode;
            entry.document->SetName(title, false);
        }
        else
        {
            dvDocument* doc = CreateDocumentFromType(type);
            if (!doc)
            {
                // A whole record of a kind we do not know: a newer version
                // wrote it, which is not damage.
                m_indexFromNewerVersion = true;
                wxLogError(_("The project index holds documents of the type \"%s\", which this version does not know."),
                           type);
                return discard();
            }
            created.emplace_back(doc);
            doc->SetProject(this);
            doc->SetLoaded(false);
            for (const wxVariant& record : records)
                doc->RecogniseAttribute(record);
            // The document keeps the identifiers the read checked.
            doc->SetId(id);
            doc->SetParentId(parentId);
            entry.document = doc;
        }
        byId[id] = entries.size();
        entries.push_back(entry);
        if (id > highestId)
            highestId = id;
    }

    // Check every parent link before linking anything: each document must
    // reach a root record through existing parents, within the depth limit
    // (which also rules out cycles).
    for (const ReadEntry& entry : entries)
    {
        if (entry.isRoot)
            continue;
        long parentId = entry.parentId;
        int depth = 0;
        for (;;)
        {
            const auto found = byId.find(parentId);
            if (found == byId.end())
                return fail(wxString::Format(_("the parent %ld of \"%s\" is missing."), parentId,
                                             entry.document->GetName()));
            const ReadEntry& parent = entries[found->second];
            if (parent.isRoot)
                break;
            if (++depth > kMaxTreeDepth)
                return fail(_("its documents are nested too deeply, or in a circle."));
            parentId = parent.parentId;
        }
    }

    // Link in record order, so that siblings keep the order of their records.
    for (const ReadEntry& entry : entries)
        if (!entry.isRoot)
            entries[byId[entry.parentId]].document->AddChild(entry.document, nullptr);
    for (auto& doc : created)
        doc.release(); // now owned by the trees

    // Identifiers are never handed out twice, even when the stored counter
    // lags behind the documents.
    if (m_nameCounter < highestId)
        m_nameCounter = highestId;
    return true;
}
