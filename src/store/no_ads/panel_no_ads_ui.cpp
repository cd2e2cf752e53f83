/*
 * Builds the no-ads panel and keeps its text, colour and icon in step with the rights the player
 * holds. StartTimer is where those rights are read: OnStart, OnEnable and the signals of a grant
 * or purchase lead to it, and it settles on the permanent look, hides the panel, or shows the paid
 * time and starts CountDownRoutine. That routine reads the time again each second and passes it to
 * ShowTime. A tap leads to the shop instead, unless ads are gone for good.
 */
#include "store/no_ads/panel_no_ads_ui.h"

#include "core/effects/grayscale_modifier.h"
#include "core/kit/kit.h"
#include "core/util/time_format.h"
#include "menus/main/main_menu_ui_controller.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/purchases/hub_purchases.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr float PlusSize = 48;
constexpr float TimeWidth = 120;
constexpr Color OffColor = palette::Orange;
constexpr const char* ForeverText = "∞";
constexpr int RebuildDelayFrames = 2;

}  // namespace

Element PanelNoAdsUI::Build() {
  const Element sign = Shape(palette::White, radius::Pill)
                           .Size(Vec2(IconSize::Medium + space::Small))
                           .With(Symbol("no-ads", IconSize::Medium).Name("iconNoAds"))
                           .With(Symbol("plus", PlusSize, palette::Green)
                                     .Name("iconPlus")
                                     .CenteredAt(anchor::TopRight, {-space::Tiny, -space::Tiny}));
  return Tappable("panelNoAdsUI", Column{sign, Pill({Line("OFF", style::Caption.On(tone::Ink))
                                                         .Name("textRemainingTime")
                                                         .Width(TimeWidth)})}
                                      .Gap(-space::Tiny))
      .Do([](Node& node) {
        View view;
        view.buttonNoAds = node.Get<Button>();
        view.textRemainingTime = PartOf(node, "textRemainingTime").Get<Text>();
        view.iconPlus = PartOf(node, "iconPlus");
        // The modifier targets the icon's image alone, so the plus and the text keep their own
        // colours when it is applied.
        auto& grey = PartOf(node, "iconNoAds").Add<GrayscaleModifier>();
        grey.targetImages.push_back(PartOf(node, "iconNoAds").Get<Image>());
        view.greyIcon = grey;
        // The view goes in without a layoutParent, which is why the code tests that reference
        // before each use.
        node.Add<PanelNoAdsUI>(view);
      });
}

void PanelNoAdsUI::OnWake() { instances.push_back(*this); }

void PanelNoAdsUI::OnStart() {
  view.buttonNoAds->onClick.Connect(this, &PanelNoAdsUI::OnTap);
  if (const auto app = AppController::Instance()) {
    app->onClaimRemoveAds.Connect(this, &PanelNoAdsUI::StartTimer);
    app->onClaimHourlyRemoveAds.Connect(this, &PanelNoAdsUI::StartTimer);
    app->onSubscriptionPurchased.Connect(this, [this](const IAPPackSO&) { StartTimer(); });
  }
  if (const auto start = StartNoAdsController::Instance()) {
    start->onStartNoAdsClaimed.Connect(this, &PanelNoAdsUI::StartTimer);
  }
  // Until this is set OnEnable does nothing, so the first refresh is the one below, with the
  // signals already connected.
  isStarted = true;
  StartTimer();
}

void PanelNoAdsUI::OnEnable() {
  if (isStarted) StartTimer();
}

// No time is lost by stopping here: OnEnable calls StartTimer, which reads the time left afresh.
void PanelNoAdsUI::OnDisable() { countdown.Stop(); }

void PanelNoAdsUI::OnDestroy() { std::erase(instances, Ref<PanelNoAdsUI>(*this)); }

void PanelNoAdsUI::StartTimer() {
  // Permanent removal is tested first, so it wins over a membership or starting time that would
  // hide the panel.
  if (HubPurchases::HasPermanentRemoveAds()) {
    view.iconPlus->SetActive(false);
    view.textRemainingTime->SetText(ForeverText);
    view.textRemainingTime->SetColor(palette::White);
    view.greyIcon->Revoke();
    countdown.Stop();
    return;
  }
  if (StartNoAdsController::StartNoAdsTimeLeft() > 0 || MembershipController::HasMembership()) {
    SetActive(false);
    return;
  }
  // Activation can run OnEnable, and with it this method, before the next line. Stopping the
  // countdown lets this outer call start the one that lasts.
  if (!IsActiveInHierarchy()) {
    SetActive(true);
    countdown.Stop();
  }
  remainingTimeInSeconds = AppController::HourlyRemoveAdsTimeLeft();
  ShowTime(remainingTimeInSeconds);
  // An inactive ancestor keeps the panel inactive even after SetActive(true). The text is up to
  // date by then, and OnEnable starts the countdown later.
  if (!IsActiveInHierarchy()) return;
  // A running countdown is left alone: it reads the total each second, so newly granted hours show
  // up without a second routine.
  if (remainingTimeInSeconds > 0 && !countdown.IsRunning()) {
    countdown = StartRoutine(CountDownRoutine());
  }
  if (view.layoutParent) StartRoutine(RebuildParentRoutine());
}

void PanelNoAdsUI::ShowTime(uint64_t seconds) const {
  // Nothing left reads as "OFF", never as a count that has wrapped below zero.
  if (seconds == 0) {
    view.textRemainingTime->SetText("OFF");
    view.textRemainingTime->SetColor(OffColor);
    view.greyIcon->Apply();
    return;
  }
  view.textRemainingTime->SetText(
      LongExtensions::ToCustomSimplifiedTimeFormat(static_cast<int64_t>(seconds)));
  view.textRemainingTime->SetColor(palette::White);
  view.greyIcon->Revoke();
}

Routine PanelNoAdsUI::CountDownRoutine() {
  while (remainingTimeInSeconds > 0) {
    co_await WaitSeconds(1);
    // Reading the total rather than subtracting 1 picks up new grants. With 1 second left, the
    // next read gives 0, ShowTime writes "OFF" and the loop ends.
    remainingTimeInSeconds = AppController::HourlyRemoveAdsTimeLeft();
    ShowTime(remainingTimeInSeconds);
  }
}

Routine PanelNoAdsUI::RebuildParentRoutine() {
  co_await WaitFrames(RebuildDelayFrames);
  // Tested again because the parent may have gone during the frames waited.
  if (view.layoutParent) Layouts::RebuildNow(*view.layoutParent);
}

void PanelNoAdsUI::OnTap() const {
  if (HubPurchases::HasPermanentRemoveAds()) return;
  const Ref<ShopUIController> shop = ShopUIController::Instance();
  // During a puzzle the shop opens by itself; in the menu its page is selected. The scroll comes
  // after either, and is skipped where there is no shop.
  if (GameController::Instance()) {
    if (shop) shop->Show();
  } else if (const auto menu = MainMenuUIController::Instance()) {
    menu->SelectShop();
  }
  if (shop) shop->ScrollToPrepaidNoAdsSection();
}

}  // namespace peel
