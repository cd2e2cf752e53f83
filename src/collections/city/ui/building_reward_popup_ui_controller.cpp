/*
 * Presents the gift of a finished city and pays it out. OnStart listens to BuildingController,
 * whose completion signal leads to Show; the parts slide in, and only then does a tap count. The
 * tap starts StartClaimProcedure, a timed sequence that opens the box and ends in Payout, which
 * hands the rewards to the pack popup or the reward popup. The rewards and both callbacks are kept
 * here from Show until Hide, and a second Show in that time is ignored. Hide comes with the move
 * to the next city, or from the hide callback on the last one.
 */
#include "collections/city/ui/building_reward_popup_ui_controller.h"

#include <algorithm>

#include "collections/city/building_controller.h"
#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack.h"
#include "collections/packs/gacha_pack_so.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "core/audio/audio_manager.h"
#include "core/kit/kit.h"
#include "core/levels/level_metadata.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/tween/tweens.h"
#include "menus/main/menu_snapshots.h"
#include "platform/orvo_analytics.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr float MoveSeconds = 0.35f;
constexpr float ArrivingScale = 0.8f;
constexpr float LidRise = 150;
constexpr float OpenedBoxBelowMiddle = 130;
constexpr Vec2 GiftSize{360, 420};

// The box stands on the bottom edge of its parent: its centre is 180 up, half of its width of 360.
// The ribbon's centre is 45 below the top edge, and it has its own reference because it later
// moves as the lid.
ui::Element GiftBox(BuildingRewardPopupUIController::View& view) {
  using namespace ui;
  return Stack{
      Icon("wrapped-gift", GiftSize.x)
          .Name("rectGiftboxBottom")
          .CenteredAt(anchor::Bottom, {0, GiftSize.x / 2})
          .Into(view.rectGiftboxBottom),
      Icon("ribbon", GiftSize.x / 2)
          .Name("rectGiftboxTop")
          .CenteredAt(anchor::Top, {0, -GiftSize.x / 8})
          .Into(view.rectGiftboxTop),
  }
      .Name("rectGiftboxParent")
      .Size(GiftSize)
      .CenteredAt(anchor::Bottom, {0, 640})
      .Into(view.rectGiftboxParent);
}

}  // namespace

void BuildingRewardPopupUIController::AddTo(Node& parent) {
  using namespace ui;
  View view;
  const Element ribbon =
      Stack{Ribbon("City complete!", tone::Orange).Name("ribbonDefault").Into(view.ribbonDefault),
            Ribbon("City complete!", tone::Plum)
                .Name("ribbonLinearFTUE")
                .Hidden()
                .Into(view.ribbonLinearFTUE)};
  const Elements parts{
      Dimmer().Name("overlayUI").Into(view.overlayUI),
      InSafeArea({
          Rays(900).Name("rectDecor").CenteredAt(anchor::Center, {0, 200}).Into(view.rectDecor),
          LightLabel("", style::Display)
              .Name("textTitle")
              .CenteredAt(anchor::Top, {0, -360})
              .Into(view.textTitle),
          ribbon.Name("rectRibbon").CenteredAt(anchor::Top, {0, -200}).Into(view.rectRibbon),
          Icon("sparkles", IconSize::Hero)
              .Name("fireworkParticle")
              .CenteredAt(anchor::Center, {-260, 420})
              .Hidden()
              .Into(view.fireworkParticle),
          Icon("confetti-ball", IconSize::Hero)
              .Name("giftConfettiParticle")
              .CenteredAt(anchor::Center, {0, 120})
              .Hidden()
              .Into(view.giftConfettiParticle),
          GiftBox(view),
          LightLabel("Tap to claim", style::Heading)
              .Name("rectTapToClaim")
              .CenteredAt(anchor::Bottom, {0, 300})
              .Into(view.rectTapToClaim),
      }),
      TapArea("buttonTapToClaim").Fill().Into(view.buttonTapToClaim),
  };
  view.canvas = ScreenCanvas("BuildingRewardPopup", SortingOrder, parts).Hidden().Build(parent);
  // The controller sits beside its canvas, which shows only while a city's gift waits.
  parent.AddChild("BuildingRewardPopupUIController").Add<BuildingRewardPopupUIController>(view);
}

// Remembers where the layout put each part before anything moves. Show and the claim work out
// their targets from these positions, so showing the popup again does not make the parts drift.
void BuildingRewardPopupUIController::OnWake() {
  decorInitPos = view.rectDecor->AnchoredPosition();
  titleInitPos = view.textTitle->GetNode().AnchoredPosition();
  ribbonInitPos = view.rectRibbon->AnchoredPosition();
  giftboxParentInitPos = view.rectGiftboxParent->AnchoredPosition();
  tapToClaimInitPos = view.rectTapToClaim->AnchoredPosition();
  giftboxTopInitPos = view.rectGiftboxTop->AnchoredPosition();
  view.buttonTapToClaim->onClick.Connect(this, [this] {
    // Taps before the parts have arrived do nothing, and the exchange clears the flag at once, so
    // a second tap cannot start the payout twice.
    if (std::exchange(isReadyToClaim, false)) StartClaimProcedure();
  });
  view.canvas->SetActive(false);
}

void BuildingRewardPopupUIController::Show(RewardList newRewards, const std::string& title,
                                           Callback<bool> hideComplete, Callback<> claim) {
  // The flag stays set through the claim and the payout, until Hide. A call in that time loses its
  // rewards and callbacks.
  if (isShowing) return;
  const bool isLinear = MenuSnapshots::IsLinearFTUEEnabledOnStart();
  view.ribbonDefault->SetActive(!isLinear);
  view.ribbonLinearFTUE->SetActive(isLinear);
  isShowing = true;
  onHideComplete = std::move(hideComplete);
  onClaim = std::move(claim);
  rewards = std::move(newRewards);
  isReadyToClaim = false;
  // From here on the state that an earlier claim left is undone: StartClaimProcedure switches the
  // tap area off and lifts the lid, and Payout hides the box, the canvas and the overlay.
  view.buttonTapToClaim->GetNode().SetActive(true);
  view.overlayUI->GetNode().SetActive(true);
  view.giftConfettiParticle->SetActive(false);
  view.fireworkParticle->SetActive(false);
  view.canvas->SetActive(true);
  view.rectGiftboxParent->SetActive(true);
  // The lid rises by a relative move, so without this reset it would start 150 higher at each new
  // showing.
  view.rectGiftboxTop->SetAnchoredPosition(giftboxTopInitPos);
  // The box arrives at 0.8 of its size and grows to full size only when it moves to the middle
  // after the tap.
  view.rectGiftboxParent->SetScale(ArrivingScale);
  view.textTitle->SetText(title);

  // Jumps the part to its offset and returns the tween that brings it home, so that the caller can
  // add to it. Unscaled time keeps it moving when the game's time scale is changed.
  const auto arrive = [](Ref<Node> node, Vec2 home, Vec2 offset) {
    node->SetAnchoredPosition(home + offset);
    return TweenAnchoredMove(node, home, MoveSeconds).Ease(Ease::InOutBack).Unscaled();
  };
  arrive(view.rectDecor, decorInitPos, offsetTop);
  arrive(view.textTitle->GetNode(), titleInitPos, offsetTop);
  arrive(view.rectRibbon, ribbonInitPos, offsetTop);
  arrive(view.rectGiftboxParent, giftboxParentInitPos, offsetDown);
  // All five moves start together and last MoveSeconds, so the end of this last one stands for the
  // arrival of them all. Only then does the popup accept the tap.
  arrive(view.rectTapToClaim, tapToClaimInitPos, offsetDown)
      .OnComplete([this] {
        AudioManager::Instance()->Play("city_complete");
        view.fireworkParticle->SetActive(true);
        isReadyToClaim = true;
      })
      .Owner(this);
}

void BuildingRewardPopupUIController::StartClaimProcedure() {
  TibController::PlayClickSound();
  // The payout's popups take the touches from here on.
  view.buttonTapToClaim->GetNode().SetActive(false);
  const auto leave = [](Ref<Node> node, Vec2 to, float overshoot) {
    TweenAnchoredMove(node, to, MoveSeconds).Ease(Ease::InOutBack, overshoot).Unscaled();
  };
  // The height of the box's parent, taken now and captured by value, because the step that uses it
  // runs after this method has returned.
  const float canvasHeight = view.rectGiftboxParent->Parent()->Size().y;
  sequenceOnClaim =
      MakeSequence(this)
          .InsertCallback(0,
                          [this, leave] {
                            leave(view.textTitle->GetNode(), titleInitPos + offsetTop,
                                  DefaultOvershoot);
                            leave(view.rectRibbon, ribbonInitPos + offsetTop, DefaultOvershoot);
                            leave(view.rectTapToClaim, tapToClaimInitPos + offsetDown, 0);
                          })
          .InsertCallback(
              0.55f,
              [this, canvasHeight] {
                // The box is anchored to the bottom, so half the height is the middle. With a
                // parent 1920 high, it goes to 960 - 130 = 830, which leaves room above for the
                // lid.
                TweenAnchoredMoveY(view.rectGiftboxParent,
                                   canvasHeight * 0.5f - OpenedBoxBelowMiddle, MoveSeconds)
                    .Ease(Ease::OutBack, 0.25f)
                    .Unscaled();
                TweenScale(view.rectGiftboxParent, 1, MoveSeconds).Ease(Ease::OutQuart).Unscaled();
              })
          .InsertCallback(1.1f,
                          [this] {
                            // Relative to the lid's place in the box, so it keeps its distance
                            // while the box itself has moved.
                            TweenAnchoredMoveY(view.rectGiftboxTop, LidRise, MoveSeconds)
                                .Relative()
                                .Ease(Ease::OutQuad)
                                .Unscaled();
                          })
          .InsertCallback(1.45f,
                          [this] {
                            AudioManager::Instance()->Play("open_chest");
                            view.giftConfettiParticle->SetActive(true);
                          })
          .InsertCallback(1.8f, [this] { Payout(); })
          .Unscaled();
}

// Chooses between two ways of paying. Without a pack, the reward popup gets the whole list and
// both callbacks, and this canvas stays on behind it. With a pack, this canvas goes away, and the
// claim callback runs here, inside the grant, instead of in a popup.
void BuildingRewardPopupUIController::Payout() {
  view.rectGiftboxParent->SetActive(false);
  // Looks only at the top level of the list, so a pack inside a bundle would count as an ordinary
  // reward. CityRewards refuses such a bundle among the completion rewards.
  const auto pack = std::ranges::find_if(
      rewards, [](const RewardPtr& reward) { return reward->As<RewardGachaPackSO>() != nullptr; });
  if (pack == rewards.end()) {
    RewardPopupOptions options(rewards);
    options.withOverlay = false;
    options.buttonParentPos = {0, MenuSnapshots::IsLinearFTUEEnabledOnStart() ? 291.0f : 415.0f};
    options.OnHideComplete = onHideComplete;
    options.OnClaim = onClaim;
    RewardPopupController::Instance()->Show(options);
    return;
  }
  // Only the first pack is paid: a list that holds one holds nothing else.
  const GachaPack& kind = (*pack)->As<RewardGachaPackSO>()->Pack().PackType();
  const auto popup = GachaRewardPopupUIController::Instance();
  // Lifts the pack popup to 155, above this one's 150; the callback below resets it once the city
  // has been told.
  popup->SetSortingOrder(SortingOrder + 5);
  view.overlayUI->GetNode().SetActive(false);
  // Everything else has left the screen: the pack popup takes over until the city moves on.
  view.canvas->SetActive(false);
  // The pack and the claimed city reach the disk in one save, before the pack opens.
  Grant("the city's gift box")
      .Give([&] {
        GachaCollectionsController::Instance()->GivePack(
            kind,
            {this,
             [this] {
               onHideComplete(false);
               GachaRewardPopupUIController::Instance()->ResetSortingOrder();
             }},
            false, true);
        onClaim();
      })
      .Then([name = std::string(kind.packName)] {
        OrvoAnalytics::EconomyEvent(
            {.purchaseName = name,
             .spentProducts = UserData::GetAccumulatedConsumedMoneyWithoutFlush(),
             .receivedProducts = UserData::GetAccumulatedProducts(false),
             .purchaseLocation = "level_reward"});
      })
      .Commit();
}

void BuildingRewardPopupUIController::Hide() {
  isShowing = false;
  isReadyToClaim = false;
  rewards.clear();
  onHideComplete = nullptr;
  onClaim = nullptr;
  // Stops a claim that is still under way, so that its last step cannot reach Payout after the
  // rewards and callbacks have been dropped.
  sequenceOnClaim.Kill();
  view.canvas->SetActive(false);
}

void BuildingRewardPopupUIController::OnStart() {
  const auto city = BuildingController::Instance();
  if (!city) return;
  city->OnShowCompletionReward.Connect(this, [this](const RewardList& list) {
    const Ref<BuildingController> owner = BuildingController::Instance();
    const LevelMetadata* metadata = owner->Metadata();
    // A city without metadata still gets its gift, under an empty title.
    Show(list, metadata ? metadata->title : std::string(),
         {this,
          [this](bool) {
            // Looked up anew, since the popup may close long after the signal and the controller
            // may be gone by then.
            const Ref<BuildingController> controller = BuildingController::Instance();
            if (!controller) return;
            // Worked out before the reload is called. With a top level of 5, level 4 gives 5 > 5,
            // which is false, and level 5 gives 6 > 5, which is true. The last city hides the
            // popup here; the others leave that to OnMovedToNextCity.
            const bool isLast = controller->CurrentLevel() + 1 > BuildingController::MaxLevel();
            controller->OnFinishedShowReward_Reload();
            if (isLast) Hide();
          }},
         {this, [] {
            if (const auto controller = BuildingController::Instance()) controller->ClaimReward();
          }});
  });
  city->OnMovedToNextCity.Connect(this, &BuildingRewardPopupUIController::Hide);
}

}  // namespace peel
