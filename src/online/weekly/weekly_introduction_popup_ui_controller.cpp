/*
 * Builds the weekly rewards popup and plays its entrance. AddTo builds the node tree first, which
 * fills a View and the list of steps to reveal, and then attaches the components that need those
 * references. On start, each tier is filled once from WeeklyTiers. Show runs as a chain in which
 * the window scales in, the steps play and the continue button grows, and Hide undoes it; the
 * isShowing flag makes repeated calls of either harmless.
 */
#include "online/weekly/weekly_introduction_popup_ui_controller.h"

#include <fmt/format.h>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "online/server_manager.h"
#include "tutorials/hands/tutorial_info_show_sequence.h"

namespace peel {
namespace {

using namespace ui;

constexpr float OverlaySeconds = 0.15f;
constexpr float Seconds = 0.25f;
constexpr float ContinueDelay = 0.5f;
constexpr float ItemIconSize = 96;
constexpr float TierWidth = 900;

// Built hidden, because picture and amount are still empty; WeeklyRewardItemUI::Initialize fills
// them and makes the node visible. Serves both the template inside a tier and the items added for
// a bundle.
Element ItemRow(Ref<Image>& icon, Ref<Text>& amount) {
  return Column{Picture(nullptr, Vec2(ItemIconSize)).Name("iconReward").Into(icon),
                Line("", style::Caption.Colored(palette::Ink))
                    .Name("textRewardAmount")
                    .Size(140, 52)
                    .Into(amount)}
      .Name("WeeklyRewardItemUI")
      .Gap(0)
      .Hidden();
}

// The references are handed back through the parameters and are read by AddTo once the tree is
// built. The tier number goes only into the node's name.
Element TierRow(int tier, Ref<Node>& rewards, Ref<Node>& templateNode, Ref<Image>& icon,
                Ref<Text>& amount, Ref<Text>& crowns) {
  return Panel(
             {Row{
                 Row{Icon("crown", IconSize::Small),
                     Line("", style::Heading).Name("textRequiredCrowns").Size(240, 72).Into(crowns)}
                     .Gap(space::Tiny),
                 Row{ItemRow(icon, amount).Into(templateNode)}
                     .Name("rectRewards")
                     .Gap(space::Tiny)
                     .Grow()
                     .Into(rewards)}
                  .Gap(space::Small)},
             palette::Tray)
      .Name(fmt::format("WeeklyRewardTierUI{}", tier))
      .Width(TierWidth);
}

}  // namespace

// ---- One reward

WeeklyRewardItemUI& WeeklyRewardItemUI::AddTo(Node& parent) {
  // Both references are filled by the time Build returns, so the component can only be added after
  // it.
  Ref<Image> icon;
  Ref<Text> amount;
  Node& node = ItemRow(icon, amount).Build(parent);
  return node.Add<WeeklyRewardItemUI>(icon, amount);
}

void WeeklyRewardItemUI::Initialize(SpritePtr icon, int amount) {
  iconReward->SetSprite(std::move(icon));
  textRewardAmount->SetText(fmt::format("x{}", amount));
  GetNode().SetActive(true);
}

// ---- One tier

void WeeklyRewardTierUI::Initialize(const RewardSO& rewards, const std::string& requiredCrowns) {
  // Call this once for a tier: each call with a bundle adds its items again, and nothing removes
  // the earlier ones. A bundle without rewards leaves the row with no item.
  if (const auto* bundle = rewards.As<RewardBundleSO>()) {
    for (const RewardPtr& reward : bundle->rewards) {
      WeeklyRewardItemUI::AddTo(*rectRewards)
          .Initialize(reward->IconRewardItem(), reward->Amount());
    }
    itemTemplate->GetNode().SetActive(false);
  } else {
    itemTemplate->Initialize(rewards.IconRewardItem(), rewards.Amount());
  }
  textRequiredCrowns->SetText(requiredCrowns);
}

// ---- The popup

void WeeklyIntroductionPopupUIController::AddTo(Node& root) {
  View view;
  std::vector<Ref<Node>> steps;
  struct TierParts {
    Ref<Node> rewards, templateNode;
    Ref<Image> icon;
    Ref<Text> amount, crowns;
  };
  // One entry for each tier in an array of fixed size, so the references handed to TierRow stay
  // valid while the content list grows.
  std::array<TierParts, WeeklyTiers::Count> parts;
  Elements content{Body("Win crowns in the weekly tournaments. The more you win in a week, the "
                        "better your reward.")
                       .Width(TierWidth)
                       .Into(steps)};
  for (int tier = 0; tier < WeeklyTiers::Count; ++tier) {
    TierParts& part = parts[static_cast<size_t>(tier)];
    content.push_back(
        TierRow(tier + 1, part.rewards, part.templateNode, part.icon, part.amount, part.crowns)
            .Into(steps));
  }
  // The button is left out of the steps, because Show brings it in by itself after they have
  // played.
  content.push_back(PrimaryButton("buttonContinue", "Continue")
                        .Add<ImageShineEffect>()
                        .Into(view.buttonContinue)
                        .Into(view.imageShineEffect));
  view.popup = Popup(root, "WeeklyIntroductionPopup", {.title = "Weekly Rewards"},
                     Column(std::move(content)).Gap(space::Small));
  // The steps are gathered while the popup is built, so the sequence has to be added after that:
  // the text and one row for each tier.
  view.sequence = view.popup->GetNode().Add<TutorialInfoShowSequence>(steps);
  // Goes through the tiers in ascending order, because InitializeRewardWeeklyLeaderboards matches
  // views, rewards and texts by index.
  for (TierParts& part : parts) {
    auto& item = part.templateNode->Add<WeeklyRewardItemUI>(part.icon, part.amount);
    view.weeklyRewardTierUIs.push_back(
        part.rewards->Add<WeeklyRewardTierUI>(part.rewards, &item, part.crowns));
  }
  view.popup->GetNode().Add<WeeklyIntroductionPopupUIController>(std::move(view));
}

// Each threshold is the last count of its tier and the next tier starts one above it, so the
// ranges have no gap or overlap as long as the thresholds ascend. Thresholds 3, 4 and 9 give "1 -
// 3", "4 - 4", "5 - 9" and "10++".
std::array<std::string, 4> WeeklyIntroductionPopupUIController::RequiredCrownTexts(
    const std::array<int, 3>& thresholds) {
  return {fmt::format("1 - {}", thresholds[0]),
          fmt::format("{} - {}", thresholds[0] + 1, thresholds[1]),
          fmt::format("{} - {}", thresholds[1] + 1, thresholds[2]),
          fmt::format("{}++", thresholds[2] + 1)};
}

void WeeklyIntroductionPopupUIController::OnWake() {
  if (!IsInstance()) return;
  // Show keeps the button disabled while it grows, and it should not look grey during that time.
  view.buttonContinue->GetNode().Get<ButtonLook>().SetGreysOut(false);
  view.buttonContinue->onClick.Connect(this, &WeeklyIntroductionPopupUIController::Hide);
}

void WeeklyIntroductionPopupUIController::InitializeRewardWeeklyLeaderboards() {
  const WeeklyTiers& tiers = WeeklyTiers::Get();
  const std::array<std::string, 4> texts = RequiredCrownTexts(tiers.thresholds);
  // The index is shared with the rewards and the four texts, so there may be no more than four
  // tiers.
  for (size_t tier = 0; tier < view.weeklyRewardTierUIs.size(); ++tier) {
    view.weeklyRewardTierUIs[tier]->Initialize(*tiers.rewards[tier], texts[tier]);
  }
}

void WeeklyIntroductionPopupUIController::Show() {
  if (std::exchange(isShowing, true)) return;
  PopupFrame& popup = *view.popup;
  // An earlier showing left the button enabled and at full size, so both are set back before the
  // window appears.
  view.buttonContinue->SetInteractable(false);
  view.buttonContinue->GetNode().SetScale(0);
  popup.overlay->SetActive(true);
  TweenShortcuts::FadeIn(popup.overlay, DimmerOpacity, OverlaySeconds);
  TweenShortcuts::ScaleIn(popup.window, Seconds).OnStart([this] {
    view.popup->window->SetActive(true);
    view.imageShineEffect->Play();
    // The button starts to grow 0.5 s after the steps have ended and takes 0.25 s, so it accepts a
    // click 0.75 s after them.
    view.sequence->PlaySequence().AppendCallback([this] {
      TweenScale(view.buttonContinue, 1, Seconds)
          .Delay(ContinueDelay)
          .Ease(Ease::OutBack, TweenShortcuts::Overshoot)
          .Unscaled()
          .OnComplete([this] { view.buttonContinue->SetInteractable(true); });
    });
  });
}

void WeeklyIntroductionPopupUIController::Hide() {
  if (!std::exchange(isShowing, false)) return;
  PopupFrame& popup = *view.popup;
  TweenShortcuts::FadeOutDeactivate(popup.overlay, Seconds);
  // The sequence and the shine are stopped only when the window has shrunk, so the content does
  // not change while it is still visible.
  TweenShortcuts::ScaleOut(popup.window, Seconds).OnComplete([this] {
    view.sequence->KillSequence();
    view.imageShineEffect->Stop();
    view.popup->window->SetActive(false);
  });
}

}  // namespace peel
