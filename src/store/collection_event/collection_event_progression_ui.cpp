/*
 * Draws a bar of chests along a slider and keeps it in step with the player's balance and
 * purchases. SetData keeps the collection items of an offer, and UpdateUI then rebuilds one cell
 * per item, places the cells and sets the slider, in that order, because the slider reads the
 * positions given to the cells. A balance change updates the existing cells instead of rebuilding
 * them, and a purchase makes each cell ask the live ops service for its state again. Since the
 * profile may load late, a routine started on enable waits for it and draws the bar once more.
 */
#include "store/collection_event/collection_event_progression_ui.h"

#include <algorithm>
#include <exception>

#include <fmt/core.h>

#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "economy/gem_icon.h"
#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"
#include "platform/live_ops.h"
#include "store/collection_event/collection_checkpoints.h"
#include "store/collection_event/collection_progress.h"
#include "store/collection_event/dad_eduvodi_tutorial_popup_info.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "store/live_ops/balancy_purchase_service.h"

namespace peel {

using namespace ui;

namespace {

// The chests are placed around the middle line of this height, so there are 240 units above it and
// 240 below. The template's chest, centred at 140 and 120 high, ends at 200 and fits.
constexpr float BarHeight = 480;
constexpr Vec2 ClaimSize{150, 56};
constexpr float ClaimY = 66;
constexpr float PriceY = -78;
constexpr Vec2 ChestSize{120};

// A missing manager counts as not ready, so this can be polled before the manager exists. A true
// result also means that the manager may be dereferenced.
bool IsProfileReady() {
  const auto manager = BalancyManager::Instance();
  return manager && manager->IsProfileReady();
}

/// The white tick takes the go colour; the key and gem pictures their own.
void ShowPoint(Image& point, const SpritePtr& sprite, Color color = palette::White) {
  point.SetSprite(sprite);
  point.SetColor(color);
  point.SetPreserveAspect(true);
  point.SetActive(true);
}

/// Takes `rect`'s size and place in the cell.
void PlaceLike(Node& node, const Node& rect) {
  node.SetAnchoring(Anchoring::Pin(Vec2(0.5f), rect.Size(), rect.AnchoredPosition()));
}

// An empty picture reference or a missing image starts no load, and the image keeps what it shows.
// The image is checked again in the callback because it may be gone by the time the picture
// arrives.
void SetSpriteWhenLoaded(Component& owner, const PictureRef& picture, Ref<Image> image) {
  if (picture.empty() || !image) return;
  LiveOps::Get().LoadPicture(picture, {&owner, [image](SpritePtr sprite) {
                                         if (sprite && image) image->SetSprite(std::move(sprite));
                                       }});
}

}  // namespace

// ---- A chest

Element CollectionProgressionItemUI::Template(int step) {
  // The cell itself has no size, so its parts are placed by offsets from a single point on the
  // bar: chest and claim sign above it, price below. Moving that point moves the whole chest.
  const TextStyle onGreen = style::Caption.On(tone::Green);
  return Element("chest" + std::to_string(step))
      .Size(0, 0)
      .With({TapArea("button"),
             Picture(nullptr, ChestSize).Name("iconChest").At(anchor::Center, {0, 140}),
             Pill({Line("Claim", onGreen)}, palette::Green)
                 .Size(ClaimSize)
                 .Name("iconClaim")
                 .At(anchor::Center, {0, ClaimY})
                 .Hidden(),
             Row{Picture(nullptr, Vec2(IconSize::Small * 0.75f)).Name("iconPoint"),
                 Line("", style::Heading).Name("price")}
                 .Gap(space::Tiny)
                 .At(anchor::Center, {0, PriceY}),
             Badge("!").Name("iconNotif").At(anchor::Center, {52, 192}).Hidden(),
             DoneBadge().Name("goIconCheck").At(anchor::Center, {44, 104}).Hidden()})
      .Do([](Node& node) {
        // The parts are found by the names given above, so a name changed there must be changed
        // here too.
        node.Add<CollectionProgressionItemUI>(View{
            .button = PartOf(node, "button").Get<Button>(),
            .price = PartOf(node, "price").Get<Text>(),
            .iconPoint = PartOf(node, "iconPoint").Get<Image>(),
            .iconClaim = PartOf(node, "iconClaim"),
            .iconChest = PartOf(node, "iconChest").Get<Image>(),
            .iconNotif = PartOf(node, "iconNotif"),
            .goIconCheck = PartOf(node, "goIconCheck"),
            .spritePointKey = IconSprite("key"),
            .spritePointGem = GemIcon(),
            .spritePointCheck = ArtSprite("check"),
        });
      });
}

void CollectionProgressionItemUI::OnStart() {
  view.button->onClick.Connect(this, &CollectionProgressionItemUI::OnButtonPressed);
}

int CollectionProgressionItemUI::TargetAmount() const {
  // Without an item the price is 0, which any balance of 0 or more reaches. That is why SetItem
  // has to come before SetCurrentResourceAmount.
  return storeItem ? ChestPrice(*storeItem) : 0;
}

bool CollectionProgressionItemUI::IsBought() const {
  return storeItem && offerGroupInfo &&
         LiveOps::Get().WasItemPurchased(*offerGroupInfo, *storeItem);
}

// The manager is used without a check, so callers must first see IsProfileReady return true, as
// SetItem does. The lookup goes by event count and step, so the step must already be set as well.
bool CollectionProgressionItemUI::IsPaidOutOnDevice() const {
  const Profile* profile = BalancyManager::Instance()->GetProfile();
  return profile &&
         BalancyPurchaseService::IsChestPaidOut(profile->events.collectionEventCount, itemStep);
}

// Stores the item and its offer, which the price, purchase and button checks all read, and draws
// the chest's fixed parts. The point icon and the claim sign follow in SetCurrentResourceAmount.
void CollectionProgressionItemUI::SetItem(const StoreItem& item, const OfferGroupInfo& offer) {
  storeItem = item;
  offerGroupInfo = offer;
  view.price->SetText(std::to_string(TargetAmount()));
  SetSpriteWhenLoaded(*this, item.sprite, view.iconChest);
  // A chest that this device paid out while the service missed the news: tell it, paying nothing.
  if (IsProfileReady() && !IsBought() && IsPaidOutOnDevice()) {
    try {
      // A failed report is only logged, so this chest and the ones after it are still drawn.
      LiveOps::Get().ReportSoftPurchase(offer, item);
    } catch (const std::exception& error) {
      LogError("Could not mark chest {} as claimed: {}", item.id, error.what());
    }
  }
  // Asked again after the report above, so a chest that the service has just accepted is drawn as
  // claimed straight away.
  wasPurchased = IsBought();
  if (wasPurchased) {
    view.iconClaim->SetActive(false);
    view.iconNotif->SetActive(false);
    view.goIconCheck->SetActive(true);
  }
}

void CollectionProgressionItemUI::SetCurrentResourceAmount(int amount) {
  currentResourceAmount = amount;
  // A balance equal to the price is enough: at a price of 50, a balance of 50 reaches the chest
  // and 49 does not.
  SetIconPoint(TargetAmount() <= amount);
  UpdateButton();
}

void CollectionProgressionItemUI::StopChestTweens() {
  CompleteAndKillTweens(view.iconChest);
  // The rotation is reset by hand so that the chest does not stay tilted when its shaking is cut
  // off.
  view.iconChest->GetNode().SetRotation(0);
}

// Picks one of three looks: a green tick for a chest that is reached and bought, the claim sign
// with its notification for one that is reached but not bought, and the key or gem beside the
// price for the rest.
void CollectionProgressionItemUI::SetIconPoint(bool reached) {
  if (reached && IsBought()) {
    ShowPoint(*view.iconPoint, view.spritePointCheck, palette::Green);
    return;
  }
  if (reached) {
    view.iconPoint->SetActive(false);
    // Reached again, as the balance grows: keep the one animation that runs.
    if (view.iconClaim->IsActive()) return;
    view.iconNotif->SetActive(true);
    view.iconClaim->SetActive(true);
    // The sign swings between 0.95 and 1.05 of its size, one second each way, until
    // UpdateItemState or a tap ends the tween.
    TweenScale(view.iconClaim, 1.05f, 1)
        .From(0.95f)
        .Ease(Ease::Linear)
        .Loops(Forever, LoopType::Yoyo);
    PunchRotation(view.iconChest, 3, 1.5f, {.vibrato = 7, .elasticity = 1})
        .Ease(Ease::Linear)
        .Delay(3)
        .Loops(Forever);
    return;
  }
  ShowPoint(*view.iconPoint, DadEduvodiTutorialPopupInfo::IsLinearFtueEnabled()
                                 ? view.spritePointGem
                                 : view.spritePointKey);
}

// The service's consent and the balance are both needed. The balance is the one last passed to
// SetCurrentResourceAmount, so a new amount must be stored before this runs, as it is there.
void CollectionProgressionItemUI::UpdateButton() {
  const bool canBuy =
      storeItem && offerGroupInfo && LiveOps::Get().CanPurchase(*offerGroupInfo, *storeItem);
  view.button->SetInteractable(canBuy && currentResourceAmount >= TargetAmount());
}

void CollectionProgressionItemUI::OnButtonPressed() {
  if (!storeItem || !offerGroupInfo) return;
  BalancyManager::Instance()->PurchaseService().PurchaseOffer(*offerGroupInfo, *storeItem);
  const Punch press{.vibrato = 1, .elasticity = 1};
  // The squash follows the cell's own scale: at scale 1 it is -0.15, and at scale 0.5 it is
  // -0.075.
  const float squash = -0.15f * GetNode().Scale().x;
  // The endless shaking must end before the punch starts, or both would animate the chest
  // together.
  StopChestTweens();
  PunchScale(view.iconChest, squash, 0.2f, press).Unscaled();
  view.iconClaim->SetScale(Vec2(1));
  CompleteAndKillTweens(view.iconClaim);
  PunchScale(view.iconClaim, squash, 0.2f, press).Unscaled();
  view.goIconCheck->SetActive(true);
  UpdateButton();
}

// Brings the cell in line with the service after a purchase in its group. It can be called
// repeatedly: a chest that is not bought only has its button refreshed, and one already drawn as
// claimed ends up the same.
void CollectionProgressionItemUI::UpdateItemState() {
  if (!IsBought()) {
    UpdateButton();
    return;
  }
  wasPurchased = true;
  StopChestTweens();
  CompleteAndKillTweens(view.iconClaim);
  view.iconClaim->SetActive(false);
  view.iconNotif->SetActive(false);
  ShowPoint(*view.iconPoint, view.spritePointCheck, palette::Green);
  view.goIconCheck->SetActive(true);
  UpdateButton();
}

// Takes over the checkpoint's chest rectangle and then fits the tap area to it, so the chest must
// be placed before its edges are read.
void CollectionProgressionItemUI::InitializeIconChest(const Node& rect) {
  Node& chest = view.iconChest->GetNode();
  PlaceLike(chest, rect);
  // The button covers the chest and the claim sign below it.
  const Node& claim = *view.iconClaim;
  // With a chest 120 wide and high at height 140 and the claim sign, 150 by 56, at 66, the top is
  // 200 and the bottom 38. The added 10 by 10 makes the button 160 wide and 172 high, centred at
  // 119.
  const float chestTop = chest.LocalPosition().y + chest.Size().y / 2;
  const float claimBottom = claim.LocalPosition().y - claim.Size().y / 2;
  const Vec2 size{std::max(chest.Size().x, claim.Size().x) + view.addedButtonSize.x,
                  view.addedButtonSize.y + (chestTop - claimBottom)};
  view.button->GetNode().SetAnchoring(
      Anchoring::Pin(Vec2(0.5f), size, {0, (chestTop + claimBottom) / 2}));
}

void CollectionProgressionItemUI::InitializeIconNotif(const Node& rect) {
  PlaceLike(*view.iconNotif, rect);
  view.iconNotif->SetScale(Vec2(1));
}

void CollectionProgressionItemUI::InitializeGOIconCheck(const Node& rect) {
  PlaceLike(*view.goIconCheck, rect);
  // As the last child, the tick is drawn over the chest and the other parts of the cell.
  view.goIconCheck->SetSiblingIndex(GetNode().ChildCount() - 1);
}

// Only x changes; the height given when the cell was pinned is kept.
void CollectionProgressionItemUI::SetRectPositionX(float x) {
  GetNode().SetAnchoredPosition({x, GetNode().AnchoredPosition().y});
}

// ---- The bar

Element CollectionEventProgressionUI::Build(const CollectionBarLayout& layout) {
  const Element amount =
      Pill({Picture(IconSprite("key"), Vec2(IconSize::Small)).Name("collectionAmountIcon"),
            Line("0", style::Heading.On(tone::Ink)).Name("collectionAmount")})
          .Name("rectCollectionAmount");
  // The sparkle's node lives inside the items container, so it shares the chests' coordinates and
  // can be ordered among them. It has to survive when the cells are replaced.
  const Element progress =
      Stack{ProgressBar("progressionSlider").Width(layout.width), Element("checkPoints").Fill(),
            Element("itemsContainer").Fill().With(Element("rectParticleSparkle").Size(0, 0))}
          .Size(layout.width, BarHeight)
          .Name("rectCollectionProgress")
          .With(
              Stack{Element("rectParticleRay").Size(0, 0),
                    Shape(palette::White, radius::Pill).Size(Vec2(IconSize::Medium + space::Small)),
                    Picture(IconSprite("key"), Vec2(IconSize::Medium)).Name("iconCollection")}
                  .CenteredAt(anchor::Left));
  return Column{amount, progress}
      .Gap(0)
      .Name("collectionEventProgressionUI")
      .Do([layout](Node& node) {
        // The fill is looked up inside the slider and not in the whole bar, so the search is
        // limited to the slider's own parts.
        Node& slider = PartOf(node, "progressionSlider");
        View view{
            .collectionAmount = PartOf(node, "collectionAmount").Get<Text>(),
            .collectionAmountIcon = PartOf(node, "collectionAmountIcon").Get<Image>(),
            .progressionSlider = slider.Get<Slider>(),
            .rectCollectionAmount = PartOf(node, "rectCollectionAmount"),
            .rectCollectionProgress = PartOf(node, "rectCollectionProgress"),
            .itemsContainer = PartOf(node, "itemsContainer"),
            .iconCollection = PartOf(node, "iconCollection").Get<Image>(),
            .sliderBarBackground = slider.Get<Image>(),
            .sliderBarFill = PartOf(slider, "fill").Get<Image>(),
            .checkPointUIs = DadEduvodiCheckpointUI::AddAll(PartOf(node, "checkPoints"), layout),
            .rectParticleRay = PartOf(node, "rectParticleRay"),
            .rectParticleSparkle = PartOf(node, "rectParticleSparkle"),
        };
        node.Add<CollectionEventProgressionUI>(std::move(view));
      });
}

// Listens only while enabled; OnDisable undoes both connections. Balance changes missed in between
// are made up for by the routine, which reads the balance afresh.
void CollectionEventProgressionUI::OnEnable() {
  BalancyProfile::OnCollectionEventBalanceChanged.Connect(
      this, [this](int balance) { OnResourceAmountChanged(balance); });
  if (const auto manager = BalancyManager::Instance()) {
    manager->PurchaseService().OnOfferGroupPurchased.Connect(
        this, &CollectionEventProgressionUI::OnOfferGroupPurchased);
  }
  if (!initUpdateUICoroutine.IsRunning()) {
    initUpdateUICoroutine = StartRoutine(InitUpdateUIRoutine());
  }
}

void CollectionEventProgressionUI::OnDisable() {
  // Clearing the handle lets the next OnEnable start the routine again, even if this one was still
  // waiting for the profile.
  initUpdateUICoroutine = {};
  BalancyProfile::OnCollectionEventBalanceChanged.Disconnect(this);
  if (const auto manager = BalancyManager::Instance()) {
    manager->PurchaseService().OnOfferGroupPurchased.Disconnect(this);
  }
}

// SetData may have run before the profile was ready, with a balance read too early, so balance and
// chests are brought up to date here. If SetData has not run yet, there is no offer and MakeCells
// adds no chests.
Routine CollectionEventProgressionUI::InitUpdateUIRoutine() {
  co_await WaitUntil(&IsProfileReady);
  currentResourceAmount = BalancyProfile::GetCollectionEventBalance();
  targetResourceAmount = storeItems.empty() ? 0 : ChestPrice(storeItems.back());
  UpdateUI();
}

void CollectionEventProgressionUI::SetProgressionUI(const CollectionEventUI& collectionEventGroup) {
  // If one of the three images is missing, none of them is changed.
  if (!view.iconCollection || !view.sliderBarBackground || !view.sliderBarFill) return;
  if (DadEduvodiTutorialPopupInfo::IsLinearFtueEnabled()) {
    view.iconCollection->SetSprite(GemIcon());
    view.iconCollection->SetPreserveAspect(true);
  } else {
    SetSpriteWhenLoaded(*this, collectionEventGroup.collectionIcon, view.iconCollection);
  }
  SetSpriteWhenLoaded(*this, collectionEventGroup.progressBarBackground, view.sliderBarBackground);
  SetSpriteWhenLoaded(*this, collectionEventGroup.progressBarFill, view.sliderBarFill);
}

void CollectionEventProgressionUI::SetData(const std::vector<StoreItem>& items,
                                           const OfferGroupInfo& offer) {
  offerGroupInfo = offer;
  storeItems.clear();
  // Other kinds of item in the group are left out and the order is kept. Steps are counted after
  // this filter: if the second of three items is of another kind, the third becomes step 2.
  std::ranges::copy_if(items, std::back_inserter(storeItems), [](const StoreItem& item) {
    return item.kind == StoreItemKind::CollectionEvent;
  });
  currentResourceAmount = BalancyProfile::GetCollectionEventBalance();
  targetResourceAmount = storeItems.empty() ? 0 : ChestPrice(storeItems.back());
  UpdateUI();
}

void CollectionEventProgressionUI::UpdateUI() {
  // The icon from the template is remembered once, before the gem can replace it, so that it can
  // be put back when the first-time chain is over.
  if (!hasCollectionAmountIconSprite) {
    collectionAmountIconSprite = view.collectionAmountIcon->GetSprite();
    hasCollectionAmountIconSprite = true;
  }
  view.collectionAmountIcon->SetSprite(
      DadEduvodiTutorialPopupInfo::IsLinearFtueEnabled() ? GemIcon() : collectionAmountIconSprite);
  view.collectionAmountIcon->SetPreserveAspect(true);
  view.collectionAmount->SetText(fmt::format("{0} <size=100%>", currentResourceAmount));
  RefreshContentFittersCollectionProgress();
  // The old cells go before new ones are made, so repeated updates do not pile up chests. Only the
  // listed cells are destroyed; the sparkle's node in the same container stays.
  for (const Ref<CollectionProgressionItemUI>& item : uiItems) {
    if (item) item->GetNode().Destroy();
  }
  uiItems.clear();
  MakeCells();
  CustomCalculateItemsPosition();
  CustomUpdateSliderPosition();
}

void CollectionEventProgressionUI::MakeCells() {
  if (!offerGroupInfo) return;
  Node& container = *view.itemsContainer;
  for (std::size_t i = 0; i < storeItems.size(); ++i) {
    Node& cell = CollectionProgressionItemUI::Template(static_cast<int>(i) + 1).Build(container);
    // Pinned to the container's left edge at mid-height, so a cell's x is its distance from the
    // start of the bar.
    cell.SetAnchoring(Anchoring::Pin({0, 0.5f}, Vec2(0)));
    CollectionProgressionItemUI& item = cell.Get<CollectionProgressionItemUI>();
    // The order matters: SetItem uses the step to look up a payout on the device, and
    // SetCurrentResourceAmount compares against the price of the item set before it.
    item.SetItemStep(static_cast<int>(i) + 1);
    item.SetItem(storeItems[i], *offerGroupInfo);
    item.SetCurrentResourceAmount(currentResourceAmount);
    // A chest past the last checkpoint keeps the template's sizes.
    if (i < view.checkPointUIs.size() && view.checkPointUIs[i]) {
      const DadEduvodiCheckpointUI& checkpoint = *view.checkPointUIs[i];
      item.InitializeIconChest(checkpoint.RectIconChest());
      item.InitializeIconNotif(checkpoint.RectIconNotif());
      item.InitializeGOIconCheck(checkpoint.RectIconCheck());
    }
    uiItems.emplace_back(item);
  }
  MakeParticles();
}

void CollectionEventProgressionUI::MakeParticles() {
  if (!view.rectParticleRay || !view.rectParticleSparkle) return;
  // The effects are built on the first call only. They hang from nodes that outlive the cells, so
  // a rebuild of the chests reuses them.
  if (!particleRay && !particleSparkle) {
    particleRay = Rays(IconSize::Hero * 0.6f).Build(*view.rectParticleRay);
    particleSparkle = Twinkles(Vec2(IconSize::Large), 36).Build(*view.rectParticleSparkle);
  }
  // Above the chests.
  if (particleSparkle) {
    // New cells are added behind the sparkle's node in the child order, so it is moved to the end
    // after each rebuild. With three chests and the sparkle there are four children, and the last
    // index is 3.
    view.rectParticleSparkle->SetSiblingIndex(view.itemsContainer->ChildCount() - 1);
  }
}

// Turns the checkpoints' places into one fraction of the width per chest. The fraction is kept for
// the slider and the pixel position is set from it: at a width of 800, a fraction of 0.25 puts the
// chest at x 200.
void CollectionEventProgressionUI::CustomCalculateItemsPosition() {
  const float width = view.itemsContainer->Size().x;
  std::vector<float> xs;
  for (const Ref<DadEduvodiCheckpointUI>& checkpoint : view.checkPointUIs) {
    if (checkpoint) xs.push_back(checkpoint->GetRect().AnchoredPosition().x);
  }
  const std::vector<float> positions = ChestPositions(xs, width, uiItems.size());
  for (std::size_t i = 0; i < uiItems.size(); ++i) {
    uiItems[i]->SetNormalizedPosition(positions[i]);
    uiItems[i]->SetRectPositionX(width * positions[i]);
  }
  // The sparkle sits on the last chest, the grand prize.
  if (view.rectParticleSparkle) {
    // The height of 140 is that of the chest picture in the template. Without chests the sparkle
    // drops to the middle line.
    view.rectParticleSparkle->SetAnchoring(
        Anchoring::Pin({0, 0.5f}, Vec2(0), {width, uiItems.empty() ? 0 : 140.0f}));
  }
}

// Pairs each chest's price with its fraction of the bar, both in chest order, and works out the
// slider's value from them. CustomCalculateItemsPosition must have run since the cells were made,
// or the fractions would still be 0.
void CollectionEventProgressionUI::CustomUpdateSliderPosition() {
  std::vector<int> targets;
  std::vector<float> positions;
  for (const Ref<CollectionProgressionItemUI>& item : uiItems) {
    targets.push_back(item->TargetAmount());
    positions.push_back(item->NormalizedPosition());
  }
  // Set without notifying, so that listeners do not take the redraw for a change made by the
  // player.
  view.progressionSlider->SetValueWithoutNotify(
      CollectionSliderValue(targets, positions, currentResourceAmount));
}

void CollectionEventProgressionUI::RefreshContentFittersCollectionProgress() {
  // The layout pass is skipped while either part is hidden. When the bar is enabled, its routine
  // reaches this again through UpdateUI.
  if (!view.rectCollectionAmount->IsActiveInHierarchy() ||
      !view.rectCollectionProgress->IsActiveInHierarchy()) {
    return;
  }
  RestartRoutine(refreshLayout, RefreshLayoutRoutine());
}

Routine CollectionEventProgressionUI::RefreshLayoutRoutine() {
  // Once the layout has had its turn, the container's width is what the chests stand along.
  co_await NextFrame();
  CustomCalculateItemsPosition();
  CustomUpdateSliderPosition();
}

void CollectionEventProgressionUI::OnResourceAmountChanged(int amount) {
  currentResourceAmount = amount;
  view.collectionAmount->SetText(fmt::format("{0} <size=100%>", amount));
  RefreshContentFittersCollectionProgress();
  // The cells are kept and not rebuilt, so a claim sign that already pulses carries on without a
  // jump.
  for (const Ref<CollectionProgressionItemUI>& item : uiItems)
    item->SetCurrentResourceAmount(amount);
  CustomUpdateSliderPosition();
}

// The success flag is not needed, because each cell asks the service whether it is bought. Until
// SetData has stored an offer, no purchase matches and the call ends at the comparison.
void CollectionEventProgressionUI::OnOfferGroupPurchased(bool /*success*/,
                                                         const OfferGroupInfo& offer) {
  if (offer != offerGroupInfo) return;
  for (const Ref<CollectionProgressionItemUI>& item : uiItems) item->UpdateItemState();
}

}  // namespace peel
