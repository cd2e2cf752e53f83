/*
 * Builds the popup for choosing a souvenir, makes a slot for each card set, and turns the choice
 * into an equip, an unequip or a trip to the shop. A chosen slot raises OnSelectSpecialItem; from
 * that one signal OnSelect updates the action button and the banner, and the other slots drop
 * their chosen look. What is equipped is not stored here but read from GachaCollectionsController
 * whenever the button is set for a slot. isShowing changes before either animation starts, so the
 * callbacks of the opening one can tell whether the popup has been closed meanwhile.
 */
#include "collections/album/gacha_equip_special_item_popup_ui_controller.h"

#include "collections/album/collection_info_overlays.h"
#include "collections/album/gacha_banner_special_item_ui.h"
#include "collections/album/gacha_equip_special_item_ui.h"
#include "collections/gacha_collections_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"

namespace peel {

using namespace ui;
using TweenShortcuts::ScaleIn;

namespace {

constexpr float BannerWidth = PopupWidth - 2 * space::Medium;

}  // namespace

void GachaEquipSpecialItemPopupUIController::AddTo(Node& parent) {
  View view;
  // The grid starts with just the slot of none; the souvenir slots join it in Initialize, through
  // view.content.
  const Element slots =
      Grid(3, GachaEquipSlotSize, {GachaEquipSlot("equipNoneSpecialItemUI", true)})
          .Name("content")
          .Gap(space::Small)
          .Into(view.content);
  // The equip button fills three refs, each Into taking the part that fits its ref: the button,
  // its shine and its label.
  const Element buttons = Row{SymbolButton("buttonInfo", "info", tone::Gold).Into(view.buttonInfo),
                              ColorButton("buttonEquip", "Equip", tone::Green)
                                  .Size(ButtonSize::Medium)
                                  .Add<ImageShineEffect>()
                                  .Into(view.buttonEquip)
                                  .Into(view.imageShineEffectEquip)
                                  .Into(view.textEquip)}
                              .Gap(space::Medium);
  view.popup = Popup(
      parent, "GachaEquipSpecialItemPopup",
      {.title = "Souvenirs", .tone = tone::Plum, .closeButton = true, .sortingOrder = SortingOrder},
      Column{SouvenirBanner(BannerWidth).Into(view.bannerSpecialItemUI), slots, buttons}.Gap(
          space::Medium));
  // The lookups by name need the tree that Popup has just built, and view may be moved into the
  // component only after the last of them.
  Node& node = view.popup->GetNode();
  view.equipNoneSpecialItemUI =
      PartOf(node, "equipNoneSpecialItemUI").Get<GachaEquipSpecialItemUI>();
  view.buttonEquipFace = PartOf(node, "buttonEquip").FindInChildren<Chunk>();
  node.Add<GachaEquipSpecialItemPopupUIController>(std::move(view));
}

void GachaEquipSpecialItemPopupUIController::OnStart() {
  view.popup->buttonClose->onClick.Connect(this, &GachaEquipSpecialItemPopupUIController::Hide);
  view.buttonEquip->onClick.Connect(this,
                                    &GachaEquipSpecialItemPopupUIController::OnClickEquipButton);
  view.buttonInfo->onClick.Connect(this,
                                   &GachaEquipSpecialItemPopupUIController::OnButtonInfoClicked);
  OnSelectSpecialItem.Connect(this, &GachaEquipSpecialItemPopupUIController::OnSelect);
  view.bannerSpecialItemUI->ButtonGetPack()->onClick.Connect(
      this, &GachaEquipSpecialItemPopupUIController::Hide);
  // Here the banner shows what is chosen below it, so its own way to the choice is hidden.
  PartOf(view.bannerSpecialItemUI->GetNode(), "buttonIconPlus").SetActive(false);
  Initialize();
}

// Makes one slot per set in the order of GachaConfigDict, so the first set gives specialItem_0 and
// is what GetSpecialItemByIndex(0) returns. A souvenir without a collected entry starts locked.
// This is meant to run once, from OnStart: a second run would append the same slots again.
void GachaEquipSpecialItemPopupUIController::Initialize() {
  const GachaCollectionsController& album = *GachaCollectionsController::Instance();
  int index = 0;
  for (const auto& [city, set] : album.GachaConfigDict()) {
    const SpecialItemSO& item = set->specialItemSO;
    Node& slot =
        GachaEquipSlot("specialItem_" + std::to_string(index++), false).Build(*view.content);
    auto& ui = slot.Get<GachaEquipSpecialItemUI>();
    ui.SetupSpecialItem(item, !album.FindCollectedSpecialItem(item.id));
    specialItemUIs.emplace_back(ui);
  }
  view.equipNoneSpecialItemUI->GetNode().SetAsFirstSibling();
  // The search takes in the slot of none, which is not in specialItemUIs, so that it too gives up
  // its chosen look when a souvenir is picked. Inactive slots are included, as one missed here
  // would not hear of another choice.
  for (const Ref<GachaEquipSpecialItemUI>& slot :
       GetNode().FindAllInChildren<GachaEquipSpecialItemUI>(Search::IncludeInactive)) {
    OnSelectSpecialItem.Connect(
        slot.Get(), [slot](GachaEquipSpecialItemUI* selected) { slot->Unselect(selected); });
  }
}

// Souvenirs may have been assembled since the last showing, so lock, badge and look are worked out
// afresh. The slot of none stays out of the loop because it has no SpecialItem to read. Setting a
// slot up also removes its chosen look, so Show has to select again afterwards.
void GachaEquipSpecialItemPopupUIController::UpdateSpecialItemUIs() {
  const GachaCollectionsController& album = *GachaCollectionsController::Instance();
  for (const Ref<GachaEquipSpecialItemUI>& slot : specialItemUIs) {
    const SpecialItemSO& item = slot->SpecialItem()->data;
    slot->SetupSpecialItem(item, !album.FindCollectedSpecialItem(item.id));
  }
}

// Counts souvenirs only: the slot of none stands first in the grid but has no index here.
GachaEquipSpecialItemUI* GachaEquipSpecialItemPopupUIController::GetSpecialItemByIndex(
    size_t index) const {
  return index < specialItemUIs.size() ? specialItemUIs[index].Get() : nullptr;
}

Node& GachaEquipSpecialItemPopupUIController::ButtonEquipTransform() const {
  return view.buttonEquip->GetNode();
}

void GachaEquipSpecialItemPopupUIController::SetEquipButtonSortingOrder(int sortingOrder) const {
  Canvas::Lift(view.buttonEquip->GetNode(), sortingOrder);
}

void GachaEquipSpecialItemPopupUIController::ResetEquipButtonSortingOrder() const {
  Canvas::Lower(view.buttonEquip->GetNode());
}

void GachaEquipSpecialItemPopupUIController::Show() {
  if (isShowing) return;
  isShowing = true;
  UpdateSpecialItemUIs();
  view.popup->overlay->SetActive(true);
  // The close button stays shrunk and dead until the window has grown, then grows in turn and
  // takes presses only once that is done.
  Button& close = *view.popup->buttonClose;
  close.SetInteractable(false);
  close.GetNode().SetScale(0);
  view.imageShineEffectEquip->Play();
  StartRoutine(SelectRoutine());
  // Hide can come while either animation runs, for instance from the equip button on a locked
  // souvenir. Without the isShowing checks the close button could come back to life on a closing
  // popup.
  ScaleIn(view.popup->window, PopInSeconds).OnComplete([this] {
    if (!isShowing) return;
    ScaleIn(view.popup->buttonClose, PopInSeconds).OnComplete([this] {
      if (isShowing) view.popup->buttonClose->SetInteractable(true);
    });
  });
}

// Puts the choice back on what is equipped, one frame after the overlay is switched on. It goes
// through Select, as a tap does, so button and banner follow: with a souvenir equipped, its slot
// turns gold and the button ends up grey, reading "Equipped", with the shine that Show started
// stopped again. If the equipped id matches no slot, nothing is selected.
Routine GachaEquipSpecialItemPopupUIController::SelectRoutine() {
  co_await NextFrame();
  const auto equipped = GachaCollectionsController::EquippedSpecialItem();
  if (!equipped) {
    view.equipNoneSpecialItemUI->Select();
    co_return;
  }
  for (const Ref<GachaEquipSpecialItemUI>& slot : specialItemUIs) {
    if (slot->SpecialItem()->data.id == equipped->data.id) {
      slot->Select();
      co_return;
    }
  }
}

// isShowing falls at once, so presses on the equip button do nothing while the window shrinks; the
// overlay and the shine last until it is gone.
void GachaEquipSpecialItemPopupUIController::Hide() {
  if (!isShowing) return;
  isShowing = false;
  view.popup->buttonClose->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, PopInSeconds).OnComplete([this] {
    view.popup->overlay->SetActive(false);
    view.imageShineEffectEquip->Stop();
  });
}

// The slot must not be null. For the slot of none the banner is handed a null souvenir.
void GachaEquipSpecialItemPopupUIController::OnSelect(GachaEquipSpecialItemUI* slot) {
  selectedSpecialItemUI = slot;
  SetEquipButton(*slot);
  view.bannerSpecialItemUI->Set(slot->SpecialItem());
}

void GachaEquipSpecialItemPopupUIController::SetEquipButton(const GachaEquipSpecialItemUI& slot) {
  const auto equipped = GachaCollectionsController::EquippedSpecialItem();
  // True if a press would change something. With souvenir A equipped, choosing A gives false,
  // while B or the slot of none gives true; with nothing equipped, the slot of none gives false
  // and a souvenir true. IsNone is tested before the ids are compared, since that slot has no
  // SpecialItem to read.
  const bool isPossible = equipped
                              ? (slot.IsNone() || equipped->data.id != slot.SpecialItem()->data.id)
                              : !slot.IsNone();
  // A locked souvenir overrides that result: the button stays live because it leads to the shop.
  if (slot.IsLocked()) {
    view.buttonEquipFace->SetTone(tone::Orange);
    view.textEquip->SetText("Get");
    view.buttonEquip->SetInteractable(true);
    view.imageShineEffectEquip->Play();
    return;
  }
  SetEquipButton(isPossible);
}

// Inactive means that the choice is already in force, so the slot of none also reads "Equipped"
// when no souvenir is carried.
void GachaEquipSpecialItemPopupUIController::SetEquipButton(bool isActive) {
  view.buttonEquipFace->SetTone(isActive ? tone::Green : tone::Grey);
  view.textEquip->SetText(isActive ? "Equip" : "Equipped");
  view.buttonEquip->SetInteractable(isActive);
  if (isActive) {
    view.imageShineEffectEquip->Play();
  } else {
    view.imageShineEffectEquip->Stop();
  }
}

void GachaEquipSpecialItemPopupUIController::OnClickEquipButton() {
  if (!isShowing || !selectedSpecialItemUI) return;
  GachaEquipSpecialItemUI& slot = *selectedSpecialItemUI;
  GachaCollectionsController& album = *GachaCollectionsController::Instance();
  // Equipping or unequipping has to come before SetEquipButton, which asks the album what is
  // equipped; the other way round, the button would still offer the choice just made.
  // OnSpecialItemEquipped is raised for a souvenir only, not for unequipping.
  if (slot.IsNone()) {
    album.UnequipSpecialItem();
    SetEquipButton(slot);
  } else if (slot.IsLocked()) {
    Hide();
    GachaBannerSpecialItemUI::GoToShop();
  } else {
    album.EquipSpecialItem(slot.SpecialItem());
    SetEquipButton(slot);
    view.bannerSpecialItemUI->Set(slot.SpecialItem());
    OnSpecialItemEquipped.Raise();
  }
}

void GachaEquipSpecialItemPopupUIController::OnButtonInfoClicked() {
  GachaCollectionTutorialPopupInfoUIController::Instance()->Show();
}

}  // namespace peel
