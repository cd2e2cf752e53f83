/*
 * Fills the Cards tab with a souvenir banner and a grid of city tiles. AddTo builds the fixed
 * parts, and Initialize adds a tile for each level of the current mode and remembers it in
 * cityUIDict. The highest open level is worked out first, because SetCityUI compares each tile's
 * level with it. Later changes to the cards, selecting the tab or closing the cards popup refresh
 * the same tiles in place. The banner follows the equip signal.
 */
#include "collections/album/gacha_card_collection_page.h"

#include <algorithm>

#include "collections/album/album_parts.h"
#include "collections/album/collection_info_overlays.h"
#include "collections/album/gacha_banner_special_item_ui.h"
#include "collections/album/gacha_city_cards_popup_ui_controller.h"
#include "collections/album/gacha_city_ui.h"
#include "collections/album/gacha_equip_special_item_popup_ui_controller.h"
#include "collections/city/building_controller.h"
#include "collections/gacha_collections_controller.h"
#include "core/kit/kit.h"
#include "engine/ui/layout/grid_layout.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/menu_snapshots.h"
#include "menus/tabs/menu_page.h"
#include "shell/application/feature_flags.h"
#include "shell/screen_orientation_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr float HeaderHeight = 168;
constexpr float ContentWidth = 1160;

Element Header() {
  return Row{Icon("flower-playing-cards"), Heading("Card Collections"),
             SymbolButton("buttonInfo", "info", tone::Gold)}
      .Name("header")
      .Gap(space::Small)
      .Height(HeaderHeight)
      .Along(anchor::Top);
}

Element Body() {
  // The footer is as high as the button, and the button is inset by the same space::Medium as the
  // banner's content, so the perks end above it.
  const Element banner = Stack{SouvenirBanner(ContentWidth, ButtonSize::Small.y),
                               ColorButton("buttonBannerEquip", "Souvenirs", tone::Plum)
                                   .Size(ButtonSize::Small)
                                   .At(anchor::BottomRight, {-space::Medium, space::Medium})};
  // Only the closing tile is described here; the city tiles are built into this grid by
  // Initialize.
  const Element tiles = Grid(3, GachaCityUISize, {GachaCityTile("gachaCityUIComingSoon")})
                            .Name("rectContent")
                            .Gap(space::Small);
  // The list starts below the header, whose height is left free at the top.
  return ScrollList(
             "scrollAlbum",
             Column{banner, tiles}.Gap(space::Medium).Padding({0, space::Small, 0, space::Large}))
      .Fill({0, HeaderHeight, 0, 0});
}

}  // namespace

void GachaCardCollectionPage::AddTo(MenuPage& page) {
  Node& root =
      Stack{Header(), Body()}.Name("gachaCardCollectionPage").Fill().Build(page.ContentPage());
  // The banner's component sits on the node that SouvenirBanner names, so it is taken from there.
  Node& bannerArea = PartOf(root, "bannerSpecialItem");
  root.Add<GachaCardCollectionPage>(
      View{.buttonBannerEquip = PartOf(root, "buttonBannerEquip").Get<Button>(),
           .buttonInfo = PartOf(root, "buttonInfo").Get<Button>(),
           .gachaBannerSpecialItemUI = bannerArea.Get<peel::GachaBannerSpecialItemUI>(),
           .gachaCityUIComingSoon = PartOf(root, "gachaCityUIComingSoon").Get<GachaCityUI>(),
           .rectContent = PartOf(root, "rectContent")},
      page);
}

// Finds the highest level that should be open: one within reach of the player's progress, or one
// from which a card or the souvenir is already owned. Returns -1 if there is none.
int64_t GachaCardCollectionPage::GetHighestShouldUnlockedLevel(bool isLinearLevelProgression,
                                                               int64_t completedLinearLevel) {
  const CardAlbum& album = *GachaCollectionsController::Instance();
  int64_t bound = 0;
  std::vector<int64_t> candidates;
  if (isLinearLevelProgression) {
    candidates = album.GachaLinearLevel();
    // Completed levels count only up to the total there is: with 120 completed of 100, the bound
    // is 100.
    bound = std::min(LinearFtueBooksController::GetTotalLinearLevels(), completedLinearLevel);
  } else {
    for (const auto& [city, set] : album.GachaConfigDict()) candidates.push_back(city);
    // The city after the last completed one is open too, up to the last city: with 3 completed of
    // 8 the bound is 4, and with 8 completed it stays 8.
    bound =
        std::min<int64_t>(BuildingController::MaxLevel(), BuildingController::CompletedLevel() + 1);
  }
  int64_t highest = -1;
  for (const int64_t level : candidates) {
    // With levels 5, 10 and 20 and a bound of 12, 5 and 10 qualify and the result is 10. A single
    // card owned from 20 raises it to 20, and since SetCityUI compares only with the highest, the
    // levels below it open as well.
    if (bound >= level || album.IsSpecialItemCollected(level) || album.IsAnyCardCollected(level)) {
      highest = std::max(highest, level);
    }
  }
  return highest;
}

void GachaCardCollectionPage::SetColumns() const {
  // A wide screen has room for all the tiles in one row.
  view.rectContent->Get<GridLayout>().SetConstraint(
      GridConstraint::FixedColumns, ScreenOrientationController::IsLandscape() ? 6 : 3);
}

void GachaCardCollectionPage::OnStart() {
  SetColumns();
  // The orientation controller may be absent; the columns set above then stay as they are.
  if (const auto orientation = ScreenOrientationController::Instance()) {
    orientation->onScreenOrientationChanged.Connect(this, &GachaCardCollectionPage::SetColumns);
  }
  // Without this the page has no city tiles, and UpdateUI returns early on the empty dictionary,
  // so the signals connected below do no harm.
  if (MenuSnapshots::IsLinearFTUEEnabledOnStart()) Initialize();
  GachaCollectionsController& album = *GachaCollectionsController::Instance();
  album.OnEquipSpecialItem.Connect(this, &GachaCardCollectionPage::OnEquipSpecialItem);
  album.OnCardCollectionChange.Connect(this, &GachaCardCollectionPage::UpdateUI);
  // The popup passes the level it showed, so only that tile is refreshed.
  GachaCityCardsPopupUIController::Instance()->OnHide.Connect(this,
                                                              &GachaCardCollectionPage::SetCityUI);
  view.buttonInfo->onClick.Connect(this, &GachaCardCollectionPage::OnButtonInfoClicked);
  view.gachaBannerSpecialItemUI->OnButtonIconPlusClick.Connect(
      this, &GachaCardCollectionPage::OnButtonBannerEquipClicked);
  view.buttonBannerEquip->onClick.Connect(this,
                                          &GachaCardCollectionPage::OnButtonBannerEquipClicked);
  menuPage->onSelected.Connect(this, &GachaCardCollectionPage::UpdateUI);
}

void GachaCardCollectionPage::Initialize() {
  completedLinearLevel = LinearFtueBooksController::TotalCompletedLinearLevels();
  // Has to come before the loop, as SetCityUI decides from it whether a tile is locked.
  highestShouldUnlockedLevel = GetHighestShouldUnlockedLevel(
      FeatureFlags::IsUseLinerLevelProgressionGacha(), completedLinearLevel);
  for (const int64_t level : GachaLevelsOfMode()) {
    Node& tile = GachaCityTile("gachaCityUI_" + std::to_string(level)).Build(*view.rectContent);
    // The tile is entered before SetCityUI is called, which looks it up there and does nothing if
    // it is missing.
    cityUIDict.emplace(level, tile.Get<GachaCityUI>());
    SetCityUI(level);
  }
  view.gachaCityUIComingSoon->SetAsComingSoon();
  // This tile was built with the page, so the city tiles land after it and it has to be moved back
  // to the end.
  view.gachaCityUIComingSoon->GetNode().SetAsLastSibling();
  view.gachaBannerSpecialItemUI->Set(GachaCollectionsController::EquippedSpecialItem());
}

void GachaCardCollectionPage::UpdateUI() {
  // An empty dictionary means that Initialize has not made any tiles, so there is nothing to
  // refresh.
  if (cityUIDict.empty()) return;
  // Worked out again because a newly collected card can open a level beyond the player's progress.
  highestShouldUnlockedLevel = GetHighestShouldUnlockedLevel(
      FeatureFlags::IsUseLinerLevelProgressionGacha(), completedLinearLevel);
  for (const int64_t level : GachaLevelsOfMode()) SetCityUI(level);
  view.gachaCityUIComingSoon->GetNode().SetAsLastSibling();
}

void GachaCardCollectionPage::SetCityUI(int64_t level) {
  GachaCityUI* tile = GetCityUI(level);
  const auto& sets = GachaConfigDictOfMode();
  const auto set = sets.find(level);
  // A level without a tile, or without a set in the current mode, is passed over, so callers need
  // not check the level first.
  if (!tile || set == sets.end()) return;
  const GachaConfigSO& config = *set->second;
  // If the highest open level is 10, the tile of 20 is shown locked with no progress, and the tile
  // of 10 goes on to show its cards.
  if (highestShouldUnlockedLevel < level) {
    tile->Set(config.cityTheme, level, config.title, false, 0);
    return;
  }
  const CardAlbum& album = *GachaCollectionsController::Instance();
  // A souvenir that can reach its top level shows as a full set, whatever the number of unlocked
  // cards is.
  const int progress = album.IsSpecialItemCanBeMaxLevel(level)
                           ? GachaConfigSO::CardCount
                           : album.GetUnlockedCardCollectionsCount(level);
  tile->Set(config.cityTheme, level, config.title, true, progress);
}

// The pointer belongs to the scene, not to the caller, and is null for a level that has no tile.
GachaCityUI* GachaCardCollectionPage::GetCityUI(int64_t level) const {
  const auto tile = cityUIDict.find(level);
  return tile == cityUIDict.end() ? nullptr : tile->second.Get();
}

void GachaCardCollectionPage::OnButtonInfoClicked() {
  GachaCollectionTutorialPopupInfoUIController::Instance()->Show();
}

// Serves both the banner's button and its plus button. Listeners to OnBannerClicked are told after
// the popup has been asked to show.
void GachaCardCollectionPage::OnButtonBannerEquipClicked() {
  GachaEquipSpecialItemPopupUIController::Instance()->Show();
  OnBannerClicked.Raise();
}

// The argument goes unused: the banner keeps a shared pointer, which the controller provides and a
// plain pointer cannot. Calling Set also renews the skill heading and covers the case of nothing
// being equipped.
void GachaCardCollectionPage::OnEquipSpecialItem(const SpecialItem*) {
  view.gachaBannerSpecialItemUI->Set(GachaCollectionsController::EquippedSpecialItem());
}

}  // namespace peel
