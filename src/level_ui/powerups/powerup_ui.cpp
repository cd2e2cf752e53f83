#include "level_ui/powerups/powerup_ui.h"

#include "core/kit/buttons.h"
#include "core/kit/panels.h"
#include "core/player/user_data.h"
#include "economy/counters/currency_panels.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace peel {

ui::Element PowerupButton(PowerupType type) {
  constexpr Vec2 Size{164, 152};
  const std::string name(ToString(type));
  return ui::IconButton("button" + name, CurrencyIconName(name), ui::tone::Plum)
      .Size(Size)
      .With(ui::Badge("0").Name("iconBackgroundAmount"))
      .Do([type](Node& node) {
        node.Add<PanelPowerupCurrency>(type);
        Text& amount = *ui::PartOf(node, "iconBackgroundAmount").FindInChildren<Text>();
        amount.GetNode().SetName("textAmount");
        node.Add<PowerupUI>(type, node.Get<Button>(), amount);
      });
}

void PowerupUI::OnStart() {
  button->onClick.Connect(this, [this] { onPowerupClicked.Raise(); });
}

void PowerupUI::Update() {
  const int owned = UserData::Powerup(powerupType);
  button->SetInteractable(owned > 0 && !isForcedDisable);
  if (isPauseUIUpdate) return;
  if (std::exchange(amount, owned) != owned) textAmount->SetText(std::to_string(owned));
}

}  // namespace peel
