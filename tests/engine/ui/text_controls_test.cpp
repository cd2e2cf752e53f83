/*
 * Feeds queued text and keys to a text field, and taps to a dropdown, and checks the values they
 * end up with. Queued input takes effect when the frames are settled, so text and keys are handled
 * in the order they were queued.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace peel {
namespace {

using TextControlsTest = UiTest;

TEST_F(TextControlsTest, AFieldTakesTypingInOrderOnlyWhileItIsEdited) {
  Node& node = Box<Touchable>(root, {600, 100}).GetNode();
  Text& label = Box<Text>(node, {600, 100});
  TextField& field = node.Add<TextField>(label);
  field.SetCharacterLimit(6);
  std::vector<std::string> endings;
  field.onEndEdit.ConnectUnowned([&](const std::string& text) { endings.push_back(text); });
  Input& input = Input::Get();

  input.QueueText("unheard");
  Settle();
  Tap(field);
  // Backspace removes a whole ë, not one of its bytes, leaving "Zoë". The newline and the invalid
  // byte are dropped, and the limit of 6 counts characters, so just "<br" of the tag still fits.
  input.QueueText("Zoëë");
  input.QueueKey(Key::Backspace);
  input.QueueText("\n\xFF<br>");
  Settle();
  EXPECT_EQ(field.GetText(), "Zoë<br");
  Tap(Vec2(5, 5));

  Tap(field);
  input.QueueKey(Key::Backspace);
  // Escape brings back the text from before this edit, undoing the backspace, and still reports
  // the end of editing.
  input.QueueKey(Key::Escape);
  Settle();
  EXPECT_EQ(endings, (std::vector<std::string>{"Zoë<br", "Zoë<br"}));
  field.SetText("<br>");
  EXPECT_EQ(label.PlainText(), "<br>");
}

TEST_F(TextControlsTest, ADropdownOpensOnTheScreenAboveAllElseAndClosesOnAnyTap) {
  Node& node = Box<Touchable>(root, {400, 100}, {0, -1000}).GetNode();
  Text& caption = Box<Text>(node, {400, 100});
  Node& list = node.AddChild("list", Anchoring::Pin({0.5f, 1}, Vec2(0), {0, -100}));
  list.Add<LinearLayout>(Vertical);
  list.Add<SizeFitter>(FitMode::Preferred, FitMode::Preferred);
  Node& item = Box<Touchable>(list, {400, 100}).GetNode();
  Box<Text>(item, {400, 100});
  Dropdown& dropdown = node.Add<Dropdown>(caption, list, item.Add<Button>());
  dropdown.SetOptions({"Red", "Green", "Blue"});
  Toggle& behind = Box<Touchable>(root, Vec2(100)).GetNode().Add<Toggle>();

  Tap(dropdown);
  Tap(TapPointOf(*list.FindChild("option2")).value());
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(caption.GetText(), "Blue");

  Tap(dropdown);
  // The item used as the pattern plus three options: opening a second time must not pile up
  // options from the first.
  EXPECT_EQ(list.ChildCount(), 4);
  // With the list open, a tap elsewhere only closes it and does not reach the toggle there; the
  // next tap does.
  Tap(behind);
  EXPECT_FALSE(dropdown.IsOpen() || behind.IsOn());
  Tap(behind);
  EXPECT_TRUE(behind.IsOn());
}

}  // namespace
}  // namespace peel
