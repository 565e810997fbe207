// Covers components/richtext/src/richtext/richtextcomposite.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextcomposite.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include "richtexttabletestsupport.h"
#include "richtexttreetestobjects.h"
#include "richtextxmltestsupport.h"

using rttest::MakeComposite;
using rttest::PlainComposite;
using rttest::TextLeaf;
using rttest::TopLevelComposite;

namespace {

TextLeaf* LeafAt(const wxRichTextCompositeObject& composite, size_t i)
{
    return dynamic_cast<TextLeaf*>(composite.GetChild(i));
}

wxString Texts(const wxRichTextCompositeObject& composite)
{
    wxString texts;
    for (size_t i = 0; i < composite.GetChildCount(); i++)
    {
        if (i)
            texts += wxS("|");
        TextLeaf* leaf = LeafAt(composite, i);
        texts += leaf ? leaf->m_text : wxString(wxS("?"));
    }
    return texts;
}

// Sets the class-wide floating layout mode for one test.
class FloatingModeGuard
{
public:
    explicit FloatingModeGuard(bool mode) : m_saved(wxRichTextBuffer::GetFloatingLayoutMode())
    {
        wxRichTextBuffer::SetFloatingLayoutMode(mode);
    }
    ~FloatingModeGuard() { wxRichTextBuffer::SetFloatingLayoutMode(m_saved); }

private:
    bool m_saved;
};

} // namespace

TEST(RichTextComposite, CalculateRangeNumbersChildrenWithoutGaps)
{
    std::unique_ptr<PlainComposite> composite(MakeComposite({"abc", "", "de"}, 10));
    EXPECT_EQ(composite->GetRange(), wxRichTextRange(10, 14));
    EXPECT_EQ(composite->GetChild(0)->GetRange(), wxRichTextRange(10, 12));
    EXPECT_EQ(composite->GetChild(1)->GetRange(), wxRichTextRange(13, 12)); // empty at 13
    EXPECT_EQ(composite->GetChild(2)->GetRange(), wxRichTextRange(13, 14));

    // Without children: the empty range (start, start - 1).
    PlainComposite empty;
    long end = 0;
    empty.CalculateRange(10, end);
    EXPECT_EQ(end, 9);
    EXPECT_EQ(empty.GetRange(), wxRichTextRange(10, 9));
}

TEST(RichTextComposite, TopLevelTakesOnePositionAndNumbersFromZero)
{
    // A top-level box holding two pieces of 3 and 4 positions, placed at 5.
    TopLevelComposite box;
    box.AppendChild(MakeComposite({"abc"}));
    box.AppendChild(MakeComposite({"defg"}));
    long end = -1;
    box.CalculateRange(5, end);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(box.GetRange(), wxRichTextRange(5, 5));
    EXPECT_EQ(box.GetOwnRange(), wxRichTextRange(0, 6));
    EXPECT_EQ(box.GetChild(1)->GetRange(), wxRichTextRange(3, 6));

    TopLevelComposite empty;
    empty.CalculateRange(8, end);
    EXPECT_EQ(empty.GetRange(), wxRichTextRange(8, 8));
    EXPECT_EQ(empty.GetOwnRange(), wxRichTextRange(0, -1));

    // In a parent the box is one position between its neighbours.
    PlainComposite parent;
    parent.AppendChild(new TextLeaf(wxS("xy")));
    TopLevelComposite* nested = new TopLevelComposite;
    nested->AppendChild(new TextLeaf(wxS("long content")));
    parent.AppendChild(nested);
    parent.AppendChild(new TextLeaf(wxS("z")));
    parent.CalculateRange(0, end);
    EXPECT_EQ(nested->GetRange(), wxRichTextRange(2, 2));
    EXPECT_EQ(parent.GetChild(2)->GetRange(), wxRichTextRange(3, 3));
    EXPECT_EQ(parent.GetRange(), wxRichTextRange(0, 3));
}

TEST(RichTextComposite, ChildListOwnershipAndOrder)
{
    PlainComposite composite;
    TextLeaf* a = new TextLeaf(wxS("a"));
    TextLeaf* b = new TextLeaf(wxS("b"));
    TextLeaf* c = new TextLeaf(wxS("c"));
    TextLeaf* d = new TextLeaf(wxS("d"));
    EXPECT_EQ(composite.AppendChild(a), 0u);
    EXPECT_EQ(composite.AppendChild(b), 1u);
    EXPECT_EQ(a->GetParent(), &composite);

    EXPECT_TRUE(composite.InsertChild(c, b));
    EXPECT_EQ(Texts(composite), wxS("a|c|b"));
    // A null or foreign inFrontOf puts the child first, not last.
    EXPECT_TRUE(composite.InsertChild(d, nullptr));
    EXPECT_EQ(Texts(composite), wxS("d|a|c|b"));
    EXPECT_EQ(d->GetParent(), &composite);

    EXPECT_EQ(composite.GetChild(3), b);
    EXPECT_EQ(composite.GetChild(4), nullptr);
    EXPECT_EQ(composite.GetChildCount(), 4u);

    TextLeaf stranger(wxS("s"));
    EXPECT_FALSE(composite.RemoveChild(&stranger));
    TextLeaf* e = new TextLeaf(wxS("e"));
    EXPECT_TRUE(composite.InsertChild(e, &stranger));
    EXPECT_EQ(Texts(composite), wxS("e|d|a|c|b"));

    // Removing without deleting hands the child back to the caller.
    EXPECT_TRUE(composite.RemoveChild(c));
    EXPECT_EQ(Texts(composite), wxS("e|d|a|b"));
    delete c;

    EXPECT_TRUE(composite.RemoveChild(d, true));
    EXPECT_EQ(Texts(composite), wxS("e|a|b"));
}

TEST(RichTextComposite, DeleteChildrenReleasesThroughReferenceCount)
{
    PlainComposite* composite = new PlainComposite;
    TextLeaf* shared = new TextLeaf(wxS("shared"));
    composite->AppendChild(shared);
    composite->AppendChild(new TextLeaf(wxS("owned")));
    shared->Reference();

    EXPECT_TRUE(composite->DeleteChildren());
    EXPECT_EQ(composite->GetChildCount(), 0u);
    // The other holder keeps the shared child alive.
    EXPECT_EQ(shared->GetRefCount(), 1);
    EXPECT_EQ(shared->m_text, wxS("shared"));

    composite->AppendChild(shared);
    shared->Reference();
    delete composite; // the destructor releases its children too
    EXPECT_EQ(shared->GetRefCount(), 1);
    shared->Dereference();
}

TEST(RichTextComposite, CopyAndCloneAreDeep)
{
    std::unique_ptr<PlainComposite> original(MakeComposite({"ab", "cd"}));
    original->SetPosition(wxPoint(3, 4));

    std::unique_ptr<wxRichTextObject> cloned(original->Clone());
    PlainComposite* clone = dynamic_cast<PlainComposite*>(cloned.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetPosition(), wxPoint(3, 4));
    EXPECT_EQ(clone->GetRange(), original->GetRange());
    ASSERT_EQ(clone->GetChildCount(), 2u);
    for (size_t i = 0; i < 2; i++)
    {
        EXPECT_NE(clone->GetChild(i), original->GetChild(i));
        EXPECT_EQ(clone->GetChild(i)->GetParent(), clone);
    }

    // Assignment replaces the children; the source is untouched.
    PlainComposite target;
    target.AppendChild(new TextLeaf(wxS("old")));
    target = *original;
    EXPECT_EQ(Texts(target), wxS("ab|cd"));
    LeafAt(target, 0)->m_text = wxS("changed");
    EXPECT_EQ(Texts(*original), wxS("ab|cd"));
}

TEST(RichTextComposite, GetChildAtPosition)
{
    std::unique_ptr<PlainComposite> composite(MakeComposite({"abc", "de"}, 4));
    EXPECT_EQ(composite->GetChildAtPosition(4), composite->GetChild(0));
    EXPECT_EQ(composite->GetChildAtPosition(7), composite->GetChild(1));
    EXPECT_EQ(composite->GetChildAtPosition(5), nullptr); // inside, not at a start
}

TEST(RichTextComposite, DeleteRange)
{
    struct Case
    {
        const char* name;
        wxRichTextRange range;
        const char* texts;
    };
    // Children "abc" (0-2), "de" (3-4), "fgh" (5-7).
    const Case cases[] = {
        {"whole middle child", wxRichTextRange(3, 4), "abc|fgh"},
        {"part of a child", wxRichTextRange(1, 1), "ac|de|fgh"},
        {"across children", wxRichTextRange(2, 5), "ab|gh"},
        {"everything", wxRichTextRange(0, 7), ""},
        {"outside", wxRichTextRange(10, 12), "abc|de|fgh"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<PlainComposite> composite(MakeComposite({"abc", "de", "fgh"}));
        EXPECT_TRUE(composite->DeleteRange(c.range));
        EXPECT_EQ(Texts(*composite), wxString::FromUTF8(c.texts)) << c.name;
    }
}

TEST(RichTextComposite, DeleteRangeRemovesTouchedTopLevelChildWhole)
{
    PlainComposite composite;
    composite.AppendChild(new TextLeaf(wxS("ab")));
    TopLevelComposite* box = new TopLevelComposite;
    box->AppendChild(new TextLeaf(wxS("inside")));
    composite.AppendChild(box);
    composite.AppendChild(new TextLeaf(wxS("cd")));
    long end = 0;
    composite.CalculateRange(0, end); // ab 0-1, box 2, cd 3-4

    composite.DeleteRange(wxRichTextRange(1, 3));
    EXPECT_EQ(Texts(composite), wxS("a|d"));
}

TEST(RichTextComposite, DeleteRangeLeavesRangesStale)
{
    std::unique_ptr<PlainComposite> composite(MakeComposite({"abc", "de"}));
    composite->DeleteRange(wxRichTextRange(0, 1));
    EXPECT_EQ(composite->GetChild(1)->GetRange(), wxRichTextRange(3, 4));
    long end = 0;
    composite->CalculateRange(0, end);
    EXPECT_EQ(composite->GetChild(1)->GetRange(), wxRichTextRange(1, 2));
}

TEST(RichTextComposite, GetTextForRange)
{
    PlainComposite composite;
    composite.AppendChild(new TextLeaf(wxS("abc")));
    TopLevelComposite* box = new TopLevelComposite;
    box->AppendChild(new TextLeaf(wxS("[box]")));
    composite.AppendChild(box);
    composite.AppendChild(new TextLeaf(wxString::FromUTF8("déf")));
    long end = 0;
    composite.CalculateRange(0, end); // abc 0-2, box 3, déf 4-6

    EXPECT_EQ(composite.GetTextForRange(wxRichTextRange(1, 5)), wxString::FromUTF8("bc[box]dé"));
    EXPECT_EQ(composite.GetTextForRange(wxRichTextRange(4, 4)), wxString::FromUTF8("d"));
    EXPECT_EQ(composite.GetTextForRange(wxRichTextRange(20, 30)), wxString());
}

TEST(RichTextComposite, GetRangeSizeLaysChildrenSideBySide)
{
    rttest::MemoryDC memory;
    wxRichTextDrawingContext context(nullptr);
    std::unique_ptr<PlainComposite> composite(MakeComposite({"abc", "de"}));

    wxSize size;
    int descent = 0;
    wxArrayInt extents;
    ASSERT_TRUE(composite->GetRangeSize(wxRichTextRange(1, 3), size, descent, memory.dc(), context,
                                        wxRICHTEXT_UNFORMATTED, wxPoint(0, 0), wxDefaultSize,
                                        &extents));
    EXPECT_EQ(size, wxSize(30, 20));
    EXPECT_EQ(descent, 4);
    ASSERT_EQ(extents.GetCount(), 3u);
    EXPECT_EQ(extents[0], 10);
    EXPECT_EQ(extents[2], 30); // cumulative across children
    EXPECT_EQ(extents.Last(), size.x);

    EXPECT_FALSE(composite->GetRangeSize(wxRichTextRange(3, 9), size, descent, memory.dc(),
                                         context, 0));

    // Caching stores only whole children.
    ASSERT_TRUE(composite->GetRangeSize(wxRichTextRange(1, 4), size, descent, memory.dc(), context,
                                        wxRICHTEXT_CACHE_SIZE));
    EXPECT_EQ(composite->GetChild(0)->GetCachedSize(), wxSize(0, 0));
    EXPECT_EQ(composite->GetChild(1)->GetCachedSize(), wxSize(20, 20));
}

TEST(RichTextComposite, GetRangeSizeGivesFloatsNoRoomInFloatingMode)
{
    rttest::MemoryDC memory;
    wxRichTextDrawingContext context(nullptr);
    std::unique_ptr<PlainComposite> composite(MakeComposite({"ab", "X", "cd"}));
    composite->GetChild(1)->GetAttributes().GetTextBoxAttr().SetFloatMode(
        wxTEXT_BOX_ATTR_FLOAT_LEFT);

    for (bool floatingMode : {true, false})
    {
        FloatingModeGuard guard(floatingMode);
        wxSize size;
        int descent = 0;
        wxArrayInt extents;
        ASSERT_TRUE(composite->GetRangeSize(composite->GetRange(), size, descent, memory.dc(),
                                            context, 0, wxPoint(0, 0), wxDefaultSize, &extents));
        ASSERT_EQ(extents.GetCount(), 5u) << "extents stay aligned with positions";
        if (floatingMode)
        {
            EXPECT_EQ(size.x, 40);
            EXPECT_EQ(extents[2], extents[1]); // the float repeats the previous extent
        }
        else
        {
            EXPECT_EQ(size.x, 50);
            EXPECT_EQ(extents[2], 30);
        }
        EXPECT_EQ(extents.Last(), size.x);
    }
}

TEST(RichTextComposite, HitTestAsksShownChildrenInOrder)
{
    rttest::MemoryDC memory;
    wxRichTextDrawingContext context(nullptr);
    PlainComposite composite;
    TextLeaf* hidden = new TextLeaf(wxS("h"));
    TextLeaf* shown = new TextLeaf(wxS("s"));
    TopLevelComposite* box = new TopLevelComposite;
    TextLeaf* inBox = new TextLeaf(wxS("i"));
    box->AppendChild(inBox);
    composite.AppendChild(hidden);
    composite.AppendChild(shown);
    composite.AppendChild(box);
    long end = 0;
    composite.CalculateRange(0, end);
    for (wxRichTextObject* obj : {(wxRichTextObject*)hidden, (wxRichTextObject*)shown})
    {
        obj->SetPosition(wxPoint(0, 0));
        obj->SetCachedSize(wxSize(10, 10));
    }
    hidden->Show(false);
    box->SetPosition(wxPoint(20, 0));
    box->SetCachedSize(wxSize(10, 10));
    inBox->SetPosition(wxPoint(20, 0));
    inBox->SetCachedSize(wxSize(10, 10));

    long position = -1;
    wxRichTextObject* obj = nullptr;
    wxRichTextObject* contextObj = nullptr;
    EXPECT_EQ(composite.HitTest(memory.dc(), context, wxPoint(5, 5), position, &obj, &contextObj),
              wxRICHTEXT_HITTEST_ON);
    EXPECT_EQ(obj, shown);

    // Into the nested box, or the box as a whole with NO_NESTED_OBJECTS.
    EXPECT_EQ(composite.HitTest(memory.dc(), context, wxPoint(25, 5), position, &obj, &contextObj),
              wxRICHTEXT_HITTEST_ON);
    EXPECT_EQ(obj, inBox);
    EXPECT_EQ(composite.HitTest(memory.dc(), context, wxPoint(25, 5), position, &obj, &contextObj,
                                wxRICHTEXT_HITTEST_NO_NESTED_OBJECTS),
              wxRICHTEXT_HITTEST_ON);
    EXPECT_EQ(obj, box);

    EXPECT_EQ(composite.HitTest(memory.dc(), context, wxPoint(50, 50), position, &obj, &contextObj),
              wxRICHTEXT_HITTEST_NONE);
    composite.Show(false);
    EXPECT_EQ(composite.HitTest(memory.dc(), context, wxPoint(5, 5), position, &obj, &contextObj),
              wxRICHTEXT_HITTEST_NONE);
}

TEST(RichTextComposite, InvalidateReachesChildrenInRange)
{
    PlainComposite composite;
    composite.AppendChild(new TextLeaf(wxS("abc")));
    composite.AppendChild(new TextLeaf(wxS("de")));
    TopLevelComposite* box = new TopLevelComposite;
    TextLeaf* inBox = new TextLeaf(wxS("far away"));
    box->AppendChild(inBox);
    composite.AppendChild(box);
    long end = 0;
    composite.CalculateRange(0, end); // abc 0-2, de 3-4, box 5; box content 0-7
    auto reset = [&] {
        for (wxRichTextObject* obj : {(wxRichTextObject*)&composite, composite.GetChild(0),
                                      composite.GetChild(1),
                                      (wxRichTextObject*)box, (wxRichTextObject*)inBox})
            obj->SetCachedSize(wxSize(1, 1));
    };

    reset();
    composite.Invalidate(wxRichTextRange(3, 5));
    EXPECT_EQ(composite.GetChild(0)->GetCachedSize(), wxSize(1, 1));
    EXPECT_EQ(composite.GetChild(1)->GetCachedSize(), wxSize(-1, -1));
    // All of a touched box's content is invalidated, whatever its numbers.
    EXPECT_EQ(inBox->GetCachedSize(), wxSize(-1, -1));

    reset();
    composite.Invalidate(wxRICHTEXT_NONE);
    EXPECT_EQ(inBox->GetCachedSize(), wxSize(1, 1));
    EXPECT_EQ(composite.GetCachedSize(), wxSize(1, 1));

    reset();
    composite.Invalidate(wxRICHTEXT_ALL);
    EXPECT_EQ(composite.GetChild(0)->GetCachedSize(), wxSize(-1, -1));
    EXPECT_EQ(inBox->GetCachedSize(), wxSize(-1, -1));
}

TEST(RichTextComposite, MoveShiftsTheSubtree)
{
    std::unique_ptr<PlainComposite> para(MakeComposite({"ab", "cd"}));
    para->SetPosition(wxPoint(10, 10));
    para->GetChild(0)->SetPosition(wxPoint(10, 10));
    para->GetChild(1)->SetPosition(wxPoint(30, 12));

    para->Move(wxPoint(10, 30));
    EXPECT_EQ(para->GetPosition(), wxPoint(10, 30));
    EXPECT_EQ(para->GetChild(0)->GetPosition(), wxPoint(10, 30));
    EXPECT_EQ(para->GetChild(1)->GetPosition(), wxPoint(30, 32));
}

TEST(RichTextComposite, DefragmentMergesRunsOfMergeablePieces)
{
    for (bool virtualAttributes : {false, true})
    {
        wxRichTextDrawingContext context(nullptr);
        context.EnableVirtualAttributes(virtualAttributes);

        PlainComposite composite;
        composite.AppendChild(new TextLeaf(wxS("a")));
        composite.AppendChild(new TextLeaf(wxS("b")));
        composite.AppendChild(new TextLeaf(wxS("c")));
        composite.AppendChild(new TextLeaf(wxS("X"), 1));
        composite.AppendChild(new TextLeaf(wxS("d")));
        composite.AppendChild(new TextLeaf(wxS("e")));
        long end = 0;
        composite.CalculateRange(0, end);

        EXPECT_TRUE(composite.Defragment(context));
        EXPECT_EQ(Texts(composite), wxS("abc|X|de")) << "virtual attributes " << virtualAttributes;
    }
}

TEST(RichTextComposite, DefragmentLimitedToRange)
{
    wxRichTextDrawingContext context(nullptr);
    std::unique_ptr<PlainComposite> composite(MakeComposite({"a", "b", "c", "d"}));
    // Only c (2) lies in the range: it takes in d; a and b stay apart.
    composite->Defragment(context, wxRichTextRange(2, 2));
    EXPECT_EQ(Texts(*composite), wxS("a|b|cd"));
}

TEST(RichTextComposite, DefragmentDropsEmptiesButNotTheOnlyChild)
{
    wxRichTextDrawingContext context(nullptr);

    PlainComposite single;
    single.AppendChild(new TextLeaf(wxString()));
    single.Defragment(context);
    EXPECT_EQ(single.GetChildCount(), 1u);

    PlainComposite several;
    several.AppendChild(new TextLeaf(wxS("x"), 1));
    several.AppendChild(new TextLeaf(wxString(), 2));
    several.AppendChild(new TextLeaf(wxS("y"), 3));
    long end = 0;
    several.CalculateRange(0, end);
    several.Defragment(context);
    EXPECT_EQ(Texts(several), wxS("x|y"));
}

TEST(RichTextComposite, DefragmentKeepsContainersAndALastRun)
{
    for (bool virtualAttributes : {false, true})
    {
        wxRichTextDrawingContext context(nullptr);
        context.EnableVirtualAttributes(virtualAttributes);

        // A piece whose runs are all empty and cannot merge, a container with
        // no children at all (an emptied paragraph or cell), and text.
        PlainComposite outer;
        PlainComposite* emptied = new PlainComposite;
        emptied->AppendChild(new TextLeaf(wxString(), 1));
        emptied->AppendChild(new TextLeaf(wxString(), 2));
        outer.AppendChild(emptied);
        outer.AppendChild(new PlainComposite);
        outer.AppendChild(MakeComposite({"x"}));
        long end = 0;
        outer.CalculateRange(0, end);

        outer.Defragment(context);
        EXPECT_EQ(outer.GetChildCount(), 3u) << "virtual attributes " << virtualAttributes;
        EXPECT_EQ(emptied->GetChildCount(), 1u) << "virtual attributes " << virtualAttributes;
    }
}

TEST(RichTextComposite, DefragmentLeavesAnEmptiedCellInItsTable)
{
    rttable::PlainTableDoc doc;
    wxRichTextCell* cell = doc.doc.table->GetCell(0, 1);
    cell->Clear(); // as a document's <cell/> loads
    doc.buffer.UpdateRanges();

    wxRichTextDrawingContext context(&doc.buffer);
    doc.buffer.Defragment(context);

    rttable::ExpectConsistentGrid(doc.doc.table);
    EXPECT_EQ(cell->GetParent(), doc.doc.table);
    bool saved = false;
    const std::string xml = rtxml::Save(doc.buffer, 0, &saved);
    EXPECT_TRUE(saved);
    size_t cells = 0;
    for (size_t at = xml.find("<cell"); at != std::string::npos; at = xml.find("<cell", at + 1))
        cells++;
    EXPECT_EQ(cells, 6u);
}

TEST(RichTextComposite, DefragmentRecursesIntoCompositeChildren)
{
    wxRichTextDrawingContext context(nullptr);
    PlainComposite outer;
    outer.AppendChild(MakeComposite({"a", "b"}));
    outer.AppendChild(MakeComposite({"c", "d"}));
    outer.Defragment(context);
    ASSERT_EQ(outer.GetChildCount(), 2u);
    EXPECT_EQ(Texts(*static_cast<PlainComposite*>(outer.GetChild(0))), wxS("ab"));
    EXPECT_EQ(Texts(*static_cast<PlainComposite*>(outer.GetChild(1))), wxS("cd"));
}

TEST(RichTextComposite, DumpIncludesEveryChild)
{
    std::unique_ptr<PlainComposite> composite(MakeComposite({"ab", "cd"}));
    wxStringOutputStream out;
    wxTextOutputStream text(out);
    composite->Dump(text);
    text.Flush();
    const wxString dump = out.GetString();
    EXPECT_TRUE(dump.StartsWith(wxS("wxRichTextCompositeObject\n")));
    EXPECT_EQ(dump.Freq('\n'), 9u); // three lines per object
    EXPECT_NE(dump.Find(wxS("Range: 2,3")), wxNOT_FOUND);
}
