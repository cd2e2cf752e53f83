/*
 * Draws one tile of the album and sends a tap on it to the popup that fits. GachaCityTile builds
 * the parts and attaches the component, with pictures and title still blank until Set or
 * SetAsComingSoon fills them. Set takes the set's theme, title and progress from its caller and
 * asks GachaCollectionsController about the souvenir and new cards. The lock icon doubles as the
 * tile's state: Set shows or hides it, and OnClick reads it back through IsLocked.
 */
#include "collections/album/gacha_city_ui.h"

#include "collections/album/album_parts.h"
#include "collections/album/collection_info_overlays.h"
#include "collections/album/gacha_city_cards_popup_ui_controller.h"
#include "collections/album/gacha_convert_special_item_popup_ui_controller.h"
#include "collections/gacha_collections_controller.h"
#include "core/effects/grayscale_modifier.h"
#include "core/kit/kit.h"

namespace peel {

using namespace ui;

void GachaCityUI::OnStart() { view.buttonCity->onClick.Connect(this, &GachaCityUI::OnClick); }

void GachaCityUI::Set(const CityTheme& cityTheme, int64_t setLevel, const std::string& title,
                      bool isUnlocked, int progress) {
  const GachaCollectionsController& album = *GachaCollectionsController::Instance();
  level = setLevel;
  view.iconCity->SetSprite(cityTheme.cityIcon);
  // The cast comes before the division, so 4 of 9 cards fill the bar to about 0.44 instead of
  // being cut to 0.
  view.sliderProgress->SetValue(static_cast<float>(progress) / GachaConfigSO::CardCount);
  if (isUnlocked) {
    view.textCityTitle->SetText(title);
    // Once the souvenir is at its top level, the count of cards gives way to "Max".
    view.textProgress->SetText(album.GetSpecialItemInstance(level)->Level() >=
                                       SpecialItemSO::MAX_LEVEL
                                   ? "Max"
                                   : std::to_string(progress) + "/9");
    // A tile can be set again after its set opens, so the grey look of the locked state has to be
    // undone.
    view.greyCity->Revoke();
    view.iconSpecialItem->SetActive(true);
    view.iconSpecialItem->SetSprite(cityTheme.iconSpecialItem);
    // The two marks exclude each other: something to do, a full set or a possible upgrade, takes
    // precedence over new cards.
    const bool canAct = album.IsAllCardsCollected(level) || album.CanUpgradeSpecialItem(level);
    view.iconNotification->SetActive(canAct);
    view.iconNew->SetActive(!canAct && album.HasCollectedNewCard(level));
    view.iconBoard->SetTone(cityTheme.tone);
  } else {
    view.textCityTitle->SetText("Locked");
    view.textProgress->SetText("0/9");
    view.iconBoard->SetTone(GachaUIConfiguration::LockedCity);
    view.greyCity->Apply();
    view.iconNotification->SetActive(false);
    view.iconNew->SetActive(false);
    // What a set assembles into is kept a surprise while it is locked.
    view.iconSpecialItem->SetActive(false);
  }
  // A locked tile takes taps as well, since OnClick answers them with the popup about locked sets.
  // This also undoes SetAsComingSoon.
  view.buttonCity->SetInteractable(true);
  view.iconLock->SetActive(!isUnlocked);
}

// For a tile that stands for no set, so level is left alone. The button is off, which keeps
// OnClick from running with it. With the lock hidden, IsLocked is false here, and Interactable is
// what tells such a tile from an open one.
void GachaCityUI::SetAsComingSoon() {
  view.iconCity->SetSprite(IconSprite("construction"));
  view.textCityTitle->SetText("Coming Soon");
  view.textProgress->SetText("0/9");
  view.sliderProgress->SetValue(0);
  view.iconLock->SetActive(false);
  view.iconNew->SetActive(false);
  view.iconNotification->SetActive(false);
  view.iconSpecialItem->SetActive(false);
  view.iconBoard->SetTone(GachaUIConfiguration::LockedCity);
  view.buttonCity->SetInteractable(false);
}

bool GachaCityUI::IsLocked() const { return view.iconLock->IsActive(); }

bool GachaCityUI::Interactable() const { return view.buttonCity->IsInteractable(); }

void GachaCityUI::SetInteractable(bool interactable) {
  view.buttonCity->SetInteractable(interactable);
}

void GachaCityUI::SetSortOrder(int sortingOrder) { Canvas::Lift(GetNode(), sortingOrder); }

void GachaCityUI::ResetSortingOrder() { Canvas::Lower(GetNode()); }

// A full set goes to the assembly popup even if the souvenir could also be upgraded; the cards
// popup is for an open set that still lacks cards. onClick comes last, so its listeners run after
// the popup's Show.
void GachaCityUI::OnClick() {
  const GachaCollectionsController& album = *GachaCollectionsController::Instance();
  if (IsLocked()) {
    GachaCollectionCityLockedPopupInfoUIController::Instance()->Show();
  } else if (album.IsAllCardsCollected(level)) {
    GachaConvertSpecialItemPopupUIController::Instance()->Show(level);
  } else {
    GachaCityCardsPopupUIController::Instance()->Show(level);
  }
  onClick.Raise();
}

Element GachaCityTile(std::string name) {
  const Element city = Stack{
      Shape(palette::White.WithAlpha(0.85f), radius::Pill).Size(Vec2(230)),
      Picture(nullptr, Vec2(170)).Name("iconCity").Add<GrayscaleModifier>(),
      Picture(nullptr, Vec2(120)).Name("iconSpecialItem").CenteredAt(anchor::BottomRight, {10, 10}),
      Icon("locked", 110).Name("iconLock").Hidden(),
  };
  const Element body =
      Column{city,
             Line("", style::Heading.Sized(58).On(tone::Sky)).Name("textCityTitle").Size(330, 80),
             ProgressBar("sliderProgress", 0, tone::Green).Size(300, 64)}
          .Gap(space::Tiny)
          .Padding({space::Small, space::Medium, space::Small, space::Medium});
  const Element tile =
      Stack{Stack(ChunkLayers(radius::Large, Finish::Matt)).Fill(), body,
            Badge("NEW").Name("iconNew").CenteredAt(anchor::TopLeft, {46, -10}).Rotate(10).Hidden(),
            Badge("!").Name("iconNotification").Hidden()}
          .Name("board")
          .Do(PaintChunk(tone::Sky));
  // Parts are searched below this tile's own node, so the tiles can share part names and differ
  // just in the outer one.
  return Tappable(std::move(name), tile.Fill()).Size(GachaCityUISize).Do([](Node& node) {
    node.Add<GachaCityUI>(GachaCityUI::View{
        .buttonCity = node.Get<Button>(),
        .iconBoard = PartOf(node, "board").Get<Chunk>(),
        .iconCity = PartOf(node, "iconCity").Get<Image>(),
        .iconSpecialItem = PartOf(node, "iconSpecialItem").Get<Image>(),
        .greyCity = PartOf(node, "iconCity").Get<GrayscaleModifier>(),
        .iconLock = PartOf(node, "iconLock"),
        .iconNew = PartOf(node, "iconNew"),
        .iconNotification = PartOf(node, "iconNotification"),
        .sliderProgress = PartOf(node, "sliderProgress").Get<Slider>(),
        .textCityTitle = PartOf(node, "textCityTitle").Get<Text>(),
        .textProgress = *PartOf(node, "sliderProgress").FindInChildren<Text>(),
    });
  });
}

}  // namespace peel
