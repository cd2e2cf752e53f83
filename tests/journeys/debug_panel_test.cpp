/*
 * Checks that the developer panel's button shows only once the configuration turns developer tools
 * on, then works through its player, live-ops and feature tabs in one running game, judging each
 * by a label or a stored value.
 */
#include <gmock/gmock.h>

#include "journeys/journey.h"

namespace peel {
namespace {

class DebugPanelJourney : public Journey {
 protected:
  // A widget that does not show reads as empty text, so a comparison fails instead of
  // dereferencing an empty optional.
  std::string TextOf(std::string_view widget) {
    const std::optional<JsonReader> found = FindWidget(widget);
    return found ? (*found)["text"].Text() : "";
  }
};

TEST_F(DebugPanelJourney, OnlyDeveloperToolsOpenThePanelAndItWorksOnceLiveOpsIsUp) {
  Launch();
  Do({"ready", "step 5"});
  EXPECT_FALSE(FindWidget("buttonCheatOrDebug"));

  Launch({"--config", ConfigFile(R"({"app": {"developerTools": true}})")});
  Do({"ready", "tap buttonHome", "ready", "step 5", "tap buttonCheatOrDebug", "step 1",
      "tap tabPlayer", "step 1"});
  // Read before the tap, so the check holds for whatever stock the game starts with; an unset key
  // counts as 0.
  const int keys = std::stoi(Get("currency_key").value_or("0"));
  Do({"tap buttonAddKeys", "step 1"});
  EXPECT_EQ(Get("currency_key"), std::to_string(keys + 100));

  Do({"tap tabLiveOps", "step 1"});
  EXPECT_THAT(TextOf("textBalancySessionCount"), testing::StartsWith("Balancy Session: "));
  Do({"tap CheatOrDebugPopup/inputLevel", "type 7", "key Return", "tap buttonSetLevel", "step 1"});
  EXPECT_EQ(TextOf("textBalancyLevelCount"), "Balancy Level: 7");

  // A switch that forces a variable acts now, and the reload keeps the panel.
  Do({"tap tabFeatures", "step 1", "tap togglePremium", "ready", "step 1"});
  EXPECT_TRUE(FindWidget("togglePremium")) << "the panel is still open";
  EXPECT_EQ(Get("RemoteVarsV2_premiumEnabled"), "1");
}

}  // namespace
}  // namespace peel
