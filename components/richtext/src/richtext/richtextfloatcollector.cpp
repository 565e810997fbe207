// wxRichTextFloatCollector: keeping the records of collected floats.

#include "richtext/richtextfloatcollector.h"

#include "richtext/richtextparagraph.h"

int wxRichTextFloatRectMapCmp(wxRichTextFloatRectMap* r1, wxRichTextFloatRectMap* r2)
{
    return r1->startY - r2->startY;
}

wxRichTextFloatCollector::wxRichTextFloatCollector(const wxRect& availableRect)
    : m_left(wxRichTextFloatRectMapCmp),
      m_right(wxRichTextFloatRectMapCmp),
      m_availableRect(availableRect),
      m_para(nullptr)
{
}

wxRichTextFloatCollector::~wxRichTextFloatCollector()
{
    FreeRecords(m_left);
    FreeRecords(m_right);
}

void wxRichTextFloatCollector::FreeRecords(wxRichTextFloatRectMapArray& array)
{
    for (size_t i = 0; i < array.GetCount(); i++)
        delete array[i];
    array.Clear();
}

void wxRichTextFloatCollector::CollectFloat(wxRichTextParagraph* para,
                                            wxRichTextObject* floating)
{
    const int direction = floating->GetFloatDirection();
    if (direction == wxTEXT_BOX_ATTR_FLOAT_LEFT || direction == wxTEXT_BOX_ATTR_FLOAT_RIGHT)
    {
        const wxPoint pos = floating->GetPosition();
        const wxSize size = floating->GetCachedSize();
        // The sorted array inserts before records with the same top.
        wxRichTextFloatRectMap* record =
            new wxRichTextFloatRectMap(pos.y, pos.y + size.y, size.x, floating);
        if (direction == wxTEXT_BOX_ATTR_FLOAT_LEFT)
            m_left.Add(record);
        else
            m_right.Add(record);
    }
    m_para = para;
}

void wxRichTextFloatCollector::CollectFloat(wxRichTextParagraph* para)
{
    for (wxRichTextObjectList::compatibility_iterator node = para->GetChildren().GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (child->IsFloating())
            CollectFloat(para, child);
    }
    m_para = para;
}

bool wxRichTextFloatCollector::HasFloat(wxRichTextObject* obj)
{
    for (size_t i = 0; i < m_left.GetCount(); i++)
        if (m_left[i]->anchor == obj)
            return true;
    for (size_t i = 0; i < m_right.GetCount(); i++)
        if (m_right[i]->anchor == obj)
            return true;
    return false;
}

bool wxRichTextFloatCollector::HasFloats()
{
    return !m_left.IsEmpty() || !m_right.IsEmpty();
}

bool wxRichTextFloatCollector::DeleteFloat(wxRichTextObject* obj)
{
    for (wxRichTextFloatRectMapArray* array : {&m_left, &m_right})
    {
        for (size_t i = 0; i < array->GetCount(); i++)
        {
            if ((*array)[i]->anchor == obj)
            {
                delete (*array)[i];
                array->RemoveAt(i);
                return true;
            }
        }
    }
    return false;
}

int wxRichTextFloatCollector::GetFloatingObjectCount() const
{
    return int(m_left.GetCount() + m_right.GetCount());
}

bool wxRichTextFloatCollector::GetFloatingObjects(wxRichTextObjectList& objects) const
{
    for (size_t i = 0; i < m_left.GetCount(); i++)
        objects.Append(m_left[i]->anchor);
    for (size_t i = 0; i < m_right.GetCount(); i++)
        objects.Append(m_right[i]->anchor);
    return true;
}
