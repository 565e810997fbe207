// Covers components/richtext/src/richtext/richtextevent.cpp
#include "richtext/richtextevent.h"
#include "richtext/richtextparagraphlayoutbox.h"
#include "richtext/richtextstyles.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

TEST(RichTextEvent, AQueuedCopyKeepsWhoButNotWhere)
{
    wxRichTextStyleSheet oldSheet, newSheet;
    wxRichTextParagraphLayoutBox container, oldContainer;

    wxRichTextEvent event(wxEVT_RICHTEXT_CHARACTER, 42);
    event.SetFlags(3);
    event.SetPosition(17);
    event.SetRange(wxRichTextRange(2, 9));
    event.SetCharacter(wxS('q'));
    event.SetOldStyleSheet(&oldSheet);
    event.SetNewStyleSheet(&newSheet);
    event.SetContainer(&container);
    event.SetOldContainer(&oldContainer);

    std::unique_ptr<wxEvent> cloned(event.Clone());
    wxRichTextEvent* copy = dynamic_cast<wxRichTextEvent*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetEventType(), wxEVT_RICHTEXT_CHARACTER);
    EXPECT_EQ(copy->GetId(), 42);
    EXPECT_EQ(copy->GetFlags(), 3);
    EXPECT_EQ(copy->GetOldStyleSheet(), &oldSheet);
    EXPECT_EQ(copy->GetNewStyleSheet(), &newSheet);
    EXPECT_EQ(copy->GetContainer(), &container);
    EXPECT_EQ(copy->GetOldContainer(), &oldContainer);
    EXPECT_EQ(copy->GetPosition(), -1);
    EXPECT_EQ(copy->GetRange(), wxRichTextRange(0, 0));
    EXPECT_EQ(copy->GetCharacter(), wxChar(0));
}

TEST(RichTextEvent, DefaultsAndDistinctTypes)
{
    wxRichTextEvent event;
    EXPECT_EQ(event.GetEventType(), wxEVT_NULL);
    EXPECT_EQ(event.GetId(), 0);
    EXPECT_EQ(event.GetPosition(), -1);
    EXPECT_EQ(event.GetContainer(), nullptr);
    EXPECT_TRUE(event.IsAllowed());
    event.Veto();
    EXPECT_FALSE(event.IsAllowed());

    const std::set<wxEventType> types = {
        wxEVT_RICHTEXT_LEFT_CLICK, wxEVT_RICHTEXT_MIDDLE_CLICK, wxEVT_RICHTEXT_RIGHT_CLICK,
        wxEVT_RICHTEXT_LEFT_DCLICK, wxEVT_RICHTEXT_RETURN, wxEVT_RICHTEXT_CHARACTER,
        wxEVT_RICHTEXT_CONSUMING_CHARACTER, wxEVT_RICHTEXT_DELETE,
        wxEVT_RICHTEXT_STYLESHEET_REPLACING, wxEVT_RICHTEXT_STYLESHEET_REPLACED,
        wxEVT_RICHTEXT_STYLESHEET_CHANGING, wxEVT_RICHTEXT_STYLESHEET_CHANGED,
        wxEVT_RICHTEXT_CONTENT_INSERTED, wxEVT_RICHTEXT_CONTENT_DELETED,
        wxEVT_RICHTEXT_STYLE_CHANGED, wxEVT_RICHTEXT_PROPERTIES_CHANGED,
        wxEVT_RICHTEXT_SELECTION_CHANGED, wxEVT_RICHTEXT_BUFFER_RESET,
        wxEVT_RICHTEXT_FOCUS_OBJECT_CHANGED};
    EXPECT_EQ(types.size(), 19u);
    EXPECT_EQ(types.count(wxEVT_NULL), 0u);
}

TEST(RichTextEvent, ReachesTableHandlers)
{
    struct Handler : wxEvtHandler
    {
        void OnInserted(wxRichTextEvent& event) { position = event.GetPosition(); }
        long position = 0;
    } handler;
    handler.Bind(wxEVT_RICHTEXT_CONTENT_INSERTED, &Handler::OnInserted, &handler);

    wxRichTextEvent event(wxEVT_RICHTEXT_CONTENT_INSERTED, 1);
    event.SetPosition(12);
    EXPECT_TRUE(handler.ProcessEvent(event));
    EXPECT_EQ(handler.position, 12);
}
