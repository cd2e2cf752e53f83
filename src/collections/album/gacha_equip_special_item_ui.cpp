/*
 * Runs one tile of the equip popup, which shows by its colours whether its souvenir is locked,
 * plain or chosen. SetupSpecialItem fills the tile and picks the look; Select, reached by a tap or
 * from the popup, announces the choice through the popup's OnSelectSpecialItem, which the slots
 * answer with Unselect. Being chosen is held only as the gold tone, so a later set-up paints over
 * it. GachaEquipSlot assembles the tile and attaches the component.
 */
#include "collections/album/gacha_equip_special_item_ui.h"

#include "collections/album/gacha_equip_special_item_popup_ui_controller.h"
#include "collections/gacha_collections_controller.h"
#include "core/effects/grayscale_modifier.h"
#include "core/kit/kit.h"

namespace peel {

using namespace ui;

namespace {

// The background and the outline of the name: chosen, plain, and not yet assembled.
constexpr Tone Selected = tone::Gold;
constexpr Tone Default = tone::White;
constexpr Tone Unknown = tone::Grey;

}  // namespace

void GachaEquipSpecialItemUI::OnWake() {
  // This can only hide the badge, so it does not bring back one that SetupSpecialItem has turned
  // off.
  if (isNone || isLocked) view.iconNew->SetActive(false);
  view.button->onClick.Connect(this, &GachaEquipSpecialItemUI::Select);
}

void GachaEquipSpecialItemUI::SetupSpecialItem(const SpecialItemSO& data, bool locked) {
  const GachaCollectionsController& album = *GachaCollectionsController::Instance();
  isLocked = locked;
  view.iconSpecialItem->SetSprite(data.icon);
  view.textSpecialItemName->SetText(data.displayName);
  // The shared instance is found by the souvenir's type, the collected entry by its id. The album
  // must hold an instance for the type even while the souvenir is locked.
  specialItem = album.SpecialItemInstances().at(data.type);
  const auto* entry = album.FindCollectedSpecialItem(data.id);
  view.iconNew->SetActive(!isNone && entry && entry->isNew);
  isLocked ? SetToLocked() : SetToDefault();
}

void GachaEquipSpecialItemUI::SetToLocked() {
  view.greySpecialItem->Apply();
  view.iconPlaceholder->SetTone(Unknown);
  view.iconNew->SetActive(false);
}

void GachaEquipSpecialItemUI::SetToDefault() {
  view.greySpecialItem->Revoke();
  view.iconPlaceholder->SetTone(Default);
}

void GachaEquipSpecialItemUI::SetSortingOrder(int sortingOrder) {
  Canvas::Lift(GetNode(), sortingOrder);
}

void GachaEquipSpecialItemUI::ResetSortingOrder() { Canvas::Lower(GetNode()); }

// A locked slot can be chosen too: it turns gold while its picture stays grey, as only the tone
// changes. The cleared isNew is saved at once, so the badge does not return with the next
// SetupSpecialItem. The popup controller must exist by now, since the choice is raised on its
// signal.
void GachaEquipSpecialItemUI::Select() {
  view.iconPlaceholder->SetTone(Selected);
  GachaCollectionsController& album = *GachaCollectionsController::Instance();
  if (specialItem) {
    if (auto* entry = album.FindCollectedSpecialItem(specialItem->data.id)) {
      entry->isNew = false;
      album.Save();
    }
  }
  view.iconNew->SetActive(false);
  GachaEquipSpecialItemPopupUIController::Instance()->OnSelectSpecialItem.Raise(this);
  OnSelected.Raise();
}

// The signal also reaches the slot that raised it, which must keep its gold. The others go back to
// grey or white by isLocked; SetToDefault leaves the badge alone, so a new souvenir keeps it until
// it is chosen itself.
void GachaEquipSpecialItemUI::Unselect(const GachaEquipSpecialItemUI* selected) {
  if (selected == this) return;
  isLocked ? SetToLocked() : SetToDefault();
}

Element GachaEquipSlot(std::string name, bool isNone) {
  // The cross and the picture share one name, and both have to offer an Image and a
  // GrayscaleModifier, because the lookups below make no difference between the two kinds of slot.
  const Element picture = isNone ? Symbol("close", 150, palette::SoftInk).Name("iconSpecialItem")
                                 : Picture(nullptr, Vec2(180)).Name("iconSpecialItem");
  const Element body = Column{picture.Add<GrayscaleModifier>(),
                              Line(isNone ? "None" : "", style::Caption.Sized(46).On(tone::Ink))
                                  .Name("textSpecialItemName")
                                  .Size(250, 70)}
                           .Gap(space::Tiny);
  const Element slot = Stack{Stack(ChunkLayers(radius::Medium, Finish::Matt)).Fill(), body,
                             Badge("NEW").Name("iconNew").Hidden()}
                           .Name("placeholder")
                           .Do(PaintChunk(tone::White));
  // This step runs when the element is built, after the function has returned, hence isNone is
  // captured by value. The named parts exist by then and can be looked up.
  return Tappable(std::move(name), slot.Fill()).Size(GachaEquipSlotSize).Do([isNone](Node& node) {
    node.Add<GachaEquipSpecialItemUI>(
        GachaEquipSpecialItemUI::View{
            .button = node.Get<Button>(),
            .iconNew = PartOf(node, "iconNew"),
            .iconPlaceholder = PartOf(node, "placeholder").Get<Chunk>(),
            .iconSpecialItem = PartOf(node, "iconSpecialItem").Get<Image>(),
            .greySpecialItem = PartOf(node, "iconSpecialItem").Get<GrayscaleModifier>(),
            .textSpecialItemName = PartOf(node, "textSpecialItemName").Get<Text>()},
        isNone);
  });
}

}  // namespace peel
