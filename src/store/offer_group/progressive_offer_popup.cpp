/*
 * Shows an offer's steps as a column of cells and keeps them current while the popup is open.
 * ShowPopup stores the offer, refills the column and activates the node; OnEnable then listens for
 * purchase answers, and an answer for this offer makes the cells read their status again.
 * HidePopup starts the frame's hide and a routine that deactivates the node afterwards. That leads
 * to OnDisable, where the listening ends and an unfinished ladder is reported as abandoned.
 */
#include "store/offer_group/progressive_offer_popup.h"

#include <algorithm>

#include "core/kit/kit.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"
#include "menus/layout/close_button.h"
#include "platform/live_ops.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/time_utils.h"
#include "store/offer_group/offer_pictures.h"
#include "store/offer_group/progressive_offer_item_ui.h"
#include "store/offer_group/progressive_offer_rules.h"

namespace peel {

using namespace ui;

namespace {

/// Above the menu's pages and the level's interface, below the reward popup that a step opens.
constexpr int SortingOrder = 900;
constexpr float HeadlineSize = 150;
constexpr float DecorationSize = 320;

}  // namespace

ProgressiveOfferPopup& ProgressiveOfferPopup::AddTo(Node& parent) {
  View view;
  const Element header = Stack{Rays(DecorationSize).Name("decorations").Into(view.decorations),
                               Picture(IconSprite("wrapped-gift"), Vec2(HeadlineSize))
                                   .Name("headlineImage")
                                   .Into(view.headlineImage)}
                             .Size(Vec2(HeadlineSize));
  const Element timer =
      Pill({Icon("alarm-clock", IconSize::Small),
            Line("", style::Body.On(tone::Plum)).Name("durationText").Into(view.durationText)})
          .Name("durationBackground")
          .Into(view.durationBackground);
  view.popup = Popup(
      parent, "ProgressiveOfferPopup",
      {.title = "Offer", .tone = tone::Plum, .closeButton = true, .sortingOrder = SortingOrder},
      Column{header, timer, Body("").Name("descriptionText").Into(view.descriptionText),
             Column{}.Gap(space::Small).Name("itemsContainer").Into(view.itemsContainer).Stretch()}
          .Gap(space::Small));
  // The headline reuses the frame's own title, so the "Offer" given above lasts only until Fill
  // sets the group's text.
  view.headlineText = view.popup->title;
  Node& node = view.popup->GetNode();
  // Inactive before the popup is added: it counts as opened only once it shows.
  node.SetActive(false);
  return node.Add<ProgressiveOfferPopup>(view);
}

const Ref<Button>& ProgressiveOfferPopup::ButtonClose() const { return view.popup->buttonClose; }

void ProgressiveOfferPopup::OnEnable() {
  if (const auto manager = BalancyManager::Instance()) {
    manager->PurchaseService().OnOfferGroupPurchased.Connect(
        this, &ProgressiveOfferPopup::OnOfferGroupPurchased);
  }
  isPopupEnabled = true;
}

void ProgressiveOfferPopup::OnDisable() {
  const auto manager = BalancyManager::Instance();
  if (manager) manager->PurchaseService().OnOfferGroupPurchased.Disconnect(this);
  // Closing a ladder that is not done gives it up.
  if (std::exchange(isPopupEnabled, false) && manager && !LiveOpsMissions::TLOMissionCompleted()) {
    manager->TrackTLOMissionAbandoned();
  }
}

void ProgressiveOfferPopup::Update() {
  if (!currentOfferGroupInfo) return;
  view.durationText->SetText(TimeUtils::CustomFormatTime(
      LiveOps::Get().SecondsLeftBeforeDeactivation(*currentOfferGroupInfo)));
}

void ProgressiveOfferPopup::ShowPopup(const OfferGroupInfo& offer) {
  const ProgressiveOfferUI* ui = offer.group ? offer.group->AsProgressiveOffer() : nullptr;
  // An offer of another kind is turned away before any state changes, so a popup that is already
  // open stays as it was.
  if (!ui) return;
  isPopupShowing = true;
  // A hide may still be waiting to deactivate the node; left running, it would switch off the
  // popup that is being reopened.
  hiding.Stop();
  // Must be set before Fill, which hands the stored offer to each cell.
  currentOfferGroupInfo = offer;
  Fill(*offer.group, *ui);
  GetNode().SetActive(true);
  // Writes the time left at once, without waiting for the next frame.
  Update();
  if (const auto manager = BalancyManager::Instance()) manager->TrackTLOMissionStart();
  WithdrawCloseButton(*view.popup);
  view.decorations->SetActive(true);
  view.popup->Show({this, [this] { ScaleInCloseButton(*view.popup); }});
}

void ProgressiveOfferPopup::Fill(const GameOfferGroup& group, const ProgressiveOfferUI& ui) {
  RequestPicture(*this, ui.popUpHeader, view.headlineImage);
  RequestPicture(*this, ui.popUpDurationBackground, view.durationBackground);
  view.headlineText->SetText(ui.headline);
  view.descriptionText->SetText(ui.description);
  view.itemsContainer->DestroyChildren();
  items.clear();
  // A group of seven items gets five cells, a group of three gets three.
  const int shown =
      std::min<int>(static_cast<int>(group.storeItems.size()), ProgressiveOfferItemCount);
  for (int i = 0; i < shown; ++i) {
    const StoreItem& item = group.storeItems[static_cast<size_t>(i)];
    if (item.kind != StoreItemKind::ProgressiveOffer) {
      // An item of another kind leaves its place empty.
      Element("emptyStep").Height(0).Build(*view.itemsContainer);
      continue;
    }
    ProgressiveOfferItemUI& cell = ProgressiveOfferItemUI::AddTo(*view.itemsContainer);
    // The place follows the group's list, so a skipped item still uses up its number: with another
    // kind at index 1, the item at index 2 is step 3.
    cell.Init(item, *currentOfferGroupInfo, i + 1);
    items.emplace_back(cell);
  }
}

void ProgressiveOfferPopup::OnOfferGroupPurchased(bool /*success*/, const OfferGroupInfo& offer) {
  // A failed purchase gives its button back too.
  if (currentOfferGroupInfo != offer) return;
  // All the cells are refreshed, not just the bought one, because a purchase can open the step
  // after it.
  for (const Ref<ProgressiveOfferItemUI>& cell : items) {
    if (cell) cell->UpdateStatus();
  }
}

void ProgressiveOfferPopup::HidePopup() {
  if (!isPopupShowing) return;
  view.popup->buttonClose->SetInteractable(false);
  view.popup->Hide();
  RestartRoutine(hiding, HideRoutine());
}

Routine ProgressiveOfferPopup::HideRoutine() {
  co_await WaitRealSeconds(PopInSeconds);
  // Until this point the popup still counts as showing, which covers the closing animation. The
  // flag falls before the node goes inactive, so whatever runs on the disable already sees the
  // popup as closed.
  isPopupShowing = false;
  GetNode().SetActive(false);
}

}  // namespace peel
