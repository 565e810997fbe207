// The fixture of the clipboard paste tests: the system clipboard held for
// the test, filled with real data objects, the drawing template registered
// on demand, and readers for what a paste put into a buffer.
#pragma once

#include "richtextbinarytestsupport.h"

#include "richtextutils/richtextcontainer.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextspecial.h"

#include "../support/testsupport.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <initializer_list>
#include <vector>

namespace clippaste {

class ClipboardPasteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rtbin::InitEngine();
        m_templatesBefore = Templates()->GetCount();
        m_savedPictureWidth = wxRichTextEditorContainerWindow::GetInsertedPictureWidth();
    }

    void TearDown() override
    {
        if (wxTheClipboard->IsOpened())
            wxTheClipboard->Close();
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
        if (m_templatesBefore == 0)
            Templates()->Clear();
        wxRichTextEditorContainerWindow::SetInsertedPictureWidth(m_savedPictureWidth);
        wxRichTextCtrlEx::SetPreferredBitmapType(wxBITMAP_TYPE_ANY);
    }

    static wxRichTextSpecialObjectTemplates* Templates()
    {
        return wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates();
    }

    static void RegisterDrawingTemplate()
    {
        if (!Templates()->FindObjectTemplate(wxS("drawing-object")))
            Templates()->AddObjectTemplate(new wxRichTextSpecialObjectTemplate(wxS("drawing-object")));
    }

    /// Replaces the clipboard's content with these objects, taken over.
    static void PutOnClipboard(std::initializer_list<wxDataObjectSimple*> objects)
    {
        auto* composite = new wxDataObjectComposite;
        for (wxDataObjectSimple* object : objects)
            composite->Add(object);
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->Clear();
        EXPECT_TRUE(wxTheClipboard->SetData(composite));
        wxTheClipboard->Close();
    }

    static wxRichTextBuffer* BufferWithText(const wxString& text, bool withSheet)
    {
        auto* buffer = new wxRichTextBuffer;
        if (withSheet)
            buffer->SetStyleSheetAndNotify(rtbin::MakeSheet());
        buffer->AddParagraph(text);
        return buffer;
    }

    static wxRichTextParagraph* Para(wxRichTextBuffer& buffer, size_t i)
    {
        return i < buffer.GetChildCount() ? dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(i)) : nullptr;
    }

    static std::vector<wxString> StyleNames(wxRichTextBuffer& buffer)
    {
        std::vector<wxString> names;
        for (size_t i = 0; i < buffer.GetChildCount(); ++i)
            names.push_back(Para(buffer, i)->GetAttributes().GetParagraphStyleName());
        return names;
    }

    /// The drawing field alone in the first paragraph, or null.
    static wxRichTextImageField* Drawing(wxRichTextBuffer& buffer)
    {
        wxRichTextParagraph* para = Para(buffer, 0);
        if (!para || para->GetChildCount() != 1)
            return nullptr;
        return dynamic_cast<wxRichTextImageField*>(para->GetChild(0));
    }

    static wxImage PastedImage(wxRichTextBuffer& buffer)
    {
        wxImage image;
        wxRichTextParagraph* para = Para(buffer, 0);
        auto* object = para && para->GetChildCount() == 1 ? dynamic_cast<wxRichTextImage*>(para->GetChild(0)) : nullptr;
        if (object)
            object->GetImageBlock().Load(image);
        return image;
    }

    kovel::test::SystemClipboardLock m_clipboardLock;
    wxRichTextBuffer m_buffer;
    wxRichTextStyleSheet m_sheet;
    size_t m_templatesBefore = 0;
    int m_savedPictureWidth = 0;
};

} // namespace clippaste
