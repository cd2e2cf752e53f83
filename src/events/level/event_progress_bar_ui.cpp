/*
 * Builds the tappable milestone bar and drives what it shows. EventProgressBar lays out named
 * nodes, and its Do step looks the same names up again and hands them to the component as its
 * View. From then on callers push progress, the kind of reward and the info mark into the
 * component, which raises onClick when the button is tapped. The reward kind and the info mark are
 * remembered, so asking for what is already shown starts no second tween.
 */
#include "events/level/event_progress_bar_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/widgets/progress_bar_ui.h"
#include "economy/counters/currency_panels.h"
#include "events/level/panel_event_currency.h"

namespace peel {
namespace {

constexpr Vec2 BarSize{600, 110};
constexpr float ItemSize = 120;
constexpr float PulseScale = 1.5f;
constexpr float PulseSeconds = 0.25f;

}  // namespace

// The looks set here match the initial values of currentRewardType and isInfoVisible. They have to
// agree, because SetRewardType(Pouch) or HideInfoMark() on a fresh bar returns early and would
// leave a wrong icon standing.
void EventProgressBarUI::OnWake() {
  view.goPouch->SetActive(true);
  view.goGiftBox->SetActive(false);
  view.goInfoMark->SetActive(false);
  view.button->onClick.Connect(this, [this] { onClick.Raise(); });
}

void EventProgressBarUI::SetProgress(float current, float start, float end) const {
  // Whole numbers are compared, so 29.6 of 30 is not yet the end, while 30.2 is. Passing 1 of 1
  // also avoids an empty span when start equals end.
  if (TruncateToInt(current) == TruncateToInt(end)) {
    view.progressBarUI->SetProgress(1, 1);
  } else {
    // The fill counts from the previous milestone: 15 between 10 and 30 is 5 of 20, a quarter of
    // the bar.
    view.progressBarUI->SetProgress(current - start, end - start);
  }
  // The text is set apart from the fill, since the bar was given span figures: the same case must
  // read 15 of 30, not 5 of 20.
  view.progressBarUI->ForceSetText(current, end);
}

void EventProgressBarUI::SetRewardType(RewardType type) {
  if (type == currentRewardType) return;
  currentRewardType = type;
  const bool isGiftBox = type == RewardType::GiftBox;
  TweenShortcuts::ScaleIn(isGiftBox ? view.goGiftBox : view.goPouch, ui::PopInSeconds);
  TweenShortcuts::ScaleOutDeactivate(isGiftBox ? view.goPouch : view.goGiftBox, ui::PopOutSeconds);
}

void EventProgressBarUI::ShowInfoMark() {
  if (isInfoVisible) return;
  isInfoVisible = true;
  TweenShortcuts::ScaleIn(view.goInfoMark, ui::PopInSeconds);
}

void EventProgressBarUI::HideInfoMark() {
  if (!isInfoVisible) return;
  isInfoVisible = false;
  TweenShortcuts::ScaleOutDeactivate(view.goInfoMark, ui::PopOutSeconds);
}

bool EventProgressBarUI::Interactable() const { return view.button->IsInteractable(); }

void EventProgressBarUI::SetInteractable(bool interactable) const {
  view.button->SetInteractable(interactable);
}

void EventProgressBarUI::Pulsate() {
  if (pulsateSequence.IsAlive()) return;
  // The pulse scales the parent of both icons, so it does not fight the scale tweens that
  // SetRewardType runs on the icons themselves. It takes half a second, up to 1.5 and back to 1.
  pulsateSequence =
      MakeSequence(this)
          .Append(TweenScale(view.goEventItem, PulseScale, PulseSeconds).Ease(Ease::OutBack))
          .Append(TweenScale(view.goEventItem, 1.0f, PulseSeconds).Ease(Ease::OutBack))
          .Unscaled();
}

ui::Element EventProgressBar(const std::string& currencyId) {
  using namespace ui;
  // The fill runs from under the currency's icon to under the reward's.
  constexpr Margins FillMargins{70, 14, 90, 14};
  // The offset is -120 / 2 + 20 = -40, so the icon's centre lies 40 inside the right end and its
  // edge sticks out by 20.
  const Element item = Stack{Icon("purse", ItemSize).Name("goPouch"),
                             Icon("wrapped-gift", ItemSize).Name("goGiftBox").Hidden()}
                           .Name("goEventItem")
                           .Size(Vec2(ItemSize))
                           .CenteredAt(anchor::Right, {-ItemSize / 2 + 20, 4});
  const Element body =
      Stack{CountBar("progressBarUI", tone::Gold).Fill(FillMargins),
            Icon(CurrencyIconName(currencyId), IconSize::Medium).Name("icon").At(anchor::Left),
            item,
            Stack{Shape(palette::Sky, radius::Pill).Fill(), Symbol("info", 44)}
                .Name("goInfoMark")
                .Size(Vec2(56))
                .CenteredAt(anchor::TopRight, {-8, -6})
                .Hidden()}
          .Name("panelEvent")
          .Size(BarSize);
  // The id is captured by value, because the reference passed in need not outlive this call. A
  // node renamed above must be renamed in the lookups below as well.
  return Tappable("eventProgressBar", body).Do([currencyId](Node& node) {
    node.Add<PanelEventCurrency>(currencyId).marker = PartOf(node, "icon");
    node.Add<EventProgressBarUI>(EventProgressBarUI::View{
        .button = node.Get<Button>(),
        .progressBarUI = PartOf(node, "progressBarUI").Get<ProgressBarUI>(),
        .goEventItem = PartOf(node, "goEventItem"),
        .goPouch = PartOf(node, "goPouch"),
        .goGiftBox = PartOf(node, "goGiftBox"),
        .goInfoMark = PartOf(node, "goInfoMark")});
  });
}

}  // namespace peel
