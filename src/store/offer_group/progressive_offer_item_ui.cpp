/*
 * Builds one step's cell and keeps its price, button and prizes in line with what the live-ops
 * service says about the purchase. Init stores the item, the offer and the step first, since the
 * later methods read them, then asks for the pictures, makes the prize cells and settles the
 * status. From there Disable gives a bought step its collected look, while HandleButtonStatus
 * shows the others as locked or open. Update repeats the price lookup until there is a price, and
 * a tap hands the purchase to the purchase service.
 */
#include "store/offer_group/progressive_offer_item_ui.h"

#include <exception>

#include "collections/collection_event_popup_ui_helper.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "economy/reward_so.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "platform/live_ops.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_purchase_service.h"
#include "store/membership/membership_controller.h"
#include "store/offer_group/offer_pictures.h"
#include "store/offer_group/progressive_offer_rules.h"
#include "store/offer_group/reward_item_ui.h"
#include "store/purchasing/iap_manager.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 PictureSize{130, 130};
constexpr float LockSize = 72;
constexpr float PulseFrom = 0.95f;
constexpr float PulseTo = 1.05f;
constexpr float PulseSeconds = 1;

}  // namespace

ProgressiveOfferItemUI& ProgressiveOfferItemUI::AddTo(Node& parent) {
  View view;
  const Element picture =
      Stack{Picture(nullptr, PictureSize).Name("background").Into(view.background),
            Picture(nullptr, PictureSize).Name("item").Into(view.item)};
  // The same button is kept twice: as a node, whose scale pulses, and as a button, which takes the
  // taps.
  const Element price = Stack{PriceButton("purchaseButton", "")
                                  .Size(ButtonSize::Small)
                                  .Add<ImageShineEffect>()
                                  .Into(view.priceShine)
                                  .Into(view.purchaseButton)
                                  .Into(view.priceButton)
                                  .Part("label", view.priceText),
                              Icon("locked", LockSize)
                                  .Name("lockIcon")
                                  .CenteredAt(anchor::TopRight)
                                  .Hidden()
                                  .Into(view.lockIcon)};
  Node& node =
      Card({Row{picture, Row{}.Gap(0).Name("rewardContainer").Into(view.rewardContainer).Grow(),
                price}
                .Gap(space::Small)
                .Stretch()})
          .Padding({space::Small, space::Tiny, space::Small, space::Tiny + ui::LipHeight})
          .Name("progressiveOfferItemUI")
          .Stretch()
          .Build(parent);
  return node.Add<ProgressiveOfferItemUI>(view);
}

void ProgressiveOfferItemUI::OnStart() {
  view.purchaseButton->onClick.Connect(this, &ProgressiveOfferItemUI::OnPurchasePressed);
}

void ProgressiveOfferItemUI::Update() {
  // The store may learn the price later; until then the button asks again every frame, and takes
  // taps from the frame in which it has one.
  if (!progressiveOfferStoreItem || isPriceInitialized || WasPurchased()) return;
  HandlePrice();
  // HandlePrice has just set the flag, so the button is judged again in the same frame, and the
  // early return above ends the polling from the next one.
  if (isPriceInitialized) HandleButtonStatus();
}

bool ProgressiveOfferItemUI::WasPurchased() const {
  return LiveOps::Get().WasItemPurchased(offerGroupInfo, *progressiveOfferStoreItem);
}

void ProgressiveOfferItemUI::Init(const StoreItem& item, const OfferGroupInfo& offer, int step) {
  // The item is kept by address, so it must outlive the cell's use of it; the popup passes an
  // element of the group's own list.
  progressiveOfferStoreItem = &item;
  offerGroupInfo = offer;
  itemStep = step;
  RequestPicture(*this, item.background, [image = view.background](SpritePtr sprite) {
    if (image) image->SetSprite(std::move(sprite));
  });
  RequestPicture(*this, item.sprite, view.item);
  MakeRewardCells();
  // The device's record of the ladder can be compared only with a ready profile. Without one the
  // cell first follows the service alone, and is settled a second time once the profile arrives.
  const auto manager = BalancyManager::Instance();
  if (manager && manager->IsProfileReady()) {
    InitItemStatus(GetHasForcePurchased(offer));
    return;
  }
  InitItemStatus(false);
  // A cell that has gone by then is never set up.
  CollectionEventPopupUIHelper::Instance()->WaitUntilProfileReady(
      {this, [this] { InitItemStatus(GetHasForcePurchased(offerGroupInfo)); }});
}

void ProgressiveOfferItemUI::MakeRewardCells() {
  view.rewardContainer->DestroyChildren();
  rewardItems.clear();
  const std::vector<ItemWithAmount>& reward = progressiveOfferStoreItem->reward;
  const bool ownsNoAds =
      TibController::HasPermanentRemoveAds() || MembershipController::HasMembership();
  const auto manager = BalancyManager::Instance();
  // Only the first prize is tested. If it is the no-ads hours and the player already owns no-ads,
  // the replacement list is drawn instead of the whole reward, so the step's further prizes are
  // not shown either.
  if (!reward.empty() && reward.front().itemId == LiveOpsItem::HourlyNoAds && ownsNoAds &&
      manager && manager->RewardHourlyNoAdsTLOReplacement()) {
    // What the purchase will pay such a player instead of the hours.
    const RewardList& rewards = manager->RewardHourlyNoAdsTLOReplacement()->rewards;
    const float scale = RewardCellScale(static_cast<int>(rewards.size()));
    for (const auto& entry : rewards) {
      RewardItemUI& cell = RewardItemUI::AddTo(*view.rewardContainer, scale);
      cell.Init(*entry);
      rewardItems.emplace_back(cell);
    }
    return;
  }
  // The scale drops by 0.15 for each prize after the first: one prize gives 1, three give 0.7.
  const float scale = RewardCellScale(static_cast<int>(reward.size()));
  for (const ItemWithAmount& entry : reward) {
    RewardItemUI& cell = RewardItemUI::AddTo(*view.rewardContainer, scale);
    cell.Init(entry);
    rewardItems.emplace_back(cell);
  }
}

bool ProgressiveOfferItemUI::GetHasForcePurchased(const OfferGroupInfo& offer) {
  const StoreItem& item = *progressiveOfferStoreItem;
  const auto manager = BalancyManager::Instance();
  const Profile* profile = manager ? manager->GetProfile() : nullptr;
  // A purchase that the service already knows gives false here, as there is nothing to report;
  // InitItemStatus catches that case through WasPurchased.
  if (!profile || LiveOps::Get().WasItemPurchased(offer, item)) return false;
  if (!BalancyPurchaseService::IsLadderStepPaidOut(profile->events.progressiveOfferCount,
                                                   itemStep)) {
    return false;
  }
  try {
    // Free steps are reported as soft purchases whatever their price type, so this test has to
    // come before the one for Hard.
    if (item.IsFree() || item.price.type == PriceType::Soft) {
      LiveOps::Get().ReportSoftPurchase(offer, item);
    } else if (item.price.type == PriceType::Hard) {
      manager->PurchaseService().BypassPurchaseIAPWithoutRewardPlayer(offer, item);
    }
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    LogError("while marking the step {} of the ladder as bought", itemStep);
    // After an exception the cell falls back on the service's own view of the step.
    return false;
  }
  return true;
}

void ProgressiveOfferItemUI::InitItemStatus(bool forcePurchased) {
  if (WasPurchased() || forcePurchased) {
    // Returning here keeps HandlePrice from writing a price over the "COLLECTED" label.
    Disable();
    return;
  }
  HandlePrice();
  HandleButtonStatus();
}

void ProgressiveOfferItemUI::HandlePrice() {
  const StoreItem& item = *progressiveOfferStoreItem;
  // Only a Hard price is looked up by product. For the other types the button is hidden and the
  // price counts as settled, which stops the polling in Update.
  if (item.price.type != PriceType::Hard) {
    view.purchaseButton->SetActive(false);
    isPriceInitialized = true;
    return;
  }
  std::string text = "FREE";
  if (!item.IsFree()) {
    const std::optional<std::string> price =
        IAPManager::Instance()->GetProductCompletePrice(item.price.productId);
    text = price.value_or("Loading...");
  }
  view.priceText->SetText(text);
  // The shown text doubles as the test: "Loading..." leaves the flag false and Update tries again,
  // while "FREE" or a real price settles it. The literal must stay equal to the fallback above.
  isPriceInitialized = text != "Loading...";
}

void ProgressiveOfferItemUI::HandleButtonStatus() {
  const bool canPurchase = LiveOps::Get().CanPurchase(offerGroupInfo, *progressiveOfferStoreItem);
  view.lockIcon->SetActive(!canPurchase);
  // A step still waiting for its price has nothing to buy: a tap would reach a store without the
  // product, which neither answers nor gives the button back.
  view.purchaseButton->SetInteractable(canPurchase && isPriceInitialized);
  // The shine plays on locked steps too; the rays and the pulse below are kept for a step that can
  // be bought.
  view.priceShine->Play();
  if (!canPurchase) return;
  for (const Ref<RewardItemUI>& cell : rewardItems) cell->ShowParticle();
  // This method runs again after purchase answers, so a pulse that is still alive is left alone
  // instead of being doubled.
  if (!pulse.IsAlive()) {
    pulse = TweenScale(view.priceButton, PulseTo, PulseSeconds)
                .From(PulseFrom)
                .Ease(Ease::Linear)
                .Loops(Forever, LoopType::Yoyo)
                .Unscaled();
  }
}

void ProgressiveOfferItemUI::Disable() {
  view.priceText->SetText("COLLECTED");
  view.priceShine->Stop();
  // The pulse loops forever and has to be ended before the scale is reset, or it would go on
  // resizing the button.
  CompleteAndKillTweens(view.priceButton);
  view.priceButton->SetScale(1);
  view.lockIcon->SetActive(false);
  view.purchaseButton->SetInteractable(false);
  for (const Ref<RewardItemUI>& cell : rewardItems) cell->DisableIcon();
}

void ProgressiveOfferItemUI::UpdateStatus() {
  if (!progressiveOfferStoreItem) return;
  // The price is not asked for here, so a step whose turn has come but whose price is still
  // missing stays closed to taps.
  WasPurchased() ? Disable() : HandleButtonStatus();
}

void ProgressiveOfferItemUI::OnPurchasePressed() {
  if (!progressiveOfferStoreItem) return;
  // Switched off before the request goes out, so that a quick second tap does not send it twice.
  view.purchaseButton->SetInteractable(false);
  // The button comes back through UpdateStatus, at the purchase's answer.
  if (const auto manager = BalancyManager::Instance()) {
    manager->PurchaseService().PurchaseOffer(offerGroupInfo, *progressiveOfferStoreItem);
  }
}

}  // namespace peel
