/*
 * Builds and runs the popup for one card set, with the souvenir's state above and the grid of
 * cards below. AddTo lays out the parts, finds them again by name and hands them to the controller
 * as its View. Show stores the set's level, and the drawing and button methods then look up the
 * player's state for that level in GachaCollectionsController instead of keeping a copy. isShowing
 * guards Show, Hide, Equip and Upgrade, so a tap during the closing animation does nothing. Work
 * that must wait for that animation, such as OnHide and the trip to the shop, runs in the
 * completion callback of Hide.
 */
#include "collections/album/gacha_city_cards_popup_ui_controller.h"

#include "collections/album/album_parts.h"
#include "collections/album/gacha_upgrade_popup_ui_controller.h"
#include "collections/cards/gacha_card_ui.h"
#include "collections/gacha_collections_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/grayscale_modifier.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "core/widgets/bubbles/ui_tooltip.h"
#include "menus/main/main_menu_ui_controller.h"

namespace peel {

using namespace ui;
using TweenShortcuts::ScaleIn;

namespace {

constexpr float LeftWidth = 340;
constexpr float RightWidth = 580;
constexpr Vec2 CardSize{220, 293};
constexpr Vec2 ActionSize{280, 120};

// Both states of the souvenir are stacked at full size, and UpdateTopPartUI switches between them
// by whether the player has an entry for it. The tray behind them belongs to neither, so it shows
// in both.
Element LeftSide() {
  const Element notCollected = Stack{Picture(nullptr, Vec2(260))
                                         .Name("rectLeftIconSpecialItemNotCollected")
                                         .Add<GrayscaleModifier>(),
                                     Icon("locked", 100).CenteredAt(anchor::BottomRight, {-30, 30})}
                                   .Name("rectLeftNotCollected")
                                   .Fill();
  const Element collected =
      Stack{Rays(420, palette::Gold.WithAlpha(0.35f)),
            Picture(nullptr, Vec2(260)).Name("rectLeftIconSpecialItemCollected"),
            Badge("1", palette::Plum).Name("textLeftLevel")}
          .Name("rectLeftCollected")
          .Fill();
  return Stack{Shape(palette::Tray, radius::Large).Fill(), notCollected, collected}
      .Name("rectLeftSide")
      .Size(Vec2(LeftWidth));
}

// The bar takes 580 - 100 = 480 of the column's width, which leaves 100 for the arrow of 72 and
// the gap.
Element Progress() {
  return Row{ProgressBar("sliderLevel", 0, tone::Sky).Size(RightWidth - 100, 64),
             Symbol("up", 72, palette::Sky).Name("iconUpgrade")}
      .Name("rectProgress")
      .Gap(space::Tiny);
}

// The column holds the parts of both states: the hint about completing the set is for a souvenir
// without an entry; the level, the progress row and the buttons are for one that has it. The perk
// list starts empty and is filled through SpawnPerkRows.
Element RightSide() {
  const Element buttons =
      Row{ColorButton("buttonEquip", "EQUIP", tone::Green).Size(ActionSize).Add<ImageShineEffect>(),
          PriceButton("buttonUpgrade", "0", "coin")
              .Size(ActionSize)
              .Add<ImageShineEffect>()
              .With(Badge("!").Name("iconNotificationUpgrade"))}
          .Gap(space::Small);
  return Column{Line("", style::Heading).Name("textSpecialItemName").Width(RightWidth).AlignLeft(),
                Line("", style::Caption).Name("textRightLevel").Width(RightWidth).AlignLeft(),
                Line("Skill:", style::Body).Name("textSkill").Width(RightWidth).AlignLeft(),
                Column{}.Name("perksListParent").Gap(space::Tiny).Width(RightWidth),
                Panel({Caption("Collect all nine cards to assemble the souvenir")
                           .Width(RightWidth - 2 * space::Medium)})
                    .Name("rectBoardCompleteSet"),
                Progress(),
                buttons}
      .Name("rectRightSide")
      .Gap(space::Tiny)
      .Align(anchor::TopLeft)
      .Width(RightWidth);
}

// The tiles go into the caller's vector in index order. SetCards relies on that order, pairing
// tile 0 with the first card of the set, tile 1 with the second and so on.
Element CardGrid(std::vector<Ref<GachaCardUI>>& tiles) {
  return Grid(3, CardSize,
              Repeat(GachaConfigSO::CardCount,
                     [&tiles](int index) {
                       return GachaCardTile("card_" + std::to_string(index)).Into(tiles);
                     }))
      .Name("cardListParent")
      .Gap(space::Small);
}

}  // namespace

// The parts are looked up by name once the popup is built, so a name in the builders above and its
// use here have to change together. The blank title is a placeholder that Show replaces with the
// set's own.
void GachaCityCardsPopupUIController::AddTo(Node& parent) {
  View view;
  view.popup = Popup(parent, "GachaCityCardsPopup",
                     {.title = " ", .closeButton = true, .sortingOrder = SortingOrder},
                     Column{Row{LeftSide(), RightSide()}.Gap(space::Medium).Align(anchor::Top),
                            CardGrid(view.gachaCardUis)}
                         .Gap(space::Medium));
  Node& node = view.popup->GetNode();
  const auto text = [&node](std::string_view name) { return Ref(PartOf(node, name).Get<Text>()); };
  const auto image = [&node](std::string_view name) {
    return Ref(PartOf(node, name).Get<Image>());
  };
  view.buttonEquip = PartOf(node, "buttonEquip").Get<Button>();
  view.buttonUpgrade = PartOf(node, "buttonUpgrade").Get<Button>();
  view.imageShineEffectEquip = PartOf(node, "buttonEquip").Get<ImageShineEffect>();
  view.imageShineEffectUpgrade = PartOf(node, "buttonUpgrade").Get<ImageShineEffect>();
  // The captions inside buttons, badge and bar have no names here, so they are found as the text
  // below the named part.
  view.textButtonEquip = *PartOf(node, "buttonEquip").FindInChildren<Text>();
  view.textUpgradePrice = *PartOf(node, "buttonUpgrade").FindInChildren<Text>();
  view.iconNotificationUpgrade = PartOf(node, "iconNotificationUpgrade");
  view.rectLeftSide = PartOf(node, "rectLeftSide");
  view.rectRightSide = PartOf(node, "rectRightSide");
  view.rectLeftCollected = PartOf(node, "rectLeftCollected");
  view.rectLeftNotCollected = PartOf(node, "rectLeftNotCollected");
  view.rectBoardCompleteSet = PartOf(node, "rectBoardCompleteSet");
  view.rectProgress = PartOf(node, "rectProgress");
  view.perksListParent = PartOf(node, "perksListParent");
  view.rectLeftIconSpecialItemCollected = image("rectLeftIconSpecialItemCollected");
  view.rectLeftIconSpecialItemNotCollected = image("rectLeftIconSpecialItemNotCollected");
  view.iconUpgrade = image("iconUpgrade");
  view.imageFill = image("fill");
  view.sliderLevel = PartOf(node, "sliderLevel").Get<Slider>();
  view.textLeftLevel = *PartOf(node, "textLeftLevel").FindInChildren<Text>();
  view.textRightLevel = text("textRightLevel");
  view.textProgressLevel = *PartOf(node, "sliderLevel").FindInChildren<Text>();
  view.textSkill = text("textSkill");
  view.textSpecialItemName = text("textSpecialItemName");
  node.Add<GachaCityCardsPopupUIController>(std::move(view));
}

void GachaCityCardsPopupUIController::OnStart() {
  view.popup->buttonClose->onClick.Connect(this, &GachaCityCardsPopupUIController::Hide);
  view.buttonEquip->onClick.Connect(this, &GachaCityCardsPopupUIController::Equip);
  view.buttonUpgrade->onClick.Connect(this, &GachaCityCardsPopupUIController::Upgrade);
  // The lambda picks the SetCards without arguments, which draws the stored level. The tiles need
  // it after an upgrade because their duplicate mark and grey look depend on whether the souvenir
  // is, or can be, at its top level.
  GachaCollectionsController::Instance()->OnSpecialItemUpgrade.Connect(this,
                                                                       [this] { SetCards(); });
  // Once is enough: this picture shows only while the souvenir has no entry, so its grey look does
  // not have to be revoked.
  view.rectLeftIconSpecialItemNotCollected->GetNode().Get<GrayscaleModifier>().Apply();
}

// Ignores the call while a set is already showing. The level is stored before anything is drawn,
// since UpdateTopPartUI and ClearNewCards read it from the field. The set must be in
// GachaConfigDictOfMode, as its title is taken from there without a check.
void GachaCityCardsPopupUIController::Show(int64_t setLevel) {
  if (isShowing) return;
  isShowing = true;
  level = setLevel;
  Button& close = *view.popup->buttonClose;
  // The close button pops in after the window and takes taps only once both animations are done,
  // so the popup cannot be closed by it halfway through opening.
  close.SetInteractable(false);
  close.GetNode().SetScale(0);
  view.popup->overlay->SetActive(true);
  ScaleIn(view.popup->window, PopInSeconds).OnComplete([this] {
    // HideButtonClose or Hide may have been called while the window was growing; the button then
    // stays off and at scale 0.
    if (isHideButtonClose || !isShowing) return;
    ScaleIn(view.popup->buttonClose, PopInSeconds).OnComplete([this] {
      // Hide has turned the button off if it came in the meantime, and this late completion must
      // not turn it on again.
      if (isShowing) view.popup->buttonClose->SetInteractable(true);
    });
  });
  view.popup->title->SetText(GachaConfigDictOfMode().at(level)->title);
  // Has to come before ClearNewCards, because SetCards reads isNew from the entries. The other way
  // round, no card would be handed to its tile as new.
  SetCards(level);
  UpdateTopPartUI();
  ClearNewCards();
}

// Clears the mark in the player's entries and leaves the tiles as SetCards drew them. Cards
// without an entry are skipped, and one Save after the loop covers the whole set.
void GachaCityCardsPopupUIController::ClearNewCards() const {
  GachaCollectionsController& album = *GachaCollectionsController::Instance();
  for (const CardCollectionSO& card : album.GetGachaConfig(level).cardCollectionSOList) {
    if (auto* entry = album.FindCollectedCard(card.id)) entry->isNew = false;
  }
  album.Save();
}

void GachaCityCardsPopupUIController::SetCards() { SetCards(level); }

// The loop ends with the shorter of the two lists, so a set with fewer cards than tiles leaves the
// remaining tiles untouched.
void GachaCityCardsPopupUIController::SetCards(int64_t setLevel) {
  const GachaCollectionsController& album = *GachaCollectionsController::Instance();
  const bool canBeMax = album.IsSpecialItemCanBeMaxLevel(setLevel);
  const bool isMax = album.IsSpecialItemMaxLevel(setLevel);
  const auto& cards = album.GetGachaConfig(setLevel).cardCollectionSOList;
  for (size_t index = 0; index < cards.size() && index < view.gachaCardUis.size(); ++index) {
    const CardCollectionSO& card = cards[index];
    GachaCardUI& tile = *view.gachaCardUis[index];
    const auto* entry = album.FindCollectedCard(card.id);
    // Having no entry differs from having one with a quantity of 0: the first empties the tile,
    // the second still draws the card, in grey unless canBeMax holds.
    if (!entry) {
      tile.SetEmpty();
      continue;
    }
    tile.SetCard({.data = &card, .isDuplicated = !entry->isNew});
    // A tap clears the mark on the tile alone. The entry's own flag is the business of
    // ClearNewCards.
    tile.RegisterOnClick({&tile, [&tile] { tile.SetIconNew(false); }});
    const bool isFull = album.IsCollectedCardCollectionMaxQuantity(card);
    // The number is the copies beyond the first: a quantity of 3 gives the mark with a 2, a
    // quantity of 1 normally gives none. A full card gets the mark as well, unless the souvenir is
    // at its top level, where only a quantity above 1 brings it.
    tile.SetIconDuplicate((isFull && !isMax) || entry->quantity > 1, entry->quantity - 1, isFull);
    tile.SetGrayscaleMaterial(entry->quantity <= 0 && !canBeMax);
  }
}

// Draws everything above the grid. Without an entry for the souvenir it ends early, after the grey
// picture; with one it goes on to the level, the progress and the buttons.
void GachaCityCardsPopupUIController::UpdateTopPartUI() {
  const GachaCollectionsController& album = *GachaCollectionsController::Instance();
  const SpecialItem& item = *album.GetSpecialItemInstance(level);
  view.textSpecialItemName->SetText(item.data.displayName);
  // The equipped souvenir is recognised as the same object, not by its id. The label is set here
  // as well as in UpdateEquipButton because the early return below skips that call.
  const bool isEquipped = GachaCollectionsController::EquippedSpecialItem().get() == &item;
  view.textSkill->SetText(isEquipped ? "Active Skill:" : "Skill:");
  SpawnPerkRows(*view.perksListParent, item, view.perksListParent->Size().x);

  const auto* entry = album.FindCollectedSpecialItem(item.data.id);
  view.rectLeftNotCollected->SetActive(!entry);
  view.rectLeftCollected->SetActive(entry != nullptr);
  view.rectBoardCompleteSet->SetActive(!entry);
  view.textRightLevel->SetActive(entry != nullptr);
  view.rectProgress->SetActive(entry != nullptr);
  view.buttonEquip->SetActive(entry != nullptr);
  // Off by default, so that a missing entry, the top level and a lack of points need no step of
  // their own. Only enough points turn it on.
  view.buttonUpgrade->SetActive(false);
  if (!entry) {
    view.rectLeftIconSpecialItemNotCollected->SetSprite(item.data.icon);
    return;
  }
  view.rectLeftIconSpecialItemCollected->SetSprite(item.data.icon);
  view.textLeftLevel->SetText(std::to_string(entry->level));
  view.textRightLevel->SetText("Level " + std::to_string(entry->level));

  // At the top level the bar is simply full, and no requirement for a next level is looked up.
  if (entry->level > SpecialItemSO::MAX_LEVEL - 1) {
    view.textProgressLevel->SetText("MAX");
    view.sliderLevel->SetValue(1);
    view.imageFill->SetColor(palette::Sky);
    view.iconUpgrade->SetActive(false);
    view.imageShineEffectUpgrade->Stop();
  } else {
    // The catalogue holds every requirement of a level-up above 0.
    const int required =
        album.UpgradeConfigs().at(static_cast<size_t>(entry->level)).requiredQuantity;
    view.textProgressLevel->SetText(std::to_string(entry->upgradeQuantity) + "/" +
                                    std::to_string(required));
    // Points may exceed the requirement, so the fill is capped: 3 of 4 gives 0.75, while 13 of 10
    // reads "13/10" and gives 1. The casts matter, as 3 / 4 in integers would be 0.
    view.sliderLevel->SetValue(
        std::min(1.0f, static_cast<float>(entry->upgradeQuantity) / static_cast<float>(required)));
    const bool hasPoints = entry->upgradeQuantity >= required;
    view.iconUpgrade->SetActive(true);
    view.iconUpgrade->SetColor(hasPoints ? palette::Green : palette::Sky);
    view.imageFill->SetColor(hasPoints ? palette::Green : palette::Sky);
    view.buttonUpgrade->SetActive(hasPoints);
    if (hasPoints) {
      view.imageShineEffectUpgrade->Play();
      // The button appears on points alone, while the badge asks CanUpgradeSpecialItem, so the
      // button can show without it.
      view.iconNotificationUpgrade->SetActive(album.CanUpgradeSpecialItem(level));
      view.textUpgradePrice->SetText(std::to_string(item.UpgradeConfiguration().price));
    } else {
      view.imageShineEffectUpgrade->Stop();
    }
  }
  UpdateEquipButton();
}

// Kept apart from UpdateTopPartUI so that Equip can redraw just what the choice of souvenir
// changes. It also turns the button on again after Hide switched it off, unless this souvenir is
// the equipped one.
void GachaCityCardsPopupUIController::UpdateEquipButton() {
  const SpecialItem& item = *GachaCollectionsController::Instance()->GetSpecialItemInstance(level);
  const bool isEquipped = GachaCollectionsController::EquippedSpecialItem().get() == &item;
  view.textSkill->SetText(isEquipped ? "Active Skill:" : "Skill:");
  view.buttonEquip->SetInteractable(!isEquipped);
  view.textButtonEquip->SetText(isEquipped ? "EQUIPPED" : "EQUIP");
  view.textButtonEquip->SetOutlineColor(isEquipped ? GachaUIConfiguration::LockedCityOutlineColor
                                                   : GachaUIConfiguration::DarkGreenOutlineColor);
  if (isEquipped) {
    view.imageShineEffectEquip->Stop();
  } else {
    view.imageShineEffectEquip->Play();
  }
}

void GachaCityCardsPopupUIController::Equip() {
  if (!isShowing) return;
  GachaCollectionsController& album = *GachaCollectionsController::Instance();
  album.EquipSpecialItem(album.GetSpecialItemInstance(level));
  UpdateEquipButton();
  OnEquip.Raise();
}

// Money equal to the price is enough. With less, the popup closes and its completion leads to the
// shop.
void GachaCityCardsPopupUIController::Upgrade() {
  if (!isShowing) return;
  GachaCollectionsController& album = *GachaCollectionsController::Instance();
  const std::shared_ptr<SpecialItem>& item = album.GetSpecialItemInstance(level);
  if (UserData::Money() >= item->UpgradeConfiguration().price) {
    // The level before and after tells whether the upgrade took place. If it is unchanged, the
    // upgrade popup stays away and OnUpgraded is not raised.
    const int before = item->Level();
    album.UpgradeSpecialItem(level);
    UpdateTopPartUI();
    if (item->Level() == before) return;
    GachaUpgradePopupUIController::Instance()->Show(item);
    OnUpgraded.Raise();
    return;
  }
  // Set before Hide, whose completion reads it.
  isLeavingForMoney = true;
  Hide();
}

// isShowing drops at once, which shuts out further taps, while the overlay stays until the window
// has shrunk.
void GachaCityCardsPopupUIController::Hide() {
  if (!isShowing) return;
  isShowing = false;
  view.popup->buttonClose->SetInteractable(false);
  view.buttonEquip->SetInteractable(false);
  view.buttonUpgrade->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, PopInSeconds).OnComplete([this] {
    view.popup->overlay->SetActive(false);
    view.imageShineEffectEquip->Stop();
    view.imageShineEffectUpgrade->Stop();
    // Show does not turn this button on, so it is made ready here for the next opening.
    view.buttonUpgrade->SetInteractable(true);
    OnHide.Raise(level);
    for (const Ref<GachaCardUI>& tile : view.gachaCardUis) tile->SetIconNew(false);
    // The exchange clears the flag while reading it; otherwise the next ordinary closing would
    // lead to the shop too.
    if (std::exchange(isLeavingForMoney, false)) GoToMoneyPacks();
  });
}

void GachaCityCardsPopupUIController::GoToMoneyPacks() {
  UITooltip::Instance()->Show("You don't have enough money!");
  const auto menu = MainMenuUIController::Instance();
  menu->SelectShop();
  menu->ScrollToShopMoneypacksSection();
}

// Lifts the whole left side, so it works for both states of the souvenir. As with the pairs below,
// the part stays raised until the matching Reset lowers it.
void GachaCityCardsPopupUIController::SetSouvenirSortOrder(int order) const {
  Canvas::Lift(*view.rectLeftSide, order);
}
void GachaCityCardsPopupUIController::ResetSouvenirSortOrder() const {
  Canvas::Lower(*view.rectLeftSide);
}
void GachaCityCardsPopupUIController::SetSouvenirInfoSortOrder(int order) const {
  Canvas::Lift(*view.rectRightSide, order);
}
void GachaCityCardsPopupUIController::ResetSouvenirInfoSortOrder() const {
  Canvas::Lower(*view.rectRightSide);
}
void GachaCityCardsPopupUIController::SetRibbonSortOrder(int order) const {
  Canvas::Lift(*view.popup->ribbon, order);
}
void GachaCityCardsPopupUIController::ResetRibbonSortOrder() const {
  Canvas::Lower(*view.popup->ribbon);
}
void GachaCityCardsPopupUIController::SetButtonEquipSortOrder(int order) const {
  Canvas::Lift(view.buttonEquip->GetNode(), order);
}
void GachaCityCardsPopupUIController::ResetButtonEquipSortOrder() const {
  Canvas::Lower(view.buttonEquip->GetNode());
}

// The flag outlasts a closing, so a later Show keeps its animation from bringing the button back
// until ShowButtonClose clears it.
void GachaCityCardsPopupUIController::HideButtonClose() {
  isHideButtonClose = true;
  view.popup->buttonClose->SetInteractable(false);
  view.popup->buttonClose->SetActive(false);
}

// Sets the scale directly, because a Show that ran while the button was hidden has left it at 0.
void GachaCityCardsPopupUIController::ShowButtonClose() {
  isHideButtonClose = false;
  view.popup->buttonClose->SetActive(true);
  view.popup->buttonClose->GetNode().SetScale(1);
  view.popup->buttonClose->SetInteractable(true);
}

}  // namespace peel
