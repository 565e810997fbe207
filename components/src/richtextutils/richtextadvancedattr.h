#ifndef KOVEL_RICHTEXTUTILS_RICHTEXTADVANCEDATTR_H
#define KOVEL_RICHTEXTUTILS_RICHTEXTADVANCEDATTR_H

// Paragraph formatting that the attribute set has no place for (drop
// capitals). It lives in the property list of a style definition or of a
// rich-text object and is read, merged, compared and written back here.

#include <wx/string.h>

class wxRichTextProperties;
class wxRichTextObject;

/// The only flag in use: drop capitals are specified.
#define wxRICHTEXT_ADVANCED_ATTR_DROP_CAPS 0x0001

class wxRichTextAdvancedAttr
{
public:
    /// Drop-capital modes, in the order the drop-caps page offers them.
    enum
    {
        DropCapsModeDropCapitals = 0,
        DropCapsModeSmallCapitals = 1
    };

    wxRichTextAdvancedAttr() { Init(); }
    wxRichTextAdvancedAttr(const wxRichTextAdvancedAttr& attr) { Copy(attr); }
    wxRichTextAdvancedAttr& operator=(const wxRichTextAdvancedAttr& attr)
    {
        Copy(attr);
        return *this;
    }

    /// Flags 0, drop caps disabled, counts 0 and strings empty.
    void Init();
    void Copy(const wxRichTextAdvancedAttr& attr);

    /// Flags and all eight drop-caps values equal; strings compared exactly.
    bool operator==(const wxRichTextAdvancedAttr& attr) const;
    bool operator!=(const wxRichTextAdvancedAttr& attr) const { return !(*this == attr); }

    /// Resets the record, then reads it from the properties that CopyTo
    /// writes. The drop-caps values are read only when flags are set; an
    /// absent property leaves its value at the default.
    void CopyFrom(const wxRichTextProperties& props);
    /// CopyFrom the object's properties; a default record for null.
    void CopyFrom(const wxRichTextObject* obj);
    /// Writes "AdvancedAttributes" (removed when the flags are 0) and, with
    /// drop caps, the eight "DropCaps..." properties (removed without).
    void CopyTo(wxRichTextProperties& props) const;

    /// Copies the drop-caps values of `style` when it has drop caps, unless
    /// `compareWith` has drop caps with exactly the same values. Always true.
    bool Apply(const wxRichTextAdvancedAttr& style, const wxRichTextAdvancedAttr* compareWith = nullptr);
    /// Compares the drop-caps values; a record without drop caps matches
    /// anything, except that without the weak test drop caps present only in
    /// `attr` fail.
    bool EqPartial(const wxRichTextAdvancedAttr& attr, bool weakTest = true) const;
    /// Clears the drop-caps values when `style` has drop caps. Always true.
    bool RemoveStyle(const wxRichTextAdvancedAttr& style);
    /// Folds `attr` into this running common record: values that differ go to
    /// `clashingAttr`, values that `attr` lacks to `absentAttr`.
    void CollectCommonAttributes(const wxRichTextAdvancedAttr& attr, wxRichTextAdvancedAttr& clashingAttr,
                                 wxRichTextAdvancedAttr& absentAttr);

    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }
    bool HasFlag(int flag) const { return (m_flags & flag) != 0; }
    void AddFlag(int flag) { m_flags |= flag; }
    void RemoveFlag(int flag) { m_flags &= ~flag; }

    /// True when no flag is set.
    bool IsDefault() const { return m_flags == 0; }
    bool HasDropCaps() const { return HasFlag(wxRICHTEXT_ADVANCED_ATTR_DROP_CAPS); }

    bool IsCharacterStyle() const { return false; }
    bool IsParagraphStyle() const { return HasDropCaps(); }
    bool IsBoxStyle() const { return false; }

    /// Also marks drop caps as specified.
    void SetDropCapsEnabled(bool enabled)
    {
        m_dropCapsEnabled = enabled;
        AddFlag(wxRICHTEXT_ADVANCED_ATTR_DROP_CAPS);
    }
    bool GetDropCapsEnabled() const { return m_dropCapsEnabled; }

    void SetDropCapsMode(int mode) { m_dropCapsMode = mode; }
    int GetDropCapsMode() const { return m_dropCapsMode; }

    void SetDropCapsWordCount(int count) { m_dropCapsWordCount = count; }
    int GetDropCapsWordCount() const { return m_dropCapsWordCount; }

    void SetDropCapsLineCount(int count) { m_dropCapsLineCount = count; }
    int GetDropCapsLineCount() const { return m_dropCapsLineCount; }

    void SetDropCapsCharCount(int count) { m_dropCapsCharCount = count; }
    int GetDropCapsCharCount() const { return m_dropCapsCharCount; }

    /// A dimension such as "1em".
    void SetDropCapsSpaceToText(const wxString& space) { m_dropCapsSpaceToText = space; }
    const wxString& GetDropCapsSpaceToText() const { return m_dropCapsSpaceToText; }

    /// The name of a character style.
    void SetDropCapsCharStyle(const wxString& name) { m_dropCapsCharStyle = name; }
    const wxString& GetDropCapsCharStyle() const { return m_dropCapsCharStyle; }

    void SetDropCapsCustomCSS(const wxString& css) { m_dropCapsCustomCSS = css; }
    const wxString& GetDropCapsCustomCSS() const { return m_dropCapsCustomCSS; }

    /// True for exactly the nine property names of the stored form.
    static bool IsAdvancedAttrProperty(const wxString& name);

private:
    /// The eight drop-caps values (everything but the flags) are equal.
    bool DropCapsValuesEqual(const wxRichTextAdvancedAttr& attr) const;
    /// Takes the eight drop-caps values and sets the drop-caps flag.
    void CopyDropCapsValues(const wxRichTextAdvancedAttr& attr);
    /// Clears the drop-caps flag and resets the eight values.
    void ResetDropCaps();
    /// Resets the eight drop-caps values; the flags stay.
    void ClearDropCapsValues();
    /// Takes the eight drop-caps values; the flags stay.
    void AssignDropCapsValues(const wxRichTextAdvancedAttr& attr);

    int m_flags;
    bool m_dropCapsEnabled;
    int m_dropCapsMode;
    int m_dropCapsWordCount;
    int m_dropCapsLineCount;
    int m_dropCapsCharCount;
    wxString m_dropCapsSpaceToText;
    wxString m_dropCapsCharStyle;
    wxString m_dropCapsCustomCSS;
};

#endif
