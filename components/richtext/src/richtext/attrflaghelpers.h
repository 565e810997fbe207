// Internal helpers of the attribute algebra: the rules for one flagged member
// (a value that counts only while its bit is set in a flags word), shared by
// borders, shadows, the box part and the text part.
#pragma once

namespace wxRichTextAttrFlagHelpers
{

// The four collection steps for one flagged member. `differs` compares the
// values of this and the new set; `copy` takes the new value (flag included);
// `unset` clears the member in this set.
template <typename Differs, typename Copy, typename Unset>
inline void CollectFlagged(int flag, int& flags, int newFlags, int& clashingFlags, int& absentFlags, Differs differs,
                           Copy copy, Unset unset)
{
    if (!(newFlags & flag))
    {
        absentFlags |= flag;
        unset();
    }
    else if ((clashingFlags & flag) || (absentFlags & flag))
    {
        // Already known to differ or to be missing somewhere.
    }
    else if (!(flags & flag))
    {
        copy();
    }
    else if (differs())
    {
        clashingFlags |= flag;
        unset();
    }
}

// Strict and weak partial comparison of one flagged member.
inline bool EqPartialFlagged(int flag, int flags, int otherFlags, bool weakTest, bool valuesDiffer)
{
    if (!weakTest && !(flags & flag) && (otherFlags & flag))
        return false;
    if ((flags & flag) && (otherFlags & flag) && valuesDiffer)
        return false;
    return true;
}

// Whether a flagged member of `style` is to be applied, given the comparison set.
inline bool ShouldApply(int flag, int styleFlags, const int* compareFlags, bool valuesEqualToCompare)
{
    if (!(styleFlags & flag))
        return false;
    return !(compareFlags && (*compareFlags & flag) && valuesEqualToCompare);
}

} // namespace wxRichTextAttrFlagHelpers
