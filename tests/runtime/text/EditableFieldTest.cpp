/*
 * Drives editable fields as a user would, with taps, drags, keys and typed text sent to the
 * window, and then reads the text, the focus, the clipboard or the pixels. The fixture places one
 * field of 200 by 60 at the top left, and the coordinates in the tests rely on that. Typed text
 * goes to the field in focus, so a test has to tap or assign the focus first.
 */
#include "runtime/text/EditableField.h"

#include "support/RuntimeTest.h"

namespace kz {
namespace {

class EditableFieldTest : public RuntimeTest {
protected:
    Ref<EditableField> addField(double y, EditableField::Lines lines = EditableField::Lines::one) {
        auto added = stage().add<EditableField>(TextFormat{.size = 20}, lines);
        added->setSize(200, 60);
        added->y = y;
        return added;
    }

    void press(std::initializer_list<Key> keys, bool shift = false) {
        for (const Key key : keys) pressKey(key, shift);
    }

    // The base class is built before this runs, so the stage it is added to is there.
    Ref<EditableField> field = addField(0);
};

TEST_F(EditableFieldTest, EditsWholeCharactersAtTheCaret) {
    int changes = 0;
    field->changed.add(this, [&] { ++changes; });
    // No field has the focus yet, so this text must go nowhere.
    type("lost");
    tap({100, 30});
    type("Zoé🙂ñ");
    // Left and backspace remove the emoji as one character, backspace at the start does nothing,
    // and erase takes the Z. Five typed characters and two deletions make the 7 changes.
    press({Key::left, Key::backspace, Key::home, Key::backspace, Key::erase});
    EXPECT_EQ(field->text(), "oéñ");
    EXPECT_EQ(changes, 7);

    // The caret is at the start, so this selects "oé"; cutting leaves "ñ", and the paste goes
    // after it.
    press({Key::right, Key::right}, true);
    press({Key::cut, Key::end, Key::paste});
    EXPECT_EQ(field->text(), "ñoé");
    drag({199, 30}, {0, 30});
    type("a");
    EXPECT_EQ(field->text(), "a");
}

TEST_F(EditableFieldTest, PastingKeepsToOneLineAndToTheLimit) {
    field->setMaxChars(5);
    field->assignFocus();
    machine.window().setClipboardText("a\r\nb\tçdefg");
    // The line break and the tab are dropped before the limit of 5 applies, leaving "abçde" and no
    // room for the x.
    press({Key::paste});
    type("x");
    EXPECT_EQ(field->text(), "abçde");
    field->selectRange(1, 3);
    // Replacing two selected characters frees two places, so the 3 no longer fits.
    type("123");
    EXPECT_EQ(field->text(), "a12de");
}

TEST_F(EditableFieldTest, AMaskedFieldShowsAndCopiesNothingOfItsText) {
    field->setMasked(true);
    field->setText("iiii");
    const Pixels narrow = machine.screenshot();
    field->setText("WWWW");
    // Four narrow and four wide letters must look alike, or the picture would give away more than
    // the length.
    EXPECT_TRUE(machine.screenshot().argb == narrow.argb);
    field->assignFocus();
    press({Key::selectAll, Key::copy, Key::cut});
    EXPECT_EQ(machine.window().clipboardText(), "");
    EXPECT_EQ(field->text(), "WWWW");
}

TEST_F(EditableFieldTest, LongTextScrollsToTheCaretInsideTheBox) {
    field->assignFocus();
    type(std::string(60, 'm'));
    tap({2, 30});
    // A tap at the left edge lands far into the text, so its beginning has scrolled out of view.
    EXPECT_GT(field->selectionActiveIndex(), 40);
    const Pixels shot = machine.screenshot();
    // A row of pixels through the line of text: the first 200 belong to the field and must show
    // some ink, the next 200 lie outside and must stay white.
    const auto row = shot.argb.begin() + std::ptrdiff_t{32} * shot.size.width;
    EXPECT_LT(std::count(row, row + 200, 0xFFFFFFFF), 200);
    EXPECT_EQ(std::count(row + 200, row + 400, 0xFFFFFFFF), 200);
    press({Key::home});
    tap({2, 30});
    EXPECT_EQ(field->selectionActiveIndex(), 0);
}

TEST_F(EditableFieldTest, EnterTabAndAPressElsewhereMoveOn) {
    const auto message = addField(100, EditableField::Lines::several);
    std::string heard;
    field->entered.add(this, [&] { heard += "entered "; });
    field->focusLost.add(this, [&] { heard += "left "; });
    message->focusGained.add(this, [&] { heard += "next"; });
    field->assignFocus();
    press({Key::enter, Key::tab});
    EXPECT_EQ(heard, "entered left next");
    EXPECT_TRUE(machine.window().wantsText());

    type("one");
    press({Key::enter});
    type("two");
    // In a field of several lines, enter has inserted a break. Up and end go to the end of the
    // first line, where the mark is typed.
    press({Key::up, Key::end});
    type("!");
    EXPECT_EQ(message->text(), "one!\ntwo");
    tap({600, 600});
    EXPECT_FALSE(message->hasFocus());
    EXPECT_FALSE(machine.window().wantsText());
}

}  // namespace
}  // namespace kz
