/*
 * Builds a calendar cell and lets its owner set the picture, the amount and the colours.
 * CalendarReward adds the component to the built node and finds its parts by name, and the setters
 * rely on those references.
 */
#include "economy/rows/reward_ui.h"

#include "core/effects/grayscale_modifier.h"
#include "core/kit/kit.h"
#include "core/kit/parts/scale_to_fit.h"
#include "core/util/number_format.h"

namespace peel {
namespace {

constexpr Vec2 IconRoom{140};

}  // namespace

ui::Element CalendarReward() {
  using namespace ui;
  const Element amount =
      Pill({Line("", style::Caption.On(tone::Plum)).Name("textAmount")}, palette::Plum)
          .Padding({space::Small, 0});
  return Column{
      Column{Stack{Picture(nullptr, IconRoom).Name("imageIcon").At(anchor::Center)}.Size(IconRoom),
             amount}
          .Name("content")
          .Gap(0)}
      .Name("reward")
      .Do([](Node& node) {
        auto& cell = node.Add<RewardUI>();
        cell.content = PartOf(node, "content");
        cell.imageIcon = PartOf(node, "imageIcon").Get<Image>();
        cell.textAmount = PartOf(node, "textAmount").Get<Text>();
        cell.grayscale = node.Add<GrayscaleModifier>();
      });
}

void RewardUI::SetSprite(SpritePtr image) {
  imageIcon->SetSprite(std::move(image));
  // The native size is that of the current sprite, so it has to follow SetSprite and come before
  // the fit.
  imageIcon->SetNativeSize();
  ui::ScaleDownToFit(imageIcon->GetNode(), IconRoom);
}

void RewardUI::SetAmount(int amount) {
  textAmount->SetText(Utils::GetTextAmount(int64_t{amount}, true));
}

void RewardUI::SetAmount(const BigInteger& amount) {
  textAmount->SetText(Utils::GetTextAmount(amount, true));
}

// SetSprite resizes the icon, so read this after the picture is set, and again after a change.
float RewardUI::GetIconHeight() const { return imageIcon->GetNode().Size().y; }

// This name hides the SetActive(bool) inherited from Component; to hide the whole cell, go through
// Rect().
void RewardUI::SetActive() { grayscale->Revoke(); }

void RewardUI::SetNonActive() { grayscale->Apply(); }

}  // namespace peel
