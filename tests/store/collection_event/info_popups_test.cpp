/*
 * Opens the two information popups in a booted menu and checks their words, icons and the way they
 * are closed. Parts are looked up inside a named popup, shown or not, and visibility is judged by
 * the window part alone. Waits matter here, because the continue button of the event popup refuses
 * presses just after it opens.
 */
#include <gmock/gmock.h>

#include "core/kit/kit.h"
#include "core/theme/art.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/books/book_cards_fixture.h"
#include "menus/main/menu_view.h"
#include "store/collection_event/collection_tutorial_popup_info_ui_controller.h"
#include "store/collection_event/dad_eduvodi_tutorial_popup_info.h"

namespace peel {
namespace {

class CollectionInfoPopupsTest : public BookCardsTest {
 protected:
  // Finds the popup first and then the part, because both popups use the same part names, such as
  // window and continueButton.
  static Node& Part(std::string_view popup, std::string_view name) {
    return ui::PartOf(ui::PartOf(World::Get().ActiveScene(), popup), name);
  }
  static std::vector<std::string> Texts(std::string_view popup) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text :
         ui::PartOf(World::Get().ActiveScene(), popup).FindAllInChildren<Text>()) {
      texts.push_back(text->PlainText());
    }
    return texts;
  }
  static bool IsShowing(std::string_view popup) {
    // Asks for activity through all parents, since a window that is itself switched on may sit
    // under a hidden node.
    return Part(popup, "window").IsActiveInHierarchy();
  }
};

TEST_F(CollectionInfoPopupsTest, TheEventsInfoSpeaksOfGemsOnlyInTheFirstTimeChain) {
  struct Case {
    std::string_view fields;
    std::string_view title, words, icon;
  };
  // Each row boots with its own settings and lists the title, words and icon expected. Popup and
  // button are looked up inside the loop so that a round uses the nodes of its own boot.
  for (const Case& road : {Case{"", "ZUV OVAVEVO", "Spend Gems", "gem-stone"},
                           Case{Classic, "Dad EDUVODI", "Spend Keys", "key"}}) {
    SCOPED_TRACE(road.title);
    BootWith(road.fields);
    OpenMenu();
    DadEduvodiTutorialPopupInfo& popup = *DadEduvodiTutorialPopupInfo::Instance();
    popup.Show();
    // Long enough for the popup to open but not for the button to be released, so an early press
    // cannot close it unread.
    RunSeconds(0.1);
    Node& continueButton = Part("DadEduvodiInfoPopup", "continueButton");
    EXPECT_FALSE(continueButton.Get<Button>().IsInteractable());
    RunSeconds(3);
    EXPECT_THAT(Texts("DadEduvodiInfoPopup"), testing::Contains(road.title));
    EXPECT_EQ(Part("DadEduvodiInfoPopup", "textTutorial1").Get<Text>().PlainText(), road.words);
    for (const std::string_view image : {"imageTutorial1", "imageTutorial2"}) {
      // Both pictures have to change along with the words; checking text alone would miss a key
      // icon beside the word gems.
      EXPECT_EQ(Part("DadEduvodiInfoPopup", image).Get<Image>().GetSprite(),
                ui::IconSprite(road.icon));
    }
    // Stops the test if the button is still locked, as the tap below would then prove nothing.
    ASSERT_TRUE(continueButton.Get<Button>().IsInteractable());
    Tap(continueButton);
    RunSeconds(1);
    EXPECT_FALSE(IsShowing("DadEduvodiInfoPopup"));
  }
}

TEST_F(CollectionInfoPopupsTest, TheCollectionPagesInfoButtonOpensItsPopup) {
  BootWith(Classic);
  OpenMenu();
  Tap(Menu().collectionPageTabIndicator);
  RunSeconds(1);
  // Opening the page must not bring up the popup by itself; it takes the info button.
  EXPECT_FALSE(IsShowing("CollectionInfoPopup"));
  Tap(Menu().buttonInfoCollection);
  // Waits until the continue button can be expected to take a tap.
  RunSeconds(3);
  EXPECT_TRUE(IsShowing("CollectionInfoPopup"));
  Tap(Part("CollectionInfoPopup", "continueButton"));
  RunSeconds(1);
  EXPECT_FALSE(IsShowing("CollectionInfoPopup"));
}

}  // namespace
}  // namespace peel
