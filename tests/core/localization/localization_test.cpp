/*
 * Checks that texts are looked up by id in the current language, have their placeholders filled,
 * and reach labels with the right case and font size. Tapping the language button changes the
 * table, and the label built beside it follows.
 */
#include "core/kit/labels.h"
#include "core/localization/language_button.h"
#include "core/localization/localized_text.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace peel {
namespace {

class Localizing : public UiTest {
 protected:
  // The id "left" appears twice in English, and the later entry wins. Its 1.2 scale has no French
  // counterpart.
  Localization& table = scene.Add<Localization>(std::vector<Localization::Language>{
      {"English", {{"left", "old"}, {"left", "{{count}} of {{all}} left", 1.2f}}},
      {"French", {{"left", "{{count}} à poser"}}}});
};

TEST_F(Localizing, PlaceholdersAreFilledOnceAndUnknownsStay) {
  // Inserted text is not scanned again, so a value that looks like a placeholder stays as it is.
  EXPECT_EQ(table.GetText("left", {{"count", "{{all}}"}, {"all", "9"}}), "{{all}} of 9 left");
  EXPECT_EQ(table.GetText("left", {{"count", "5"}}), "5 of {{all}} left");
  EXPECT_EQ(table.GetText("right"), "right");
  EXPECT_TRUE(HasLogged("String with ID right does not exist."));
  EXPECT_THROW(table.ChangeLanguage(2), std::out_of_range);
}

TEST_F(Localizing, LabelsFollowTheLanguageWithoutTheirScalesAddingUp) {
  Node& label = ui::Body("").FontSize(40).Build(root);
  label.Add<LocalizedText>("left", LocalizedText::TextCase::UpperCase,
                           Localization::Data{{"count", "5"}});
  const Text& text = label.Get<Text>();
  Node& button = ui::LanguageButton().Build(root);
  RunFrames();
  // The scale applies to the label's own size: 40 * 1.2 = 48, then 40 in French and 48 again.
  EXPECT_EQ(text.FontSize(), 48);

  Tap(button);
  EXPECT_EQ(text.GetText(), "5 À POSER");
  EXPECT_EQ(text.FontSize(), 40);
  Tap(button);
  EXPECT_EQ(button.FindInChildren<Text>()->GetText(), "ENGLISH");
  EXPECT_EQ(text.FontSize(), 48);
}

}  // namespace
}  // namespace peel
