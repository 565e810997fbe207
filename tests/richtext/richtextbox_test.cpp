// Covers components/richtext/src/richtext/richtextbox.cpp
#include "richtext/richtextbox.h"

#include "richtextpropertiesdialogexpect.h"

#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/testing.h>

#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextformatdlg.h"

namespace {

/// A buffer whose second paragraph holds a text box with two paragraphs.
struct BoxInBuffer
{
    BoxInBuffer()
    {
        buffer.AddParagraph(wxS("ab"));
        buffer.AddParagraph(wxString());
        holder = dynamic_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
        box = new wxRichTextBox(holder);
        box->AddParagraph(wxS("one"));
        box->AddParagraph(wxS("two"));
        holder->AppendChild(box);
        buffer.UpdateRanges();
    }

    wxRichTextBuffer buffer;
    wxRichTextParagraph* holder = nullptr;
    wxRichTextBox* box = nullptr;
};

} // namespace

TEST(RichTextBox, KindAndFixedAnswers)
{
    wxRichTextBox box;
    EXPECT_EQ(box.GetXMLNodeName(), wxS("textbox"));
    EXPECT_TRUE(box.CanEditProperties());
    EXPECT_EQ(box.GetPropertiesMenuLabel(), wxS("&Box"));
    EXPECT_TRUE(box.IsTopLevel());
    EXPECT_TRUE(box.AcceptsFocus());

    wxObject* created = wxCreateDynamicObject(wxS("wxRichTextBox"));
    EXPECT_NE(dynamic_cast<wxRichTextBox*>(created), nullptr);
    delete created;
}

TEST(RichTextBox, TakesOnePositionAndNumbersItsOwnContent)
{
    BoxInBuffer doc;
    // "ab" and its break are 0-2; the box is position 3, its paragraph's
    // break 4.
    EXPECT_EQ(doc.box->GetRange(), wxRichTextRange(3, 3));
    EXPECT_EQ(doc.holder->GetRange(), wxRichTextRange(3, 4));
    EXPECT_EQ(doc.box->GetOwnRange(), wxRichTextRange(0, 7));
    EXPECT_EQ(doc.box->GetContainer(), doc.box);
    EXPECT_EQ(doc.box->GetParentContainer(), &doc.buffer);
}

TEST(RichTextBox, CloneCopiesTheParagraphsAndAttributes)
{
    BoxInBuffer doc;
    doc.box->GetAttributes().GetTextBoxAttr().GetWidth().SetValue(500, wxTEXT_ATTR_UNITS_TENTHS_MM);

    wxRichTextObject* cloned = doc.box->Clone();
    wxRichTextBox* clone = dynamic_cast<wxRichTextBox*>(cloned);
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(clone->GetChildCount(), 2u);
    EXPECT_NE(clone->GetChild(0), doc.box->GetChild(0));
    EXPECT_EQ(clone->GetChild(0)->GetParent(), clone);
    EXPECT_EQ(clone->GetParagraphText(1), wxS("two"));
    EXPECT_EQ(clone->GetAttributes(), doc.box->GetAttributes());

    wxRichTextBox assigned;
    assigned = *clone;
    EXPECT_EQ(assigned.GetParagraphText(0), wxS("one"));
    delete cloned;
}

TEST(RichTextBox, HiddenBoxDrawsNothing)
{
    BoxInBuffer doc;
    wxBitmap bitmap(50, 50, 24);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(&doc.buffer);
    doc.box->Show(false);
    EXPECT_TRUE(doc.box->Draw(dc, context, doc.box->GetOwnRange(), wxRichTextSelection(),
                              wxRect(0, 0, 50, 50), 0, 0));
}

TEST(RichTextBox, EditPropertiesNeedsOkAndAnEditableControl)
{
    BoxInBuffer doc;
    doc.box->GetAttributes().SetBackgroundColour(*wxCYAN);
    wxTEST_DIALOG(EXPECT_FALSE(doc.box->EditProperties(nullptr, &doc.buffer)),
                  ExpectObjectPropertiesDialog(wxS("Box Properties"), wxID_CANCEL, doc.box));
    // Without a control nothing can take the change.
    wxTEST_DIALOG(EXPECT_FALSE(doc.box->EditProperties(nullptr, &doc.buffer)),
                  ExpectObjectPropertiesDialog(wxS("Box Properties"), wxID_OK, doc.box));
}

TEST(RichTextBox, EditPropertiesReplacesTheAttributesWithUndo)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
    wxRichTextCtrl* ctrl = new wxRichTextCtrl(frame);
    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    buffer.AddParagraph(wxString());
    wxRichTextParagraph* holder =
        dynamic_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
    wxRichTextBox* box = new wxRichTextBox(holder);
    box->AddParagraph(wxS("inside"));
    holder->AppendChild(box);
    buffer.UpdateRanges();
    box->GetAttributes().SetBackgroundColour(*wxCYAN);
    const wxRichTextAttr old = box->GetAttributes();
    wxRichTextAttr edited;
    edited.GetTextBoxAttr().GetWidth().SetValue(300, wxTEXT_ATTR_UNITS_TENTHS_MM);

    wxTEST_DIALOG(EXPECT_TRUE(box->EditProperties(frame, &buffer)),
                  ExpectObjectPropertiesDialog(wxS("Box Properties"), wxID_OK, box, &edited));
    wxRichTextBox* changed = dynamic_cast<wxRichTextBox*>(holder->GetChild(1));
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->GetAttributes(), edited);
    EXPECT_EQ(changed->GetParagraphText(0), wxS("inside"));

    ASSERT_TRUE(buffer.GetCommandProcessor()->Undo());
    wxRichTextBox* restored = dynamic_cast<wxRichTextBox*>(holder->GetChild(1));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetAttributes(), old);
    delete frame;
}
