/*
 * Builds the node tree of one power-up button: an icon button with an amount badge and two hidden
 * corner icons for the ways to get more. The parts are tied to PowerupUI by name only, so a part
 * renamed here needs the same change in the lookups at the end.
 */
#include "core/kit/kit.h"
#include "economy/counters/currency_panels.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/powerups/powerup_ui.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 PowerupButtonSize{164, 152};
constexpr Vec2 OfferOffset{-14, -14};
constexpr float OfferSize = 76;

Element Offer(const Element& icon, std::string name) {
  return icon.Name(std::move(name))
      .Size(Vec2(OfferSize))
      .CenteredAt(anchor::TopRight, OfferOffset)
      .Hidden();
}

Element Amount() {
  constexpr TextStyle Digits = style::Caption.On(tone::Red);
  // The badge's own Text gets a name so that it can be told apart from the hidden textFakeAmount
  // line in the same badge.
  return Badge("0")
      .Name("badgeAmount")
      .Do([](Node& badge) { badge.FindInChildren<Text>()->GetNode().SetName("textAmount"); })
      .With(Line("0", Digits).Name("textFakeAmount").Hidden());
}

}  // namespace

Element PowerupButton(PowerupType type) {
  const std::string name(ToString(type));
  // The symbol is 76 * 0.6 = 45.6 units inside a pill that Offer sizes to 76, which leaves a green
  // rim around it.
  const Element plus = Shape(palette::Green, radius::Pill).With(Symbol("plus", OfferSize * 0.6f));
  return IconButton("button" + name, CurrencyIconName(name), tone::Plum)
      .Size(PowerupButtonSize)
      .With({Amount(), Offer(Symbol("video"), "iconAds"), Offer(plus, "iconBuy")})
      .Do([type](Node& node) {
        // Looked up once, because the badge's background is an unnamed child that is found as the
        // first Image below it.
        Node& badge = PartOf(node, "badgeAmount");
        node.Add<PanelPowerupCurrency>(type);
        node.Add<PowerupUI>(
            type, PowerupUI::View{.button = node.Get<Button>(),
                                  .iconPowerup = PartOf(node, "icon").Get<Image>(),
                                  .badgeAmount = badge,
                                  .iconBackgroundAmount = badge.FindInChildren<Image>(),
                                  .iconAds = PartOf(node, "iconAds").Get<Image>(),
                                  .iconBuy = PartOf(node, "iconBuy").Get<Image>(),
                                  .textAmount = PartOf(node, "textAmount").Get<Text>(),
                                  .textFakeAmount = PartOf(node, "textFakeAmount").Get<Text>()});
      });
}

}  // namespace peel
