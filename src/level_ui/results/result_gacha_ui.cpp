/*
 * Runs the end-of-level screen from the finished page to the menu. SetReward comes first and
 * either gives a card pack, shown through the shared gacha window, or fills the plain reward row.
 * Show then plays one timed sequence, and the buttons stay dead until it has ended. Next opens a
 * pack that is still closed and otherwise leaves; the pack window can lead to the menu as well, so
 * GoToMenu acts on its first call only. hasAdsPlayed collects the cases in which the interstitial
 * is skipped on the way out.
 */
#include "level_ui/results/result_gacha_ui.h"

#include <fmt/format.h>

#include "ads/ad_break/ad_break_controller.h"
#include "ads/idle/idle_interstitial_ad_controller.h"
#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack.h"
#include "collections/packs/gacha_pack_so.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "collections/unlock/gacha_collection_unlock_progress_ui.h"
#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/parts/button_look.h"
#include "core/kit/parts/chunk.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_so_extensions.h"
#include "economy/rows/reward_group_ui.h"
#include "engine/assets/assets.h"
#include "engine/base/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/results/result_confetti.h"
#include "level_ui/results/result_rules.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "platform/orvo_analytics.h"
#include "puzzle/flow/level_results.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

using TweenShortcuts::ScaleIn;
using TweenShortcuts::ScaleOut;
using TweenShortcuts::ScaleOutDeactivate;

constexpr const char* BonusPlacement = "result_bonus_rv";
constexpr float Seconds = 0.25f;
constexpr float RewardStart = 0.375f;
/// The caption comes in this much ahead of its beat, and the other steps follow it.
constexpr float CaptionLead = 0.05f;
constexpr float SettleSeconds = 0.1f;
constexpr float PopperSeconds = 2;

/// A pack needs more room than a row of rewards, most of all on a short screen.
constexpr float PackCaptionY = -473;
constexpr float PackTopY = -300;
constexpr float PackBottomY = 309;
constexpr float TallScreenRatio = 2;

GameController& Game() { return *GameController::Instance(); }

void SetY(Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }

// Needs both a current linear level and the matching look; position 0 counts as no linear level.
bool HasNewOriginalLook() {
  return Game().CurrentLinearLevel() != 0 &&
         GameController::BookUILooksOnStart() == BookUILooks::NewOriginal;
}

// The new look is decided first: paper for a Normal level, orange for others. With the other looks
// the frame is white, except that a level that is not Normal gets gold unless the look is
// Original.
ui::Tone FrameTone() {
  const bool isNormal = Game().CurrentLevelMode() == LevelMode::Normal;
  if (HasNewOriginalLook()) return isNormal ? ui::tone::Paper : ui::tone::Orange;
  const bool isOriginal = GameController::BookUILooksOnStart() == BookUILooks::Original;
  return isNormal || isOriginal ? ui::tone::White : ui::tone::Gold;
}

bool CanShowInterstitial() {
  const TibController& hub = *TibController::Instance();
  return hub.IsInterstitialAdAvailable() && !hub.HasRemoveAds() &&
         !AppController::IsSubscriptionEnabled() && !TibController::IsInterAdUnitCooldown() &&
         !LoadingController::Instance()->IsLoading();
}

void ShowInterstitial() {
  // It closes after this scene has gone.
  const auto onClosed = Callback<>::Unowned([] {
    if (const auto idle = IdleInterstitialAdController::Instance()) idle->ResetTimer();
    AdBreakController::ResetAdBreak();
  });
  TibController::Instance()->ShowInterstitialAd(SaturateToInt(Game().CurrentLevel()), "result", {},
                                                {}, onClosed, /*isPollInterstitialAudioAd=*/false);
}

}  // namespace

void ResultGachaUI::OnStart() {
  for (const Ref<Button>& button : {view.buttonBonus, view.buttonNext}) {
    button->SetInteractable(false);
    // The buttons scale in before they can be tapped, so they must not look disabled while they
    // do.
    button->GetNode().Get<ui::ButtonLook>().SetGreysOut(false);
  }
  view.buttonBonus->onClick.Connect(this, &ResultGachaUI::OnClick_BtnBonus);
  view.buttonNext->onClick.Connect(this, &ResultGachaUI::OnClick_BtnNext);

  // Kept to compare with the count after the win, when the progress panel is shown.
  totalCompletedLevelOnStart = LinearFtueBooksController::TotalCompletedLinearLevels();
  const auto& cards = *GachaCollectionsController::Instance();
  nextUnlockGachaLevel = cards.GetNextGachaLinearLevel();
  // The first two collections both count from the start of the sequence.
  const std::vector<int64_t>& unlocks = cards.GachaLinearLevel();
  const auto next = std::ranges::find(unlocks, nextUnlockGachaLevel);
  // With unlocks at 5, 12 and 20, a next unlock of 20 has index 2 and gives 12 as the previous
  // one. For 5 or 12, or when nothing is found, the previous stays 0, the start of the sequence.
  if (next != unlocks.end() && next - unlocks.begin() >= 2) prevUnlockedGachaLevel = next[-1];
}

// ---- The reward

void ResultGachaUI::SetReward(RewardPtr newReward) {
  // A null reward is ignored and keeps what was set before. If none was ever set, Show goes to the
  // menu.
  if (!newReward) return;
  reward = std::move(newReward);
  // A pack leaves here, so the reward row and the earned keys are touched only for other rewards.
  if (const auto* pack = reward->As<RewardGachaPackSO>()) return SetupPack(*pack);
  view.rewardGroup->SetupReward(*reward, /*withNativeSize=*/true);
  ResultRules::RecordEarnedKeys(*reward);
}

void ResultGachaUI::SetupPack(const RewardGachaPackSO& packReward) {
  const GachaPack& pack = packReward.Pack().PackType();
  hasRewardsGacha = isPackUnopened = true;
  isRewardGachaPackNotCommon = pack != GachaPack::Small;

  auto& window = *GachaRewardPopupUIController::Instance();
  // The shared window is borrowed into this screen until OnClick_BtnNext calls ResetParent.
  window.MoveParent(*view.rectRewardGacha);
  // Stays off until Next is tapped, so the pack cannot be swiped open while the screen is still
  // coming in.
  window.SetSwipeAndShakeEnabled(false);
  const Callback<> onTrying(this, &ResultGachaUI::OnTryingToOpenCard);
  window.SetResultCallbacks(onTrying, onTrying, {this, [this] { isPackUnopened = false; }}, {},
                            {this, &ResultGachaUI::GoToMenu});
  // Opening again counts as an ad played, which makes GoToMenu skip the interstitial.
  window.SetShouldShowOpenAgain({this, [this] { hasAdsPlayed = true; }});
  // Given inside the win's grant, whose save holds the cards with the score; the report waits
  // for that save.
  GachaCollectionsController::Instance()->GivePack(pack, {}, /*isSilent=*/true);
  // Both captures are evaluated now and not at the commit, so the report holds the products
  // accumulated up to this point.
  Grant::AfterCommit([name = std::string(pack.packName),
                      products = UserData::GetAccumulatedProducts(true)] {
    OrvoAnalytics::EconomyEvent(
        {.purchaseName = name, .receivedProducts = products, .purchaseLocation = "level_reward"});
  });

  // Hidden until AppendRewardSteps switches it on for its entrance.
  view.rectRewardGacha->SetActive(false);
  SetY(*view.rectInfoReward, PackCaptionY);
  // A screen of 1080 by 1920 has a ratio of about 1.78 and gets the shifted layout; one of 1080 by
  // 2400, about 2.22, keeps the normal positions.
  if (1 / Screen::Get().Aspect() < TallScreenRatio) {
    SetY(*view.rectTop, PackTopY);
    SetY(*view.rectBottom, PackBottomY);
  }
}

// Needs a reward, which Show has checked. Money gets a fixed extra of 350; keys get the special
// daily bonus if there is one, else 2 keys.
void ResultGachaUI::SetBonusRV() {
  if (reward->As<RewardMoneySO>()) {
    bonusReward = RewardSO::CopyRewardWithNewAmount(*reward, BaseBonusMoneyAmount);
  } else if (reward->As<RewardKeySO>()) {
    bonusReward = ResultRules::SpecialDailyBonus();
    if (!bonusReward) bonusReward = RewardSO::CopyRewardWithNewAmount(*reward, BaseBonusKeyAmount);
  }
  // An empty bonusReward is also what later keeps the bonus button from appearing and being
  // enabled.
  if (!bonusReward) return;
  view.imageBonus->SetSprite(bonusReward->IconRewardItem());
  view.textBonusRV->SetText(
      fmt::format("+{} EXTRA", RewardSOExtensions::PaidAmount(*bonusReward).ToString()));
}

// ---- During the win

void ResultGachaUI::ShowConfettiBurst() {
  if (!confettiEnabled) return;
  SoundController::PlayResultConfettiSFX();
  view.particleConfettiBurst->Pop();
  // Only the poppers leave after 2 seconds; the layer itself stays until Show cuts it.
  view.particleConfettiBurst->DismissPoppers(PopperSeconds);
}

void ResultGachaUI::SetupGachaProgressResultUI() { view.rectProgress->SetActive(true); }

void ResultGachaUI::SetupRibbon() {
  const bool isHard = Game().CurrentLevelMode() == LevelMode::Hard;
  if (isHard) view.imageRibbon->SetTone(ui::tone::Red);
  // Hard is tested first, so a hard daily level reads "Hard Level!" and not "Challenge!".
  view.textTitle->SetText(isHard ? "Hard Level!" : Game().IsDaily() ? "Challenge!" : "Completed!");
}

void ResultGachaUI::ShowRibbon() {
  // Show brings the ribbon in by itself if this was not called during the win, so the flag keeps
  // it from entering twice.
  if (std::exchange(hasShownRibbon, true)) return;
  SetupRibbon();
  ScaleIn(view.imageRibbon, Seconds);
}

void ResultGachaUI::ShowThumbnail() {
  const LevelMetadata* metadata = Game().Metadata();
  // Without metadata the thumbnail and its texts are left out altogether.
  if (!metadata) return;
  view.imageThumbnail->SetSprite(Assets::Get().FindSprite(metadata->thumbnailColored));
  view.textBookTitle->SetText(metadata->title);
  view.textCompleted->SetText(fmt::format("All {} stickers", metadata->stickerCount));
  view.imageFrame->SetTone(FrameTone());
  view.rectThumbnail->SetActive(true);
  view.rectCompleted->SetActive(true);
  if (!HasNewOriginalLook()) view.thumbnailShine->Play();
  ScaleIn(view.rectThumbnail, Seconds);
}

void ResultGachaUI::ShowGachaCollectionUnlockProgressUI(Callback<> onComplete) {
  // A count of 7 at the start and 8 now means the win moved the player on; 7 and 7 means it did
  // not, and the panel is told so.
  const bool hasAdvanced =
      totalCompletedLevelOnStart < LinearFtueBooksController::TotalCompletedLinearLevels();
  view.gachaCollectionUnlockProgressUI->Show(prevUnlockedGachaLevel, nextUnlockGachaLevel,
                                             hasAdvanced, std::move(onComplete));
}

// ---- The screen

void ResultGachaUI::Show(Callback<> onComplete) {
  // A repeated call is dropped together with its callback.
  if (isShowing) return;
  if (!reward) return GoToMenu();
  isShowing = true;
  // Must run before AppendRewardSteps, which adds the bonus button only if a bonus exists.
  SetBonusRV();
  view.particleConfettiBurst->Cut();

  TweenSequences::Initialize(sequenceShow, this);
  sequenceShow.Insert(0, ScaleOut(view.rectThumbnail, Seconds))
      .Insert(0, ScaleOut(view.rectProgress, Seconds));
  float start = RewardStart;
  if (!hasShownRibbon) {
    sequenceShow.InsertCallback(start, [this] { ShowRibbon(); });
    // The ribbon pushes all later steps back by its own 0.25 seconds, so the caption starts at
    // 0.575 instead of 0.325.
    start += Seconds;
  }
  AppendRewardSteps(start - CaptionLead);
  // The wait is appended after the last step. With the ribbon already shown, Next starts at 1.075,
  // ends at 1.325, and the buttons work from 1.425 seconds on.
  sequenceShow.AppendInterval(SettleSeconds).OnComplete([this, onComplete] {
    // The caller is told first, and only then can the player tap.
    onComplete();
    EnableButtons();
  });
}

void ResultGachaUI::AppendRewardSteps(float start) {
  // Once the caption is in, the page that has scaled away is switched off, and the in-game overlay
  // is exchanged for this screen's own in the same callback.
  sequenceShow.Insert(start, ScaleIn(view.rectInfoReward, Seconds).OnComplete([this] {
    view.rectThumbnail->SetActive(false);
    view.rectProgress->SetActive(false);
    view.particleSparkle->SetActive(isRewardGachaPackNotCommon);
    InGameUIController::Instance()->HideResultOverlay();
    view.imageOverlay->SetActive(true);
  }));
  if (hasRewardsGacha) {
    // SetupPack switched it off, and the scale tween would not be seen on an inactive node.
    view.rectRewardGacha->SetActive(true);
    sequenceShow.Insert(start + Seconds, ScaleIn(view.rectRewardGacha, Seconds))
        .Join(ScaleIn(view.rectFakeGachaTextAmount, Seconds));
  } else {
    sequenceShow.Insert(start + Seconds, ScaleIn(view.rectRewardLayout, Seconds));
  }
  if (bonusReward) sequenceShow.Insert(start + 2 * Seconds, ScaleIn(view.buttonBonus, Seconds));
  // Keeps its place on the beat even without a bonus, so the total length does not depend on one.
  sequenceShow.Insert(start + 3 * Seconds, ScaleIn(view.buttonNext, Seconds));
}

void ResultGachaUI::EnableButtons() {
  if (bonusReward) {
    view.shineEffectButtonBonus->Play();
    view.buttonBonus->SetInteractable(true);
  }
  view.shineEffectButtonNext->Play();
  view.buttonNext->SetInteractable(true);
}

// ---- The buttons

void ResultGachaUI::OnClick_BtnNext() {
  // Both go dead before anything else, so a second tap cannot report or leave again.
  view.buttonNext->SetInteractable(false);
  view.buttonBonus->SetInteractable(false);
  LevelResults::ReportNextTap(Game(), "next_to_menu",
                              GameController::LinearFtueFirstGachaPackRewardLevel() + 1);
  // Clears the flag as it reads it: a closed pack is opened below, while a plain reward or an
  // opened pack goes straight to the menu.
  if (!std::exchange(isPackUnopened, false)) return GoToMenu();
  OnTryingToOpenCard();
  GachaRewardPopupUIController::Instance()->ResetParent();
  // The wait equals the scale-out in OnTryingToOpenCard, so swiping starts when this screen's
  // parts have gone.
  DelayedCall(this, Seconds,
              [] { GachaRewardPopupUIController::Instance()->SetSwipeAndShakeEnabled(true); });
}

void ResultGachaUI::OnTryingToOpenCard() {
  // Called both by Next and by the window's callbacks. Once the first run has switched the button
  // off, later calls do nothing.
  if (!view.buttonNext->IsActive()) return;
  view.particleSparkle->SetActive(false);
  ScaleOutDeactivate(view.imageRibbon, Seconds);
  ScaleOutDeactivate(view.rectInfoReward, Seconds);
  ScaleOutDeactivate(view.rectFakeGachaTextAmount, Seconds);
  view.buttonNext->SetInteractable(false);
  ScaleOutDeactivate(view.buttonNext, Seconds).Owner(this).OnComplete([this] {
    // The window's overlay takes over from this one in the same step, after the parts have scaled
    // out.
    view.imageOverlay->SetActive(false);
    GachaRewardPopupUIController::Instance()->SetOverlayEnabled(true);
  });
}

void ResultGachaUI::GoToMenu() {
  // Show, Next and the pack window can each lead here, and a second pass would ask for the ad and
  // the menu again.
  if (std::exchange(isLeaving, true)) return;
  // Comes before the scene change, because it reads the current level from the game.
  if (!hasAdsPlayed && CanShowInterstitial()) ShowInterstitial();
  Game().GoToMenu();
}

void ResultGachaUI::OnClick_BtnBonus() {
  // Nothing is paid on the tap itself; PayBonus is handed over as the callback for after the ad.
  AppController::Instance()->PayAfterRewardedAd(BonusPlacement, {this, &ResultGachaUI::PayBonus});
}

void ResultGachaUI::PayBonus() {
  hasAdsPlayed = true;
  // Taken away for good, so the bonus can be paid once per screen.
  view.buttonBonus->SetActive(false);
  RewardPopupOptions options({bonusReward});
  options.rewardScale = Vec2(1.25f);
  options.ribbonScale = Vec2(1.15f);
  options.rewardParentAnchoredPosition = {0, -77};
  options.OnHide = {this, [this] {
                      // Only a key bonus on a daily level is added to the row on screen and to the
                      // earned keys. SetReward has already recorded the base amount, so just the
                      // bonus amount is passed on here.
                      if (!Game().IsDaily() || !bonusReward->As<RewardKeySO>()) return;
                      view.rewardGroup->AddedAmount(bonusReward->Amount());
                      ResultRules::RecordEarnedKeys(*reward, bonusReward->Amount());
                    }};
  RewardPopupController::Instance()->Show(options);
}

}  // namespace peel
