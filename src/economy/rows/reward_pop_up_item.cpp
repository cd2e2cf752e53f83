/*
 * Builds the pills that show a reward each, and fills a row with them. Fill empties the row, makes
 * a pill for the reward or for each child of a bundle, and keeps what it pays as the base amount.
 * SetAmount changes only the text, so callers can work out new amounts from that base.
 */
#include "economy/rows/reward_pop_up_item.h"

#include "core/kit/kit.h"
#include "core/kit/parts/scale_to_fit.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/reward_so_extensions.h"
#include "engine/ui/canvas_group.h"

namespace peel {
namespace {

constexpr Vec2 IconRoom{112};

}  // namespace

ui::Element RewardItem() {
  using namespace ui;
  return Pill({Stack{Picture(nullptr, IconRoom).Name("icon").At(anchor::Center)}.Size(IconRoom),
               Line("", style::Title.Colored(palette::White)).Name("textAmount")},
              tone::Ink.lip)
      .Name("rewardItem")
      .Gap(space::Small)
      .Padding({space::Medium, 18, space::Large, 18})
      .Add<CanvasGroup>()
      .Do([](Node& node) {
        // The parts are found by the names given above, so a renamed part has to be renamed here
        // too.
        auto& item = node.Add<RewardPopUpItem>();
        item.icon = PartOf(node, "icon").Get<Image>();
        item.textAmount = PartOf(node, "textAmount").Get<Text>();
      });
}

std::vector<Ref<RewardPopUpItem>> RewardPopUpItem::Fill(Node& row, const RewardSO& reward,
                                                        bool withNativeSize) {
  std::vector<Ref<RewardPopUpItem>> items;
  const auto add = [&](const RewardSO& each, int /*index*/) {
    auto& item = RewardItem().Build(row).Get<RewardPopUpItem>();
    item.baseAmount = RewardSOExtensions::PaidAmount(each);
    item.SetIcon(each.IconRewardPopUp(), each.IconRewardPopUpSize(), withNativeSize);
    item.SetAmount(item.baseAmount);
    items.emplace_back(item);
  };
  row.DestroyChildren();
  const auto* bundle = reward.As<RewardBundleSO>();
  bundle ? RewardSOExtensions::ForEach(*bundle, add) : add(reward, 0);
  return items;
}

void RewardPopUpItem::SetIcon(SpritePtr image, Vec2 size, bool withNativeSize) {
  icon->SetSprite(std::move(image));
  // The order decides: when both conditions hold, the native size replaces the reward's own, and
  // the fit comes last to bring either within IconRoom.
  if (KeyCurrencyUIController::IsLinearFtueEnabled()) icon->GetNode().SetSize(size);
  if (withNativeSize) icon->SetNativeSize();
  ui::ScaleDownToFit(icon->GetNode(), IconRoom);
}

void RewardPopUpItem::SetAmount(const BigInteger& value) {
  textAmount->SetText((prependX ? "x" : "") + value.ToString());
}

}  // namespace peel
