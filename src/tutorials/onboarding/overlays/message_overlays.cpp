/*
 * Builds one full-screen message from a table row picked by the enum value. The element tree hands
 * out its nodes through Into while it is put together: the dimmer, the tap button, and the content
 * with bubble and sticker all lie under one canvas group, so one alpha fades them together. The
 * component that shows and hides the message is added last, because it takes the collected refs.
 */
#include "tutorials/onboarding/overlays/message_overlays.h"

#include <array>

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "tutorials/onboarding/overlays/interactable_overlay_ui.h"

namespace peel {
namespace {

using namespace ui;

constexpr float BubbleWidth = 900;
constexpr float StickerSize = 360;
constexpr float DimOpacity = 0.7f;
/// Their step sets their place among the canvases when it shows them.
constexpr int SortingOrder = 2;

struct Message {
  const char* name;
  const char* sticker;
  const char* words;
};

// Indexed by the numeric value of MessageOverlay, so the rows must keep the order of the enum:
// LetsEquip is 6 and picks the star row. A new kind needs its row at the same position and a
// larger array size.
constexpr std::array<Message, 10> Messages{{
    {"UseMoneyOverlayUI", "money-bag",
     "You have earned enough coins to build! Spend them in your city."},
    {"WeHaveMoneyOverlayUI", "coin", "We have more coins now! Let's finish the building."},
    {"WelcomeToCollectionOverlayUI", "flower-playing-cards",
     "Welcome to your card collection! Collect all nine cards of a city to win its souvenir."},
    {"LetsGetCardsOverlayUI", "wrapped-gift", "Let's get more cards! This pack is on us."},
    {"HaveCompleteCardSetOverlayUI", "party-popper", "You have all the cards of a city!"},
    {"LetsAssembleOverlayUI", "sparkles", "Tap the city to put its cards together."},
    {"LetsEquipOverlayUI", "star", "Show off your souvenir! Tap here to wear it."},
    {"LetsUpgradeSouvenirOverlayUI", "trophy", "Your souvenir can grow! Upgrade it to earn more."},
    {"LetsEarnMoneyOverlayUI", "coin", "Play levels to earn the coins for the next upgrade."},
    {"FullyUpgradeBuildingOverlayUI", "cityscape", "Great! Keep upgrading to finish the building."},
}};

}  // namespace

StickerOverlayUI& BuildMessageOverlay(Node& parent, MessageOverlay kind) {
  // A kind without a row throws here instead of reading past the table.
  const Message& message = Messages.at(static_cast<size_t>(kind));
  InteractableOverlayUI::View view;
  StickerOverlayUI::Parts parts;
  Element sticker = Icon(message.sticker, StickerSize).Name("goSticker").Into(parts.goSticker);
  // For the other kinds the ref stays empty, which the component checks before it plays or stops
  // the shine.
  if (kind == MessageOverlay::LetsUpgradeSouvenir) {
    sticker = std::move(sticker).Add<ImageShineEffect>().Into(parts.imageShineEffect);
  }
  ScreenCanvas(message.name, SortingOrder,
               {Element("canvasGroup")
                    .Fill()
                    .Add<CanvasGroup>()
                    .Into(view.canvasGroup)
                    .With({Backdrop(palette::Night.WithAlpha(DimOpacity)),
                           TapArea("buttonOverlay").Into(view.buttonOverlay),
                           InSafeArea({Column{
                               Bubble({Label(message.words, style::Body).Name("textMessage")})
                                   .Width(BubbleWidth)
                                   .Name("goBubble")
                                   .Into(parts.goBubble),
                               std::move(sticker),
                           }
                                           .At(anchor::Center)
                                           .Name("content")
                                           .Into(parts.content)})})})
      .Into(view.canvas)
      .Build(parent);
  // Both structs are passed by value, so each Into must have filled its ref by now.
  return view.canvas->GetNode().Add<StickerOverlayUI>(view, parts);
}

}  // namespace peel
