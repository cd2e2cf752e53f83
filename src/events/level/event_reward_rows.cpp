/*
 * Builds the two kinds of row in the rewards list, pouch and gift box, and updates their texts and
 * looks. EventRewardPouch and EventRewardGiftBox lay out the nodes, and Bind finds them by name
 * and attaches the matching component. The required amount and the active look are stored in the
 * row, and a change to either writes the whole info text anew, because the colour is part of its
 * markup. The tick and the sparkles have no stored flag: whether the mark node is active is the
 * state.
 */
#include "events/level/event_reward_rows.h"

#include <fmt/core.h>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/grayscale_modifier.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"

namespace peel {
namespace {

constexpr Color ColorStickerAmountActive = ui::palette::Orange;
constexpr Color ColorStickerAmountInactive = ui::palette::SoftInk;
constexpr Vec2 PouchSize{300, 330};
constexpr float PouchIconSize = 120;
constexpr Vec2 GiftBoxSize{940, 230};

// Gives six hex digits without alpha, as the colour tag in the text takes them: (1, 0.6, 0)
// becomes FF9900. The clamp keeps each channel at two digits; 1.2 would otherwise give 306, which
// is 132 in hex, and break the tag.
std::string HexOf(Color color) {
  const auto channel = [](float value) { return RoundToInt(Clamp(value, 0.0f, 1.0f) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

// Rows sit in a hidden window, and are set before they ever wake.
EventRewardRowUI::EventRewardRowUI(View view, bool isGiftBox)
    : view(std::move(view)),
      isGiftBox(isGiftBox),
      hexStickerAmountActive(HexOf(ColorStickerAmountActive)),
      hexStickerAmountInactive(HexOf(ColorStickerAmountInactive)),
      hexCurrentStickerAmountColor(hexStickerAmountActive) {}

void EventRewardRowUI::SetRequiredSticker(int amount) {
  requiredAmount = amount;
  RenderInfo();
}

void EventRewardRowUI::SetActive(bool active) {
  isActiveLook = active;
  active ? view.grey->Revoke() : view.grey->Apply();
  // Has to be set before RenderInfo below, which writes this colour into the text.
  hexCurrentStickerAmountColor = active ? hexStickerAmountActive : hexStickerAmountInactive;
  // Only pouches have this label; for a gift box the reference is empty.
  if (view.textGift) {
    view.textGift->SetColor(active ? ui::palette::Ink : ui::palette::SoftInk);
  }
  RenderInfo();
}

void EventRewardRowUI::RenderInfo() const {
  constexpr const char* PouchText = "Place<br><color=#{0}>{1}</color> stickers";
  constexpr const char* GiftBoxText = "Place <color=#{0}>{1}</color> stickers";
  // The format is picked while running, so it cannot be checked at compile time and needs
  // fmt::runtime. Both texts must therefore keep {0} for the colour and {1} for the amount.
  view.textInfo->SetText(fmt::format(fmt::runtime(isGiftBox ? GiftBoxText : PouchText),
                                     hexCurrentStickerAmountColor, requiredAmount));
}

// Relies on the gift label, which Bind looks up for pouches only.
void EventRewardPouchUI::SetRewardNumber(int number) const {
  GetView().textGift->SetText(fmt::format("GIFT {0}", number));
}

void EventRewardPouchUI::ShowCheckmark() const {
  TweenShortcuts::ScaleIn(GetView().mark, ui::PopInSeconds);
}

// Sets the tick at once, without the pop of ShowCheckmark, which suits a row that was reached
// earlier.
void EventRewardPouchUI::SetCheckmarkVisibility(bool visible) const {
  GetView().mark->SetActive(visible);
}

bool EventRewardPouchUI::IsChecked() const { return GetView().mark->IsActive(); }

void EventRewardGiftBoxUI::ShowParticle(bool visible) const { GetView().mark->SetActive(visible); }

bool EventRewardGiftBoxUI::IsParticleShowing() const { return GetView().mark->IsActive(); }

namespace {

// Row is the component to attach. Its constructor takes just the view and passes on whether it is
// a gift box, so hasGiftLabel has to fit the type chosen.
template <class Row>
ui::Element Bind(ui::Element row, bool hasGiftLabel) {
  return row.Do([hasGiftLabel](Node& node) {
    // The tick stays green on a reached row.
    auto& grey = ui::PartOf(node, "body").Add<GrayscaleModifier>();
    EventRewardRowUI::View view{.textInfo = ui::PartOf(node, "textInfo").Get<Text>(),
                                .grey = grey,
                                .mark = ui::PartOf(node, "mark")};
    // A gift box has no node named textGift, so it is not searched for there.
    if (hasGiftLabel) view.textGift = ui::PartOf(node, "textGift").Get<Text>();
    node.Add<Row>(view);
  });
}

}  // namespace

// The index goes only into the node's name. The label starts as GIFT 1 in every pouch until
// SetRewardNumber is called.
ui::Element EventRewardPouch(int index) {
  using namespace ui;
  const Element body = Card({Line("GIFT 1", style::Heading).Name("textGift").Size(240, 60),
                             Icon("purse", PouchIconSize).Name("imagePouch"),
                             Label("", style::Caption).Name("textInfo").Size(240, 100)},
                            tone::Paper)
                           .Name("body")
                           .Gap(space::Tiny)
                           .Fill();
  // The tick is placed beside the body, not in it, and hidden until the reward is reached.
  return Bind<EventRewardPouchUI>(
      Stack{body, Stack{Shape(palette::Green, radius::Pill).Fill(), Symbol("check", 56)}
                      .Name("mark")
                      .Size(Vec2(80))
                      .CenteredAt(anchor::TopRight, {-12, -12})
                      .Hidden()}
          .Name("pouch" + std::to_string(index))
          .Size(PouchSize),
      /*hasGiftLabel=*/true);
}

ui::Element EventRewardGiftBox() {
  using namespace ui;
  const Element body = Card({Row{Icon("wrapped-gift", IconSize::Large).Name("imageGiftBox"),
                                 Label("", style::Heading).Name("textInfo").Size(560, 120)}
                                 .Gap(space::Medium)},
                            tone::Paper)
                           .Name("body")
                           .Fill();
  // The sparkles cover the whole row and, unlike the pouch's tick, are not hidden at the start, so
  // ShowParticle(false) is needed to have a row without them.
  return Bind<EventRewardGiftBoxUI>(
      Stack{body, Twinkles(GiftBoxSize, 40).Name("mark")}.Name("giftBox").Size(GiftBoxSize),
      /*hasGiftLabel=*/false);
}

}  // namespace peel
