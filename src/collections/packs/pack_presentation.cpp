/*
 * Shows the items of a pack one after another on two reusable displays, one for rewards and one
 * for cards. Load prepares the first item while the panel is hidden, Reveal scales the panel in,
 * and from then on Update handles one press at a time. canShowNext is the gate: it closes at a
 * press and opens again once the next item is ready. The press after the last item hides the
 * displays and raises onFinished.
 */
#include "collections/packs/pack_presentation.h"

#include "collections/packs/gacha_popup_reward_highlight_ui.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "engine/input/input.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 HighlightPlace{0, 110};
constexpr float SlideOvershoot = 300;
constexpr float SlideSeconds = 0.65f;
// Shorter than SlideSeconds, so the next item appears while the old one still has 0.15 seconds
// left to slide.
constexpr float SecondsUntilNext = 0.5f;
constexpr float SecondsUntilReady = 0.15f;

}  // namespace

Element PackPresentation::View() {
  using Highlight = GachaPopupRewardHighlightUI;
  const Element remaining =
      Stack{Card({}, tone::Gold).Size(104, 140).Rotate(14).CenteredAt(anchor::Center, {-24, -4}),
            Card({Line("", style::Heading).Name("textRewardRemaining")}, tone::Paper)
                .Padding({0, 0, 0, LipHeight})
                .Size(104, 140)};
  return Stack{Rays(1500, palette::Gold.WithAlpha(0.5f)).CenteredAt(anchor::Center, HighlightPlace),
               SparkleBurst(720).Name("particleReveal").CenteredAt(anchor::Center, HighlightPlace),
               Highlight::RewardView().CenteredAt(anchor::Center, HighlightPlace),
               Highlight::CardView().CenteredAt(anchor::Center, HighlightPlace),
               Row{remaining, LightLabel("left")}.CenteredAt(anchor::Center, {0, -660}),
               LightLabel("Tap to continue", style::Body).CenteredAt(anchor::Center, {0, -830})}
      .Name("rectRewardHighlightPanel")
      .Fill()
      .Add<Touchable>()
      .Add<Button>()
      .Do([](Node& node) {
        PackPresentation& self = node.Add<PackPresentation>();
        self.rewardHighlight = PartOf(node, "rewardHighlight").Get<Highlight>();
        self.cardHighlight = PartOf(node, "cardHighlight").Get<Highlight>();
        self.textRewardRemaining = PartOf(node, "textRewardRemaining").Get<Text>();
        self.particleReveal = PartOf(node, "particleReveal").Get<ParticleSystem>();
      });
}

void PackPresentation::Load(std::vector<PackItem> items) {
  // Ends a scale-in left over from Reveal, whose completion would open the gate for the new pack
  // too early.
  KillTweens(*this);
  SetActive(false);
  canShowNext = false;
  allRewards = std::move(items);
  HideHighlights();
  PutOnHighlight(0);
}

void PackPresentation::Reveal() {
  SoundController::PlaySpawnCard();
  SetActive(true);
  TweenShortcuts::ScaleIn(*this, PopInSeconds).OnComplete([this] { canShowNext = true; });
}

void PackPresentation::Update() {
  if (!canShowNext || !Input::Get().PointerPressed()) return;
  canShowNext = false;
  // With three items, the presses at index 0 and 1 advance and the one at index 2 finishes.
  if (shownIndex + 1 < allRewards.size()) {
    StartRoutine(AdvanceRoutine());
  } else {
    HideHighlights();
    onFinished.Raise();
  }
}

Routine PackPresentation::AdvanceRoutine() {
  co_await NextFrame();
  // Half of both widths brings the item just past the edge, and the overshoot carries it further.
  // A panel 1080 wide and an item 638 wide give 1159.
  const float offScreen = (GetNode().Size().x + currentHighlight->Size().x) / 2 + SlideOvershoot;
  TweenAnchoredMoveX(currentHighlight, offScreen, SlideSeconds)
      .Ease(Ease::InOutBack)
      .Unscaled()
      .HideOnComplete(currentHighlight);
  co_await WaitRealSeconds(SecondsUntilNext);

  PutOnHighlight(shownIndex + 1);
  TweenShortcuts::ScaleIn(currentHighlight, PopInSeconds);
  particleReveal->Restart();
  SoundController::PlaySpawnCard();
  co_await WaitRealSeconds(SecondsUntilReady);
  canShowNext = true;
}

void PackPresentation::PutOnHighlight(size_t index) {
  shownIndex = index;
  // An empty list passed to Load ends here, as at throws for index 0.
  const PackItem& item = allRewards.at(index);
  if (const auto* card = std::get_if<GachaCard>(&item)) {
    cardHighlight->Set(*card);
    currentHighlight = cardHighlight->LayoutRect();
  } else {
    rewardHighlight->Set(*std::get<RewardPtr>(item));
    currentHighlight = rewardHighlight->LayoutRect();
  }
  // When two cards follow each other, the same display is still sliding out. Its tweens have to
  // end before place, scale and visibility are reset, or they would move it away again.
  KillTweens(currentHighlight);
  currentHighlight->SetActive(true);
  currentHighlight->SetAnchoredPosition(HighlightPlace);
  currentHighlight->SetScale(1);
  // Counts what is still to come: the first of five items shows 4.
  textRewardRemaining->SetText(std::to_string(allRewards.size() - index - 1));
}

void PackPresentation::HideHighlights() const {
  rewardHighlight->SetActive(false);
  cardHighlight->SetActive(false);
}

}  // namespace peel
