/*
 * Tests the album's popups: a city's card set, assembling sets into a souvenir, upgrading and
 * equipping it, and the information overlays. A test first writes what the player owns and opens
 * the menu, then shows a popup, taps its parts by name and compares both the texts shown and the
 * saved record. Several tests repeat a call while a popup is closing or working, to prove that
 * payments, upgrades and signals happen only once. Some checks depend on the animations, so the
 * seconds between a tap and a check matter.
 */
#include "album_test.h"
#include "collections/album/collection_info_overlays.h"
#include "collections/album/gacha_city_cards_popup_ui_controller.h"
#include "collections/album/gacha_convert_special_item_popup_ui_controller.h"
#include "collections/album/gacha_equip_special_item_popup_ui_controller.h"
#include "collections/album/gacha_upgrade_popup_ui_controller.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/tabs/menu_page.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

using Texts = std::vector<std::string>;

constexpr std::string_view CityPopup = "GachaCityCardsPopup";
constexpr std::string_view ConvertPopup = "GachaConvertSpecialItemPopup";
constexpr std::string_view EquipPopup = "GachaEquipSpecialItemPopup";

// The accessors fetch the popups' shared instances, which have to exist first, so the tests call
// OpenMenu before using them.
class AlbumPopups : public AlbumTest {
 protected:
  // The popups' own signals outlive a test, and its counters with them.
  ~AlbumPopups() override {
    GachaConvertSpecialItemPopupUIController::OnAssemble.DisconnectAll();
    GachaConvertSpecialItemPopupUIController::OnCollect.DisconnectAll();
    GachaUpgradePopupUIController::ButtonNextClick.DisconnectAll();
  }
  static GachaCityCardsPopupUIController& CityCards() {
    return *GachaCityCardsPopupUIController::Instance();
  }
  static GachaConvertSpecialItemPopupUIController& Convert() {
    return *GachaConvertSpecialItemPopupUIController::Instance();
  }
  static GachaEquipSpecialItemPopupUIController& Equip() {
    return *GachaEquipSpecialItemPopupUIController::Instance();
  }
  static int PowerUps() { return UserData::TotalPowerup(); }
  // Holds the counter by reference and has no owner that would end the connection. A signal that
  // lives longer than the test must therefore be disconnected, as the destructor does for the
  // three static ones.
  Callback<> Count(int& count) {
    return Callback<>::Unowned([&count] { ++count; });
  }
};

TEST_F(AlbumPopups, OpeningASetMarksItsCardsSeenAndShowsTheirCopies) {
  Own(3);
  OpenMenu();
  CityCards().Show(1);
  // The saved record is cleared as soon as the set opens, while the popup goes on showing NEW for
  // this visit.
  for (const auto& card : UserData::LoadGachaInfo().collectedCards) EXPECT_FALSE(card.isNew);
  RunSeconds(1);
  // Three copies give "+2" because the badge counts only those beyond the first.
  EXPECT_EQ(TextsOf(Part(CityPopup, "card_0")), (Texts{"Lady Liberty", "NEW", "+2"}))
      << "new until the popup closes";
  EXPECT_TRUE(IsShown(Part(CityPopup, "rectBoardCompleteSet")));
  EXPECT_FALSE(IsShown(Part(CityPopup, "buttonEquip")));
  TapPart(CityPopup, "buttonClose", 1);
  EXPECT_FALSE(CityCards().IsShowing());

  Own(1, 5);
  CityCards().Show(1);
  RunSeconds(1);
  EXPECT_EQ(TextsOf(Part(CityPopup, "rectProgress")), Texts{"MAX"});
  EXPECT_FALSE(IsShown(Part(CityPopup, "buttonUpgrade")));
  EXPECT_EQ(TextsOf(Part(CityPopup, "card_0")), (Texts{"Lady Liberty", "NEW"}))
      << "no copies badge, though its copy covers all that the souvenir can use";
}

TEST_F(AlbumPopups, AnUpgradeAtExactlyThePriceLeavesNothingAndCelebratesTheNewLevel) {
  Own(0, 1, 1);
  // Exactly the price: the upgrade must accept equal money, and the balance ends at 0.
  SetMoney(1000);
  OpenMenu();
  int upgraded = 0, closed = 0;
  CityCards().OnUpgraded.Connect(Count(upgraded));
  GachaUpgradePopupUIController::ButtonNextClick.Connect(Count(closed));
  CityCards().Show(1);
  RunSeconds(1);
  EXPECT_EQ(TextsOf(Part(CityPopup, "rectProgress")), Texts{"1/1"});
  EXPECT_TRUE(IsShown(Part(CityPopup, "iconNotificationUpgrade")));
  TapPart(CityPopup, "buttonUpgrade", 0.5);
  EXPECT_EQ(UserData::Money(), 0);
  EXPECT_EQ(upgraded, 1);
  EXPECT_EQ(UserData::LoadGachaInfo().collectedSpecialItems.at(0).level, 2);
  RunSeconds(1.5);
  EXPECT_EQ(TextsIn("GachaUpgradePopup"),
            (Texts{"Hot Dog", "Level 2", "Place 59 stickers to get a booster",
                   "-4.8% money per sticker place", "Next"}));
  TapPart("GachaUpgradePopup", "buttonNext");
  // The signal is not raised by the tap itself but shortly after it, within the next 0.3 s.
  EXPECT_EQ(closed, 0);
  RunSeconds(0.3);
  EXPECT_EQ(closed, 1);
  // The upgrade used up the one copy, and level 2 asks for two, so "1/1" turns into "0/2".
  EXPECT_EQ(TextsOf(Part(CityPopup, "rectProgress")), Texts{"0/2"});
}

TEST_F(AlbumPopups, WithTooLittleMoneyTheUpgradeClosesThenOpensTheShopOnce) {
  // Two copies are enough for the next level, so the button is shown; the money falls short, so
  // the notification is not.
  Own(0, 2, 2);
  SetMoney(4999);
  OpenMenu();
  int hidden = 0;
  CityCards().OnHide.Connect(Callback<int64_t>::Unowned([&hidden](int64_t) { ++hidden; }));
  CityCards().Show(1);
  RunSeconds(1);
  EXPECT_TRUE(IsShown(Part(CityPopup, "buttonUpgrade")));
  EXPECT_FALSE(IsShown(Part(CityPopup, "iconNotificationUpgrade")));
  TapPart(CityPopup, "buttonUpgrade");
  // The popup is already closing after the tap. This second upgrade and the Hide after it must
  // change nothing, or hidden would pass 1.
  CityCards().Upgrade();
  CityCards().Hide();
  RunSeconds(1);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(UserData::Money(), 4999);
  EXPECT_TRUE(Menu().pageShop->IsSelected());
  EXPECT_EQ(TextsIn("UITooltip"), Texts{"You don't have enough money!"});
  const ShopWindowUI& shop = ShopUIController::Instance()->Window();
  // Selecting the shop page is not enough: it must also have scrolled until the coin section lies
  // within the visible part.
  EXPECT_TRUE(shop.Scroll().GetNode().WorldRect().Overlaps(
      shop.Section(ShopSection::MoneyPacks).WorldRect()))
      << "the shop shows its coins";
}

TEST_F(AlbumPopups, ASetPopupThatIsClosingNeitherRaisesNorEquipsItsSouvenir) {
  Own(0, 1, 1);
  SetMoney(1000);
  OpenMenu();
  int equipped = 0, upgraded = 0;
  CityCards().OnEquip.Connect(Count(equipped));
  CityCards().OnUpgraded.Connect(Count(upgraded));
  CityCards().Show(1);
  RunSeconds(1);
  TapPart(CityPopup, "buttonClose");
  // Copies and money would both allow the upgrade, so only the closing popup can be what stops
  // these two calls.
  CityCards().Upgrade();
  CityCards().Equip();
  RunSeconds(1);
  EXPECT_EQ(UserData::Money(), 1000);
  EXPECT_EQ(UserData::LoadGachaInfo().collectedSpecialItems.at(0).level, 1);
  EXPECT_FALSE(GachaCollectionsController::HasEquippedSpecialItem());
  EXPECT_EQ(std::pair(equipped, upgraded), std::pair(0, 0));
  EXPECT_FALSE(GachaUpgradePopupUIController::Instance()->IsShowing());
}

TEST_F(AlbumPopups, TwoFullSetsAssembleAtOnce) {
  Own(2);
  OpenMenu();
  int assembled = 0, collected = 0;
  GachaConvertSpecialItemPopupUIController::OnAssemble.Connect(Count(assembled));
  GachaConvertSpecialItemPopupUIController::OnCollect.Connect(Count(collected));
  Convert().Show(1);
  EXPECT_FALSE(IsTappable(Part(ConvertPopup, "buttonAssemble"))) << "until the window is in";
  RunSeconds(0.4);
  TapPart(ConvertPopup, "buttonAssemble");
  // Repeats the tap's work while the first merge is still playing. A second merge would disturb
  // the saved numbers or raise assembled to 2.
  Convert().Merge();
  const auto saved = UserData::LoadGachaInfo();
  // The first set makes the souvenir at level 1 and the second becomes a copy towards its upgrade,
  // hence level 1 and quantity 1.
  EXPECT_EQ(std::pair(saved.collectedSpecialItems.at(0).level,
                      saved.collectedSpecialItems.at(0).upgradeQuantity),
            std::pair(1, 1))
      << "assembled before anything is shown";
  EXPECT_EQ(saved.collectedCards.at(0).quantity, 0);
  RunSeconds(6);
  EXPECT_EQ(TextsOf(Part(ConvertPopup, "rectConvertedSpecialItem")),
            (Texts{"New York", "Hot Dog", "x2", "Collect"}));
  TapPart(ConvertPopup, "buttonCollect");
  // Collect is already closing the popup, so this Hide must not raise the collect signal a second
  // time.
  Convert().Hide();
  RunSeconds(0.5);
  EXPECT_EQ(std::pair(assembled, collected), std::pair(1, 1));
  EXPECT_FALSE(Shows("GachaConvertSpecialItemPopup"));
}

TEST_F(AlbumPopups, SetsOfATopLevelSouvenirPayTheirPowerUpsOnce) {
  Own(3, 5);
  OpenMenu();
  const int before = PowerUps();
  Convert().Show(1);
  RunSeconds(0.4);
  TapPart(ConvertPopup, "buttonAssemble");
  Convert().Merge();
  // Three sets pay three power-ups, one for each, as the souvenir at level 5 has no use for more
  // copies. They are paid on merging, before the animation, so neither the repeated merge nor the
  // later tap on Collect adds to them.
  EXPECT_EQ(PowerUps(), before + 3);
  RunSeconds(6);
  const Texts shown = TextsOf(Part(ConvertPopup, "rectConvertedSpecialItem"));
  EXPECT_EQ(std::ranges::count(shown, "Hot Dog"), 0);
  EXPECT_TRUE(IsTappable(Part(ConvertPopup, "buttonCollect")));
  TapPart(ConvertPopup, "buttonCollect", 0.5);
  EXPECT_EQ(PowerUps(), before + 3);
}

TEST_F(AlbumPopups, TheEquipButtonFollowsTheChoice) {
  Own(0, 1);
  GachaInfo record = UserData::LoadGachaInfo();
  record.collectedSpecialItems.at(0).isNew = true;
  UserData::SetGachaInfo(record);
  // The record was changed directly in the save, so the signal of a successful load is raised by
  // hand before the menu opens.
  ServerManager::Instance()->onLoadSucceed.Raise();
  OpenMenu();
  Equip().Show();
  RunSeconds(1);
  EXPECT_EQ(TextsIn("specialItem_0"), (Texts{"Hot Dog", "NEW"}));
  // Reads the label anew at each call, as it changes with both the choice and the equipped
  // souvenir.
  const auto button = [] { return TextsOf(Part(EquipPopup, "buttonEquip")).at(0); };
  EXPECT_EQ(button(), "Equipped") << "nothing is equipped, and none is chosen";
  EXPECT_FALSE(IsTappable(Part(EquipPopup, "buttonEquip")));

  TapWidget("specialItem_0", 0.1);
  // Choosing a souvenir is enough to mark it seen in the save; equipping it takes the button as
  // well.
  EXPECT_FALSE(UserData::LoadGachaInfo().collectedSpecialItems.at(0).isNew);
  EXPECT_EQ(button(), "Equip");
  TapPart(EquipPopup, "buttonEquip", 0.1);
  EXPECT_EQ(button(), "Equipped");
  EXPECT_EQ(UserData::LoadGachaInfo().equippedSpecialItem.id, "hotdog");
  EXPECT_EQ(TextsOf(Part(EquipPopup, "rectEquipGroup")).at(0), "Active Skill:");

  // "None" is a choice like the others: it has to be confirmed with the button, and only then is
  // the souvenir taken off.
  TapWidget("equipNoneSpecialItemUI", 0.1);
  EXPECT_EQ(button(), "Equip");
  TapPart(EquipPopup, "buttonEquip", 0.1);
  EXPECT_EQ(button(), "Equipped");
  EXPECT_FALSE(GachaCollectionsController::HasEquippedSpecialItem());

  TapWidget("specialItem_1", 0.1);
  EXPECT_EQ(button(), "Get") << "Paris's souvenir is not assembled";
  // For a souvenir the player does not have, the same button closes the popup and leads to the
  // shop.
  TapPart(EquipPopup, "buttonEquip", 1);
  EXPECT_FALSE(Equip().IsShowing());
  EXPECT_TRUE(Menu().pageShop->IsSelected());
}

TEST_F(AlbumPopups, AnOverlayOpensOnceAndWaitsUntilAllOfItIsShown) {
  OpenMenu();
  auto& overlay = *GachaCollectionTutorialPopupInfoUIController::Instance();
  overlay.Show();
  RunSeconds(0.1);
  // A second Show must not restart the sequence. From the first one the button is due after 4 x
  // 0.15 + 0.75 = 1.35 s, between the checks at 1.2 and 1.4 s. Restarted at 0.1 s, it would be due
  // at 1.45 s and the tap would come too early.
  overlay.Show();
  RunSeconds(1.1);
  // Four steps pop in 0.15 s apart, and the button 0.75 s after the last.
  EXPECT_FALSE(IsTappable(Part("CollectionTutorialInfoPopup", "buttonContinue")));
  RunSeconds(0.2);
  TapPart("CollectionTutorialInfoPopup", "buttonContinue", 0.5);
  EXPECT_FALSE(overlay.IsShowing());
  EXPECT_FALSE(IsShown(Part("CollectionTutorialInfoPopup", "stack")));

  GachaCollectionCityLockedPopupInfoUIController::Instance()->Show();
  RunSeconds(2);
  EXPECT_TRUE(Shows("rectCityDisabled")) << "the sets follow the levels";
  EXPECT_FALSE(Shows("rectCityEnabled"));
}

}  // namespace
}  // namespace peel
