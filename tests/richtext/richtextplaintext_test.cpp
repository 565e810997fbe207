// Covers components/richtext/src/richtext/richtextplaintext.cpp
#include "richtext/richtextparagraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/settings.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include "richtextruntestsupport.h"
#include "richtexttreetestobjects.h"

using rttest::TableDrawingHandler;

namespace
{

/// A run of a class of its own, to tell exact-class tests apart.
class DerivedRun : public wxRichTextPlainText
{
    wxDECLARE_DYNAMIC_CLASS(DerivedRun);

public:
    explicit DerivedRun(const wxString& text = wxString()) : wxRichTextPlainText(text) {}
    wxRichTextObject* Clone() const override { return new DerivedRun(*this); }
};

wxIMPLEMENT_DYNAMIC_CLASS(DerivedRun, wxRichTextPlainText);

wxRichTextPlainText MakeRun(const wxString& text, long start)
{
    wxRichTextPlainText run(text);
    long end = 0;
    run.CalculateRange(start, end);
    return run;
}

std::vector<wxString> ChildTexts(const wxRichTextCompositeObject& parent)
{
    std::vector<wxString> texts;
    for (wxRichTextObjectList::compatibility_iterator node = parent.GetChildren().GetFirst();
         node; node = node->GetNext())
    {
        const wxRichTextPlainText* run = dynamic_cast<const wxRichTextPlainText*>(node->GetData());
        texts.push_back(run ? run->GetText() : wxString(wxS("<other>")));
    }
    return texts;
}

wxRichTextAttr Coloured(const wxColour& colour)
{
    wxRichTextAttr attr;
    attr.SetTextColour(colour);
    return attr;
}

} // namespace

TEST(RichTextPlainText, RangesTextAndDeletion)
{
    long end = 0;
    wxRichTextPlainText run(wxS("Hello"));
    run.CalculateRange(10, end);
    EXPECT_EQ(end, 14);
    EXPECT_EQ(run.GetRange(), wxRichTextRange(10, 14));

    wxRichTextPlainText empty;
    empty.CalculateRange(3, end);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(empty.GetRange(), wxRichTextRange(3, 2));
    EXPECT_EQ(empty.GetTextForRange(wxRichTextRange(0, 10)), wxString());

    struct Case
    {
        long start, end;
        const char* text;    // GetTextForRange
        const char* deleted; // the text left by DeleteRange
    };
    const Case cases[] = {
        {10, 14, "Hello", ""},  {11, 12, "el", "Hlo"}, {8, 11, "He", "llo"},
        {13, 30, "lo", "Hel"}, {14, 14, "o", "Hell"},
    };
    for (const Case& c : cases)
    {
        const wxRichTextRange range(c.start, c.end);
        wxRichTextPlainText r = MakeRun(wxS("Hello"), 10);
        EXPECT_EQ(r.GetTextForRange(range), wxString::FromUTF8(c.text)) << c.start << "-" << c.end;
        EXPECT_TRUE(r.DeleteRange(range));
        EXPECT_EQ(r.GetText(), wxString::FromUTF8(c.deleted)) << c.start << "-" << c.end;
        // The range waits for the owner's renumbering.
        EXPECT_EQ(r.GetRange(), wxRichTextRange(10, 14));
    }

    // A stale range that claims more than the text holds erases nothing wrong.
    wxRichTextPlainText stale = MakeRun(wxS("Hello"), 10);
    stale.SetText(wxS("He"));
    EXPECT_TRUE(stale.DeleteRange(wxRichTextRange(13, 14)));
    EXPECT_EQ(stale.GetText(), wxS("He"));
}

TEST(RichTextPlainText, DoSplitAndMergeRoundTrip)
{
    wxRichTextAttr attr = Coloured(*wxRED);
    wxRichTextPlainText run(wxS("Hello"), nullptr, &attr);
    run.GetProperties().SetProperty(wxS("note"), wxS("kept"));
    long end = 0;
    run.CalculateRange(10, end);

    std::unique_ptr<wxRichTextObject> tailObj(run.DoSplit(12));
    wxRichTextPlainText* tail = dynamic_cast<wxRichTextPlainText*>(tailObj.get());
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(run.GetText(), wxS("He"));
    EXPECT_EQ(run.GetRange(), wxRichTextRange(10, 11));
    EXPECT_EQ(tail->GetText(), wxS("llo"));
    EXPECT_EQ(tail->GetRange(), wxRichTextRange(12, 14));
    EXPECT_EQ(tail->GetParent(), nullptr);
    EXPECT_TRUE(tail->GetAttributes() == run.GetAttributes());
    EXPECT_EQ(tail->GetProperties().GetPropertyString(wxS("note")), wxS("kept"));

    wxRichTextDrawingContext context(nullptr);
    ASSERT_TRUE(run.CanMerge(tail, context));
    EXPECT_TRUE(run.Merge(tail, context));
    EXPECT_EQ(run.GetText(), wxS("Hello"));
    run.CalculateRange(10, end);

    // At the first position the run is left empty and the tail takes it all.
    std::unique_ptr<wxRichTextObject> whole(run.DoSplit(10));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(run.GetText(), wxString());
    EXPECT_EQ(run.GetRange(), wxRichTextRange(10, 9));
    EXPECT_EQ(static_cast<wxRichTextPlainText*>(whole.get())->GetText(), wxS("Hello"));
    EXPECT_EQ(whole->GetRange(), wxRichTextRange(10, 14));

    // Before the run or past its last character: declined, nothing changes.
    wxRichTextPlainText other = MakeRun(wxS("abc"), 5);
    EXPECT_EQ(other.DoSplit(4), nullptr);
    EXPECT_EQ(other.DoSplit(8), nullptr);
    EXPECT_EQ(other.GetText(), wxS("abc"));
    EXPECT_EQ(other.GetRange(), wxRichTextRange(5, 7));
}

TEST(RichTextPlainText, MergeAppendsTextAndAppliesAttributes)
{
    wxRichTextAttr red = Coloured(*wxRED);
    wxRichTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextPlainText first(wxS("ab"), nullptr, &red);
    wxRichTextPlainText second(wxS("cd"), nullptr, &bold);
    wxRichTextDrawingContext context(nullptr);

    EXPECT_TRUE(first.Merge(&second, context));
    EXPECT_EQ(first.GetText(), wxS("abcd"));
    EXPECT_EQ(first.GetAttributes().GetTextColour(), *wxRED);
    EXPECT_EQ(first.GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);

    rttest::TextLeaf leaf(wxS("x"));
    EXPECT_FALSE(first.Merge(&leaf, context));
    EXPECT_EQ(first.GetText(), wxS("abcd"));
}

TEST(RichTextPlainText, CanMergeWithoutVirtualAttributes)
{
    wxRichTextDrawingContext context(nullptr);
    context.EnableVirtualAttributes(false);

    wxRichTextAttr red = Coloured(*wxRED);
    wxRichTextAttr blue = Coloured(*wxBLUE);
    wxRichTextPlainText redRun(wxS("a"), nullptr, &red);
    wxRichTextPlainText redRun2(wxS("b"), nullptr, &red);
    wxRichTextPlainText blueRun(wxS("c"), nullptr, &blue);
    wxRichTextPlainText emptyRun(wxString(), nullptr, &red);
    wxRichTextPlainText redWithProps(wxS("d"), nullptr, &red);
    redWithProps.GetProperties().SetProperty(wxS("p"), 1L);
    DerivedRun derived(wxS("e"));
    derived.SetAttributes(red);
    rttest::TextLeaf leaf(wxS("f"));

    struct Case
    {
        const char* name;
        wxRichTextPlainText* self;
        wxRichTextObject* other;
        bool expected;
    };
    const Case cases[] = {
        {"equal attributes", &redRun, &redRun2, true},
        {"different attributes", &redRun, &blueRun, false},
        {"empty run takes anything", &emptyRun, &blueRun, true},
        {"different properties", &redRun, &redWithProps, false},
        {"derived class", &redRun, &derived, false},
        {"not a run", &emptyRun, &leaf, false},
        {"no object", &redRun, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.self->CanMerge(c.other, context), c.expected) << c.name;

    // The empty run absorbs the other's attributes.
    EXPECT_TRUE(emptyRun.Merge(&blueRun, context));
    EXPECT_EQ(emptyRun.GetAttributes().GetTextColour(), *wxBLUE);
}

TEST(RichTextPlainText, CanMergeWithVirtualAttributes)
{
    TableDrawingHandler handler;
    wxRichTextDrawingContext context(nullptr);
    ASSERT_TRUE(context.GetVirtualAttributesEnabled());

    wxRichTextAttr red = Coloured(*wxRED);
    wxRichTextPlainText a(wxS("a"), nullptr, &red);
    wxRichTextPlainText b(wxS("b"), nullptr, &red);
    wxRichTextPlainText empty(wxString(), nullptr, &red);
    DerivedRun derived(wxS("d"));
    derived.SetAttributes(red);

    EXPECT_TRUE(a.CanMerge(&b, context));
    EXPECT_TRUE(a.CanMerge(&derived, context));
    EXPECT_FALSE(empty.CanMerge(&a, context));

    wxRichTextAttr highlight;
    highlight.SetBackgroundColour(*wxGREEN);
    handler.m_attrs[&a] = highlight;
    EXPECT_FALSE(a.CanMerge(&b, context)); // only one has virtual attributes
    handler.m_attrs[&b] = highlight;
    EXPECT_TRUE(a.CanMerge(&b, context));
    wxRichTextAttr other;
    other.SetBackgroundColour(*wxCYAN);
    handler.m_attrs[&b] = other;
    EXPECT_FALSE(a.CanMerge(&b, context));
}

TEST(RichTextPlainText, CanSplitNeedsTwoCharactersAndVirtualAttributes)
{
    TableDrawingHandler handler;
    wxRichTextDrawingContext context(nullptr);
    wxRichTextPlainText two(wxS("ab"));
    wxRichTextPlainText one(wxS("a"));
    wxRichTextPlainText plain(wxS("abc"));
    handler.m_attrs[&two] = Coloured(*wxRED);
    handler.m_attrs[&one] = Coloured(*wxRED);

    EXPECT_TRUE(two.CanSplit(context));
    EXPECT_FALSE(one.CanSplit(context));
    EXPECT_FALSE(plain.CanSplit(context));
    context.EnableVirtualAttributes(false);
    EXPECT_FALSE(two.CanSplit(context));
}

TEST(RichTextPlainText, SplitBySubRangeAttributes)
{
    const wxRichTextAttr A = Coloured(*wxRED);
    const wxRichTextAttr B = Coloured(*wxBLUE);

    struct Case
    {
        const char* name;
        std::vector<std::pair<int, wxRichTextAttr>> sub;
        std::vector<wxString> expected; // the paragraph's runs afterwards
    };
    const Case cases[] = {
        {"middle pair", {{2, A}, {3, A}}, {wxS("ab"), wxS("cd"), wxS("ef"), wxS("Z")}},
        {"all equal", {{0, A}, {1, A}, {2, A}, {3, A}, {4, A}, {5, A}},
         {wxS("abcdef"), wxS("Z")}},
        {"head and a gap", {{0, A}, {1, A}, {4, B}},
         {wxS("ab"), wxS("cd"), wxS("e"), wxS("f"), wxS("Z")}},
        {"positions out of range skipped", {{-1, B}, {3, A}, {10, B}},
         {wxS("abc"), wxS("d"), wxS("ef"), wxS("Z")}},
    };

    for (const Case& c : cases)
    {
        TableDrawingHandler handler;
        wxRichTextDrawingContext context(nullptr);
        wxRichTextParagraph para;
        wxRichTextAttr style;
        style.SetFontWeight(wxFONTWEIGHT_BOLD);
        wxRichTextPlainText* run = new wxRichTextPlainText(wxS("abcdef"), nullptr, &style);
        run->GetProperties().SetProperty(wxS("p"), wxS("v"));
        para.AppendChild(run);
        para.AppendChild(new wxRichTextPlainText(wxS("Z")));
        handler.m_sub[run] = c.sub;

        wxRichTextObject* last = run->Split(context);
        EXPECT_EQ(ChildTexts(para), c.expected) << c.name;
        // The last piece is returned; every piece keeps the run's attributes.
        ASSERT_EQ(para.GetChildCount(), c.expected.size()) << c.name;
        EXPECT_EQ(last, para.GetChild(c.expected.size() - 2)) << c.name;
        for (size_t i = 0; i + 1 < para.GetChildCount(); i++)
        {
            wxRichTextObject* piece = para.GetChild(i);
            EXPECT_EQ(piece->GetParent(), &para) << c.name;
            EXPECT_EQ(piece->GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD) << c.name;
            EXPECT_EQ(piece->GetProperties().GetPropertyString(wxS("p")), wxS("v")) << c.name;
        }
    }
}

TEST(RichTextPlainText, SplitLeavesRunAloneWithoutWhatItNeeds)
{
    TableDrawingHandler handler;
    wxRichTextDrawingContext context(nullptr);

    // No parent.
    wxRichTextPlainText orphan(wxS("abcd"));
    handler.m_sub[&orphan] = {{1, Coloured(*wxRED)}};
    EXPECT_EQ(orphan.Split(context), &orphan);
    EXPECT_EQ(orphan.GetText(), wxS("abcd"));

    // Not among its parent's children.
    wxRichTextParagraph para;
    wxRichTextPlainText stray(wxS("abcd"), &para);
    handler.m_sub[&stray] = {{1, Coloured(*wxRED)}};
    EXPECT_EQ(stray.Split(context), &stray);
    EXPECT_EQ(para.GetChildCount(), 0u);

    // No sub-range attributes, or virtual attributes switched off.
    wxRichTextPlainText* run = new wxRichTextPlainText(wxS("abcd"));
    para.AppendChild(run);
    EXPECT_EQ(run->Split(context), run);
    handler.m_sub[run] = {{1, Coloured(*wxRED)}};
    context.EnableVirtualAttributes(false);
    EXPECT_EQ(run->Split(context), run);
    EXPECT_EQ(para.GetChildCount(), 1u);
    EXPECT_EQ(run->GetText(), wxS("abcd"));
}

TEST(RichTextPlainText, FirstLineBreakPosition)
{
    wxString text = wxS("ab");
    text += wxRichTextLineBreakChar;
    text += wxS("cd");
    text += wxRichTextLineBreakChar;
    wxRichTextPlainText run = MakeRun(text, 10); // 10 .. 15, breaks at 12 and 15

    const std::pair<long, long> cases[] = {{10, 12}, {12, 12}, {13, 15}, {15, 15},
                                           {16, -1}, {5, 12},  {100, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(run.GetFirstLineBreakPosition(c.first), c.second) << c.first;

    EXPECT_EQ(MakeRun(wxS("plain"), 0).GetFirstLineBreakPosition(0), -1);
}

TEST(RichTextPlainText, FirstLineBreakPositionFollowsChangesToTheText)
{
    // The run remembers its last answer for the positions that follow; every
    // change of its text must make it look again.
    const wxString lineBreak(wxRichTextLineBreakChar);
    struct Case
    {
        const char* change;
        void (*apply)(wxRichTextPlainText& run);
        long expected; // the first break at or after position 0
    };
    const Case cases[] = {
        {"SetText",
         [](wxRichTextPlainText& run) { run.SetText(wxS("a") + wxString(wxRichTextLineBreakChar)); },
         1},
        {"DeleteRange", [](wxRichTextPlainText& run) { run.DeleteRange(wxRichTextRange(0, 3)); },
         -1},
        {"DoSplit", [](wxRichTextPlainText& run) { delete run.DoSplit(2); }, -1},
        {"Merge",
         [](wxRichTextPlainText& run) {
             run.SetText(wxS("ab"));
             run.GetFirstLineBreakPosition(0);
             wxRichTextPlainText tail{wxString(wxRichTextLineBreakChar)};
             wxRichTextDrawingContext context(nullptr);
             run.Merge(&tail, context);
         },
         2},
        {"Copy",
         [](wxRichTextPlainText& run) {
             run.Copy(MakeRun(wxS("x") + wxString(wxRichTextLineBreakChar), 0));
         },
         1},
    };
    for (const Case& c : cases)
    {
        // "abc<break>d": the break at 3, remembered from a search at 0.
        wxRichTextPlainText run = MakeRun(wxS("abc") + lineBreak + wxS("d"), 0);
        ASSERT_EQ(run.GetFirstLineBreakPosition(0), 3);
        c.apply(run);
        long end = 0;
        run.CalculateRange(0, end);
        EXPECT_EQ(run.GetFirstLineBreakPosition(0), c.expected) << c.change;
    }
}

TEST(RichTextPlainText, AdjustAttributesSuppliesTextColour)
{
    rttest::RunFixture fx;
    wxRichTextPlainText* run = fx.AddRun(wxS("abc"), wxRichTextAttr());

    // Without a colour anywhere: the system's window text colour.
    wxRichTextAttr attr;
    EXPECT_TRUE(run->AdjustAttributes(attr, fx.m_context));
    EXPECT_EQ(attr.GetTextColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));

    // The document's default colour comes first.
    fx.m_buffer.GetAttributes().SetTextColour(*wxGREEN);
    attr = wxRichTextAttr();
    run->AdjustAttributes(attr, fx.m_context);
    EXPECT_EQ(attr.GetTextColour(), *wxGREEN);

    // A colour of its own stays.
    attr = Coloured(*wxRED);
    run->AdjustAttributes(attr, fx.m_context);
    EXPECT_EQ(attr.GetTextColour(), *wxRED);

    // Virtual attributes are laid over, and may bring the colour.
    TableDrawingHandler handler;
    wxRichTextAttr overlay = Coloured(*wxBLUE);
    overlay.SetBackgroundColour(*wxCYAN);
    handler.m_attrs[run] = overlay;
    attr = wxRichTextAttr();
    run->AdjustAttributes(attr, fx.m_context);
    EXPECT_EQ(attr.GetTextColour(), *wxBLUE);
    EXPECT_EQ(attr.GetBackgroundColour(), *wxCYAN);

    // A run outside any buffer.
    wxRichTextPlainText loose(wxS("x"));
    attr = wxRichTextAttr();
    loose.AdjustAttributes(attr, fx.m_context);
    EXPECT_TRUE(attr.HasTextColour());
}

TEST(RichTextPlainText, DumpEndsWithText)
{
    wxRichTextPlainText run = MakeRun(wxS("Hello"), 0);
    wxStringOutputStream out;
    wxTextOutputStream stream(out);
    run.Dump(stream);
    stream.Flush();
    const wxString dump = out.GetString();
    EXPECT_TRUE(dump.StartsWith(wxS("wxRichTextPlainText\n")));
    EXPECT_TRUE(dump.EndsWith(wxS("Hello\n")));
}
