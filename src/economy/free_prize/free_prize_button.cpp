#include "economy/free_prize/free_prize_button.h"

#include "core/kit/buttons.h"
#include "core/kit/panels.h"
#include "core/player/user_data.h"
#include "economy/counters/currency_panels.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace peel {

ui::Element StarCounter(std::string name) {
  return ui::Tappable(std::move(name), ui::Counter("panelStar", "star"))
      .Do([](Node& node) { node.Add<PanelStarCurrency>().marker = ui::PartOf(node, "icon"); })
      .Add<FreePrizeButton>();
}

void FreePrizeButton::OnStart() {
  ShowStars();
  UserData::onChangedStarsCount.Connect(this, &FreePrizeButton::ShowStars);
}

void FreePrizeButton::ShowStars() {
  ui::PartOf(GetNode(), "label").Get<Text>().SetText(std::to_string(UserData::GetStarsCount()));
}

void FreePrizeButton::Pulsate() {
  Node& icon = ui::PartOf(GetNode(), "icon");
  if (!IsTweening(icon)) TweenScale(icon, 1.3f, 0.12f).Loops(2, LoopType::Yoyo);
}

}  // namespace peel
