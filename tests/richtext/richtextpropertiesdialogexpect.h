// Shared by the tests of objects that edit their attributes in the object
// properties dialog (boxes, pictures).
#pragma once

#include <gtest/gtest.h>
#include <wx/testing.h>

#include "richtext/richtextformatdlg.h"
#include "richtext/richtextobject.h"

/// Answers the object properties dialog, checking its title and that it was
/// opened on the object's own attributes; sets edited attributes when given.
class ExpectObjectPropertiesDialog
    : public wxExpectModalBase<wxRichTextObjectPropertiesDialog, ExpectObjectPropertiesDialog>
{
public:
    ExpectObjectPropertiesDialog(const wxString& title, int answer, wxRichTextObject* obj,
                                 const wxRichTextAttr* edited = nullptr)
        : m_title(title), m_answer(answer), m_obj(obj), m_edited(edited)
    {
    }

protected:
    int OnInvoked(wxRichTextObjectPropertiesDialog* dlg) const override
    {
        EXPECT_EQ(dlg->GetTitle(), m_title);
        EXPECT_EQ(dlg->GetObject(), m_obj);
        EXPECT_EQ(dlg->GetAttributes(), m_obj->GetAttributes());
        if (m_edited)
            dlg->SetAttributes(*m_edited);
        return m_answer;
    }

private:
    wxString m_title;
    int m_answer;
    wxRichTextObject* m_obj;
    const wxRichTextAttr* m_edited;
};
