// The name box keeps the text it was given and takes over only what the user
// changed in what it shows: the merging of an edit, case by case.
#include "controls/text_boxes.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace zol {
namespace {

// The box shows a CR LF of its text as one paragraph separator.
const QString kShownBreak(QChar::ParagraphSeparator);

struct EditCase {
    const char *name;
    QString text;   // the box's text before the edit
    QString before; // what the box showed of it
    QString now;    // what it shows after the edit
    qsizetype editedFrom;
    QString merged;
};

void PrintTo(const EditCase &c, std::ostream *out)
{
    *out << c.name;
}

class MergedEdit : public testing::TestWithParam<EditCase> {};

TEST_P(MergedEdit, TakesOverOnlyWhatChanged)
{
    const EditCase &c = GetParam();
    EXPECT_EQ(mergedEdit(c.text, c.before, c.now, c.editedFrom), c.merged);
}

const QString nbsp(QChar(0x00A0));

INSTANTIATE_TEST_SUITE_P(Edits, MergedEdit, testing::Values(
    EditCase{"TypedInTheMiddle", "abc", "abc", "abXc", 2, "abXc"},
    EditCase{"Deleted", "abc", "abc", "ac", 1, "ac"},
    EditCase{"AllReplaced", "abc", "abc", "xyz", 0, "xyz"},
    EditCase{"Unchanged", "abc", "abc", "abc", 3, "abc"},
    EditCase{"TypedAfterALineBreak", "a\r\nb", "a" + kShownBreak + "b", "a" + kShownBreak + "Xb", 2, "a\r\nXb"},
    EditCase{"LineBreakDeleted", "a\r\nb", "a" + kShownBreak + "b", "ab", 1, "ab"},
    EditCase{"LoneLineFeedKept", "a\nb\r\nc", "a" + kShownBreak + "b" + kShownBreak + "c",
             "a" + kShownBreak + "b" + kShownBreak + "cd", 5, "a\nb\r\ncd"},
    EditCase{"EnterTyped", "ab", "ab", "a" + kShownBreak + "b", 1, "a\r\nb"},
    EditCase{"ShiftEnterTyped", "ab", "ab", QStringLiteral("a\u2028b"), 1, "a\r\nb"},
    // A character the box shows as another stays what it is.
    EditCase{"ShownAsAnotherKept", "a" + nbsp + "b", "a b", "a bc", 3, "a" + nbsp + "bc"},
    // Where what is shown repeats, the edit is placed no earlier than where
    // the document changed: deleting the first of two blanks takes the
    // no-break space, deleting the second the space.
    EditCase{"FirstOfTwoBlanksDeleted", nbsp + " ", "  ", " ", 0, " "},
    EditCase{"SecondOfTwoBlanksDeleted", nbsp + " ", "  ", " ", 1, nbsp}),
    [](const testing::TestParamInfo<EditCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace zol
