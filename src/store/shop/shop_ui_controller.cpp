/*
 * Runs the shop in two settings, a menu page and an overlay over a level, told apart by
 * isDeactivate. OnWake connects purchases and hides what must not show yet; the start-up routine
 * then connects live-ops and window signals, binds the cards and waits for the no-ads sequence
 * before it settles those offers. Later purchases, expiries and offer-group changes come back
 * through signals to the same few methods. Binding and shine reach the shop's own cards through
 * ForEachPack and other folders' cards through the public signals.
 */
#include "store/shop/shop_ui_controller.h"

#include "collections/city/city_early_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/player/user_data.h"
#include "core/util/screen_utils.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/main/main_menu_ui_controller.h"
#include "platform/orvo_analytics.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/cards/iap_pack.h"
#include "store/live_ops/balancy_manager.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "store/purchasing/iap_manager.h"
#include "store/shop/dad_eduvodi_sale_tag.h"
#include "store/shop/shop_data.h"
#include "store/shop/shop_scrolling.h"

namespace peel {
namespace {

constexpr float ShowSeconds = 0.25f;
constexpr float HideSeconds = 0.15f;
constexpr float MembershipRefreshDelay = 0.5f;
// The bundle scroll leaves more room above its section than the 40 of the general one.
constexpr float BundleHeadRoom = 240;
constexpr float SectionHeadRoom = 40;

/// The no-ads sequence has decided, or live-ops has given up and it never will.
bool IsNoAdsSequenceSettled() {
  // Polled by the start-up routine. An absent controller counts as settled, so the wait ends
  // instead of holding the shop up.
  const Ref<PermanentNoAdsController> noAds = PermanentNoAdsController::Instance();
  const Ref<BalancyManager> liveOps = BalancyManager::Instance();
  return !noAds || noAds->HasInitialized() || !liveOps || liveOps->IsTimedOut();
}

// Without a membership controller the player counts as holding none.
SubscriptionMembership LatestMembership() {
  const Ref<MembershipController> memberships = MembershipController::Instance();
  return memberships ? memberships->LatestSubscriptionMembership()
                     : SubscriptionMembership::NonMembership;
}

// Null without live-ops, without a current group, or when that group is no collection event. The
// pointer looks into what the service hands back, so use it at once; SetupSaleTag keeps its own
// copy.
const OfferGroupInfo* DadEduvodiGroup() {
  const Ref<BalancyManager> liveOps = BalancyManager::Instance();
  if (!liveOps) return nullptr;
  const auto& current = liveOps->OfferGroupService().CurrentOfferGroupInfo();
  return current && current->group && current->group->AsCollectionEvent() ? &*current : nullptr;
}

// Wider than the test above: a group of whatever kind counts.
bool HasCurrentGroup() {
  const Ref<BalancyManager> liveOps = BalancyManager::Instance();
  return liveOps && liveOps->OfferGroupService().CurrentOfferGroupInfo().has_value();
}

}  // namespace

void ShopUIController::OnWake() {
  // A shop that is not the singleton's instance connects nothing, so a purchase is not handled
  // twice.
  if (!IsInstance()) return;
  AppController::Instance()->onSubscriptionPurchased.Connect(
      this, [this](const IAPPackSO&) { StartRoutine(MembershipRefreshRoutine()); });
  if (const auto memberships = MembershipController::Instance()) {
    memberships->onSubscriptionExpired.Connect(
        this, [this] { StartRoutine(MembershipRefreshRoutine()); });
  }
  const ShopCards& cards = view.cards;
  for (const Ref<IAPPack>& card : {cards.removeAdsA, cards.removeAdsB, cards.noAdsInSubscriptionA,
                                   cards.noAdsInSubscriptionB}) {
    card->onPurchased.Connect(this, &ShopUIController::RemoveAds_OnPurchased);
  }
  for (const ShopWindowUI::Plan* plan : {&Window().PlanOf(SubscriptionMembership::Weekly),
                                         &Window().PlanOf(SubscriptionMembership::Silver),
                                         &Window().PlanOf(SubscriptionMembership::Gold)}) {
    const Ref<IAPPack> card = plan->card;
    // Holds the card itself, because the loop's `plan` is gone by the time the signal is raised.
    card->onPurchased.Connect(this, [card] { card->onSetAsPurchased.Raise(); });
  }
  if (view.buttonClose) {
    view.buttonClose->onClick.Connect(this, &ShopUIController::ButtonClose_OnClick);
  }
  // In the menu the board and the close button may be missing. Show uses both unchecked, which
  // holds because it returns early when isDeactivate is set; a level's view must have them.
  if (isDeactivate) {
    if (view.rectBoard) view.rectBoard->SetActive(false);
    if (view.buttonClose) view.buttonClose->GetNode().SetActive(false);
    isShowing = false;
  }
  // Hidden until the start-up routine knows whether the player may be offered it.
  ShowPrepaidNoAds(false);
}

Routine ShopUIController::StartUpRoutine() {
  SetUpCanvases();
  // The signal brings later changes of the group; the direct call to CheckDadEduvodiSale below
  // picks up one that is already current.
  if (const auto liveOps = BalancyManager::Instance()) {
    liveOps->OfferGroupService().OnCurrentOfferGroupUpdated.Connect(
        this, &ShopUIController::CheckDadEduvodiSale);
  }
  Window().OnWindowEnabled.Connect(this, &ShopUIController::PlayShineEffect);
  Window().OnWindowDisabled.Connect(this, &ShopUIController::StopShineEffect);
  if (const auto startNoAds = StartNoAdsController::Instance()) {
    startNoAds->onStartNoAdsClaimed.Connect(this, &ShopUIController::HandleStartNoAdsClaimed);
  }
  Window().Scroll().onValueChanged.Connect(this, &ShopUIController::OnScroll);
  Window().SetUpSections();
  Window().ShowMoneyPacks(AppController::IsCityEnabled() || UserData::IsLinearFtueEnabled());

  CheckDadEduvodiSale();
  if (TibController::HasPermanentRemoveAds()) ShowPrepaidNoAds(false);
  // Runs beside this routine and waits half a second or more first, so its verdict on the no-ads
  // section lands after the lines that follow here.
  StartRoutine(MembershipRefreshRoutine());
  // Binds the cards before the wait below, which may last until live-ops answers or times out.
  Refresh();

  // Players with permanent no-ads, subscriptions enabled or ad-free time left get no prepaid offer
  // from this routine. They still wait, because the permanent no-ads check at the end needs the
  // sequence to be settled.
  if (TibController::HasPermanentRemoveAds() || AppController::IsSubscriptionEnabled() ||
      HasTimeWithoutAds()) {
    co_await WaitUntil(IsNoAdsSequenceSettled);
  } else {
    // The section shows during the wait; only its bundle card depends on the outcome.
    ShowPrepaidNoAds(true);
    co_await WaitUntil(IsNoAdsSequenceSettled);
    const auto noAds = PermanentNoAdsController::Instance();
    // A missing controller counts as not enabled, so the bundle's own test then decides alone.
    if (!(noAds && noAds->IsEnabledOnStart()) && MainMenuUIController::IsNoAdsBundleCanShow()) {
      ShowPrepaidNoAdsBundle();
    }
    // Binds again, now that the offers have been decided.
    Refresh();
  }
  if (PermanentNoAdsController::IsOn() && AppController::IsPremiumEnabled()) {
    Window().ShowPermanentNoAdsMoney();
  }
}

void ShopUIController::SetUpCanvases() {
  if (view.overlayCanvas) view.overlayCanvas->GetNode().SetActive(false);
  if (view.canvas && !isShowing) view.canvas->GetNode().SetActive(false);
}

bool ShopUIController::HasTimeWithoutAds() {
  return StartNoAdsController::StartNoAdsTimeLeft() > 0;
}

// ---- Binding

void ShopUIController::Refresh() {
  // Outside CityEarly the linear FTUE flag is enough; in CityEarly the gacha must also be
  // unlocked.
  const bool showsCardPacks = UserData::IsLinearFtueEnabled() &&
                              (AppController::GetMetaIntroMode() != MetaIntroMode::CityEarly ||
                               CityEarlyController::IsGachaUnlocked());
  Node& cardPacks = Window().Section(ShopSection::GachaPacks);
  // An allowed section without cards stays hidden, so no empty block appears on the page.
  cardPacks.SetActive(showsCardPacks && Window().Cards(ShopSection::GachaPacks).ChildCount() > 0);
  // Raised before SetPacks, so cards that listen to both refresh first and bind second.
  onRefresh.Raise();
  SetPacks();
}

void ShopUIController::SetPacks() {
  ForEachPack([](IAPPack& card) { card.SetPack(); });
  onSetPacks.Raise();
}

void ShopUIController::RefreshMoneyPacks() {
  // Covers only the shop's own money cards. Cards from AddPack are not bound again here; other
  // folders' cards must listen to the signal.
  for (const Ref<IAPPack>& card : view.cards.moneyPacks) card->SetPack();
  onRefreshMoneyPacks.Raise();
}

// Duplicates are not filtered: a card added twice is bound and shone twice.
void ShopUIController::AddPack(IAPPack& card) { extraPacks.push_back(card); }

// Goes through the shop's cards, then the plans, then the added ones. The action must not call
// AddPack, as growing extraPacks would break the loop over it.
void ShopUIController::ForEachPack(const std::function<void(IAPPack&)>& action) {
  for (const Ref<IAPPack>& card : view.cards.All()) action(*card);
  for (const Ref<IAPPack>& card : Window().PlanCards()) action(*card);
  // Added cards belong to other folders and may be gone by now; their empty refs are dropped
  // before they are used.
  std::erase_if(extraPacks, [](const Ref<IAPPack>& card) { return !card; });
  for (const Ref<IAPPack>& card : extraPacks) action(*card);
}

void ShopUIController::PlayShineEffect() {
  ForEachPack([](IAPPack& card) {
    // Packs that are not enabled get no shine. Stopping has no such test, so a pack that was
    // disabled in the meantime is stopped as well.
    if (card.IsPackEnabled()) card.PlayShineEffect();
  });
  onPlayShineEffect.Raise();
}

void ShopUIController::StopShineEffect() {
  ForEachPack([](IAPPack& card) { card.StopShineEffect(); });
  onStopShineEffect.Raise();
}

const CurrencyPackSO* ShopUIController::CheapestBoosterPack() const {
  return ShopData::Get().cheapestBoosterPack;
}

// ---- The key-collection sale

void ShopUIController::CheckDadEduvodiSale() {
  const ShopData& data = ShopData::Get();
  const std::vector<Ref<IAPPack>>& keyPacks = view.cards.keyPacks;
  DadEduvodiSaleTag& tag = *view.cards.dadEduvodiSaleTag;
  const OfferGroupInfo* group = DadEduvodiGroup();
  // The sale never applies during the linear FTUE; a collection event then falls through to the
  // normal packs.
  if (group && !UserData::IsLinearFtueEnabled()) {
    // One index serves the cards and the sale list. ShopData makes the sale list as long as its
    // key packs, but the view must not hold more key cards than that.
    for (size_t i = 0; i < keyPacks.size(); ++i) keyPacks[i]->ChangePack(*data.dadEduvodiPacks[i]);
    isKeyPacksHalfPrice = true;
    tag.GetNode().SetActive(true);
    tag.SetupSaleTag(*group);
    return;
  }
  // With no group and no sale on, there is nothing to undo. When the sale's group ends,
  // isKeyPacksHalfPrice is still true, so the code goes on and puts the normal packs back; a group
  // of another kind also gets here and sets them again.
  if (!HasCurrentGroup() && !isKeyPacksHalfPrice) return;
  for (size_t i = 0; i < keyPacks.size(); ++i) keyPacks[i]->ChangePack(*data.keyPacks[i].pack);
  isKeyPacksHalfPrice = false;
  tag.GetNode().SetActive(false);
  tag.ResetSaleTag();
}

// ---- The no-ads and membership offers

void ShopUIController::ShowPrepaidNoAds(bool show) {
  Window().Section(ShopSection::PrepaidNoAds).SetActive(show);
}

void ShopUIController::ShowPrepaidNoAdsBundle() {
  // Does nothing until another folder has handed its card over. The card is only ever switched on
  // here; hiding the section is ShowPrepaidNoAds's part.
  if (prepaidNoAdsBundlePack) prepaidNoAdsBundlePack->SetActive(true);
}

void ShopUIController::HandlePermanentRemoveAdsPurchased() { ShowPrepaidNoAds(false); }

// Started at start-up and again after each subscription purchase or expiry. The membership is read
// after the waits, so overlapping runs each act on the state at their own end.
Routine ShopUIController::MembershipRefreshRoutine() {
  co_await WaitSeconds(MembershipRefreshDelay);
  co_await NextFrame();
  co_await WaitUntil([] { return IAPManager::Instance()->IsInitialized(); });
  // Without subscriptions the start-up routine alone decides on the prepaid section.
  if (!AppController::IsSubscriptionEnabled()) co_return;
  const SubscriptionMembership latest = LatestMembership();
  Window().SwitchSubscriptionTo(latest);
  // A member loses the prepaid offer. A non-member gets it back only without permanent no-ads and
  // without ad-free time; otherwise the section is left as it is.
  if (latest != SubscriptionMembership::NonMembership) {
    ShowPrepaidNoAds(false);
  } else if (!TibController::HasPermanentRemoveAds() && !HasTimeWithoutAds()) {
    ShowPrepaidNoAds(true);
    if (MainMenuUIController::IsNoAdsBundleCanShow()) ShowPrepaidNoAdsBundle();
  }
}

// Acts at once, without the delay of the membership routine, and never shows the section: a claim
// can only take the offer away.
void ShopUIController::HandleStartNoAdsClaimed() {
  if (AppController::IsSubscriptionEnabled()) {
    const SubscriptionMembership latest = LatestMembership();
    Window().SwitchSubscriptionTo(latest);
    if (latest != SubscriptionMembership::NonMembership) return ShowPrepaidNoAds(false);
  }
  if (TibController::HasPermanentRemoveAds() || HasTimeWithoutAds()) ShowPrepaidNoAds(false);
}

// ---- The level's overlay

void ShopUIController::Show() {
  if (isShowing || isDeactivate) return;
  // Set before the animation, so a second Show during it returns at once.
  isShowing = true;
  view.canvas->GetNode().SetActive(true);
  view.overlayCanvas->GetNode().SetActive(true);
  Button& close = *view.buttonClose;
  TweenShortcuts::ScaleIn(view.rectBoard, ShowSeconds)
      .Owner(this)
      .OnStart([this, close = Ref(close)] {
        view.rectBoard->SetActive(true);
        close->GetNode().SetActive(false);
        close->SetInteractable(false);
      })
      .OnComplete([this, close = Ref(close)] {
        close->SetInteractable(true);
        TweenShortcuts::ScaleIn(close->GetNode(), ShowSeconds);
        // The level runs on for the 0.25 seconds of the animation. The pause is taken in this
        // shop's name, and Hide must release it with the same `this`.
        if (const auto level = GameController::Instance()) level->PauseGame(this);
        // Each opening of the overlay may report the plans again, unlike scrolling.
        RunSubscriptionSeenTest(/*onlyOnce=*/false);
      });
}

void ShopUIController::Hide(Callback<> onComplete) {
  if (!isShowing) return;
  // Cleared before the animation, so a second Hide returns early and its callback is dropped.
  isShowing = false;
  view.buttonClose->SetInteractable(false);
  // The overlay canvas goes at once; the board and its canvas must stay active until the shrinking
  // ends.
  view.overlayCanvas->GetNode().SetActive(false);
  TweenShortcuts::ScaleOut(view.rectBoard, HideSeconds)
      .Owner(this)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        StopShineEffect();
        view.rectBoard->SetActive(false);
        view.canvas->GetNode().SetActive(false);
        if (const auto level = GameController::Instance()) level->UnpauseGame(this);
        // Last, so the callback runs once the canvas is off and this shop's pause is released.
        onComplete();
      });
}

// ---- Scrolling

void ShopUIController::ScrollToKeypacksSection() {
  StartRoutine(ScrollRoutine(ShopSection::KeyPacks, 2));
}

void ShopUIController::ScrollToMoneypacksSection() {
  StartRoutine(ScrollRoutine(ShopSection::MoneyPacks, 2));
}

void ShopUIController::ScrollToSubscriptionpacksSection() {
  StartRoutine(ScrollRoutine(ShopSection::SubscriptionPacks, 2));
}

void ShopUIController::ScrollToBundleFTUESection() { StartRoutine(ScrollToBundleFTUERoutine()); }

void ShopUIController::ScrollToPrepaidNoAdsSection() {
  StartRoutine(ScrollToPrepaidNoAdsRoutine());
}

Routine ShopUIController::ScrollRoutine(ShopSection section, int frames) {
  ScrollView& scroll = Window().Scroll();
  // The view may have been inactive; the frames waited next let it settle before positions are
  // read.
  scroll.GetNode().SetActive(true);
  co_await WaitFrames(frames);
  // The key packs have their own accessor on the window, which decides the node to scroll to.
  const Node& target =
      section == ShopSection::KeyPacks ? Window().SectionKeyPacks() : Window().Section(section);
  // Ends any scroll still under way, which could carry the content off the position set next.
  scroll.StopMovement();
  scroll.Content().SetLocalPosition(ShopScrolling::SnapToTop(scroll, target, SectionHeadRoom));
}

Routine ShopUIController::ScrollToBundleFTUERoutine() {
  ScrollView& scroll = Window().Scroll();
  scroll.GetNode().SetActive(true);
  co_await WaitFrames(2);
  Node& content = scroll.Content();
  const Node& section = Window().Section(ShopSection::LinearFTUEBundlePacks);
  scroll.StopMovement();
  // Only y moves; x is kept as it was.
  content.SetAnchoredPosition({content.AnchoredPosition().x,
                               ShopScrolling::AnchoredYToShow(scroll, section, BundleHeadRoom)});
}

Routine ShopUIController::ScrollToPrepaidNoAdsRoutine() {
  ScrollView& scroll = Window().Scroll();
  scroll.GetNode().SetActive(true);
  co_await WaitFrames(3);
  const Node& section = Window().Section(ShopSection::PrepaidNoAds);
  scroll.StopMovement();
  // The menu page uses the plain snap, without the head room that SnapToTop adds. A level goes by
  // normalised position instead.
  if (isDeactivate) {
    scroll.Content().SetLocalPosition(GetSnapToPositionToBringChildIntoView(scroll, section));
    co_return;
  }
  // World y grows upwards, so max.y is the top. With content from 0 down to -1000 and the section
  // from -200 to -400, the edges count as 0.8 and 0.6; their mean 0.7 times 1.1 gives 0.77.
  const Rect content = scroll.Content().WorldRect();
  const Rect rect = section.WorldRect();
  scroll.SetVerticalNormalizedPosition(
      ShopScrolling::PrepaidNoAdsPosition(content.max.y, content.min.y, rect.max.y, rect.min.y));
}

void ShopUIController::OnScroll(Vec2 position) {
  // Compares with the previous scroll event: 0.80 to 0.77 raises the signal, 0.80 to 0.79 does
  // not.
  if (std::abs(position.y - lastScrollValue) > DeadZoneScrollValue)
    onScrollRectValueChanged.Raise();
  lastScrollValue = position.y;
  RunSubscriptionSeenTest(/*onlyOnce=*/true);
}

void ShopUIController::RunSubscriptionSeenTest(bool onlyOnce) {
  ShopWindowUI& window = Window();
  // The section must be in view at this moment; otherwise nothing is marked, and a later scroll
  // can still report it.
  if (!AppController::IsSubscriptionEnabled() || !window.IsSubscriptionSectionVisible()) return;
  if (onlyOnce && window.IsSubscriptionSectionSeen()) return;
  if (LatestMembership() != SubscriptionMembership::NonMembership) return;
  // Marked on every report, so one made by Show also silences the scroll's test.
  window.SetSubscriptionSectionSeen();
  OrvoAnalytics::MissionStarted(
      {.missionType = "subscription", .missionName = "subscription", .missionID = "1"});
}

}  // namespace peel
