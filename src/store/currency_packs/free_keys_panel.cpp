/*
 * Builds the free keys tile and pays 30 keys for a rewarded video. FreeKeysTile lays out the card
 * and attaches the panel, whose OnWake links the button to OnClick. The click asks for an ad, and
 * the callback given to it adds the keys and queues their flight for after the save.
 */
#include "store/currency_packs/free_keys_panel.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/gem_icon.h"
#include "level_ui/in_game_ui_controller.h"
#include "shell/app_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 TileSize{320, 660};
constexpr Vec2 KeysIconSize{190};

}  // namespace

void FreeKeysPanel::OnWake() { buttonBuy->onClick.Connect(this, &FreeKeysPanel::OnClick); }

void FreeKeysPanel::OnClick() {
  // Gives "free_keys_ingame" while a level's UI exists and "free_keys_shop" otherwise.
  const std::string placement =
      std::string("free_keys") + (InGameUIController::Instance() ? "_ingame" : "_shop");
  AppController::Instance()->ShowRewardedAd(
      placement, {this, [this]() -> std::optional<AnalyticsReward> {
                    // The balance grows inside the callback, not on the tap, so asking for the
                    // video does not by itself give keys.
                    UserData::AddKeys(FreeKeys, /*silent=*/true);
                    // The keys fly to the counters once the video's grant has saved them.
                    Grant::AfterCommit([from = LocalToScreen(buttonBuy->GetNode(), Vec2(0))] {
                      // The start point was measured when this was queued, so the flight does not
                      // need the button any more.
                      KeyCurrencyUIController::AddKeyWithCurrencyEffect(FreeKeys, from);
                    });
                    return UserData::GetAccumulatedRewards("free_keys");
                  }});
}

void FreeKeysPanel::PlayShineEffect() { shine->Play(); }

void FreeKeysPanel::StopShineEffect() { shine->Stop(); }

Element FreeKeysTile() {
  const Element icon = Picture(nullptr, KeysIconSize).Name("iconKeys").Do([](Node& node) {
    // The picture is picked as the tile is built; a later change of that state does not reach a
    // tile already standing.
    node.Get<Image>().SetSprite(KeyCurrencyUIController::IsLinearFtueEnabled() ? GemIcon()
                                                                               : IconSprite("key"));
  });
  const Element button =
      ButtonWith(
          "buttonBuy", tone::Sky, ButtonSize::Small,
          Row{Symbol("video", IconSize::Small), Line("FREE", style::Heading.On(tone::Sky))}.Gap(
              space::Tiny))
          .Add<ImageShineEffect>();
  return Card({Line("Free", style::Heading), Stack{Rays(KeysIconSize.x * 1.3f), icon},
               Line("x" + std::to_string(FreeKeysPanel::FreeKeys), style::Title).Name("textAmount"),
               Spacer(), button})
      .Gap(space::Tiny)
      .Size(TileSize)
      .Name("freeKeysPanel")
      .Do([](Node& node) {
        // Found by name, so this must match the name given to ButtonWith above.
        Node& buttonNode = PartOf(node, "buttonBuy");
        node.Add<FreeKeysPanel>(buttonNode.Get<Button>(), buttonNode.Get<ImageShineEffect>());
      });
}

}  // namespace peel
