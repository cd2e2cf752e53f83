#include <string>

#include "journeys/journey.h"

namespace peel {
namespace {

constexpr int64_t Start = 1'780'272'000;  // 1 June 2026
// A profile at level 5 gets the offers: first the collection event, then, after it and a rest,
// the ladder, which runs for 72 hours.
constexpr int64_t LadderRuns = 400'000;

/// The live-ops offers as a player meets them, through kills, relaunches and late payments.
class LiveOpsGrants : public Journey {
 protected:
  void Relaunch(int64_t serverSeconds = Start) {
    Kill();
    Launch({"--now", std::to_string(serverSeconds)});
    ToMenu();
  }
  void ToMenu() {
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do("step 2");
  }
  /// A level-5 player in the menu, during the collection event or, with `ladder`, the ladder.
  void StartAtLevel5(bool ladder) {
    Launch({"--now", std::to_string(Start)});
    Do({"ready", "open main 5", "ready", "step 3"});
    if (ladder) Do({"clock server " + std::to_string(LadderRuns), "step 3"});
    ToMenu();
  }
  /// The offer's popup, which the menu may have opened by itself.
  void OpenOffer() {
    if (!FindWidget("ProgressiveOfferPopup/safeArea/window") &&
        !FindWidget("CollectionEventPopup/safeArea/window")) {
      Do({"tap floatingButtonV2/button", "step 2"});
    }
  }
  void CloseOffer() {
    for (const std::string_view popup : {"ProgressiveOfferPopup", "CollectionEventPopup"}) {
      if (FindWidget(std::string(popup) + "/safeArea/window/buttonClose")) {
        Do({"tap " + std::string(popup) + "/safeArea/window/buttonClose", "step 1"});
      }
    }
  }
  /// Collects what a reward popup shows.
  void Collect() {
    Do("step 1");
    if (FindWidget("RewardPopup/content/buttons/okButton")) {
      Do({"tap RewardPopup/content/buttons/okButton", "step 1"});
    }
  }
  int Count(std::string_view key) { return std::stoi(Get(key).value_or("0")); }
  int Keys() { return Count("currency_key"); }
  int Hints() { return Count("powerupsHint"); }
  bool IsClaimable(std::string_view chest) {
    return FindWidget(std::string(chest) + "/iconClaim/text").has_value();
  }
  bool IsTicked(std::string_view chest) {
    return FindWidget(std::string(chest) + "/goIconCheck").has_value();
  }

  /// 45 keys spent during the collection event: its 10 and 30 chests can be claimed.
  void SpendKeysForTwoChests() {
    Do({"buy gems.small", "tap buttonBuy", "step 2", "tap \"Ok\"", "step 1",
        "tap shopPageTabIndicator", "step 1", "tap currencyPackBooster_Hints/buyButton", "step 0.5",
        "tap CurrencyPackConfirmationPopup/buttonPurchase", "step 1"});
    Collect();
    Do({"tap homePageTabIndicator", "step 1"});
  }
};

// Wherever the save of a free ladder step is cut off, the relaunch holds the hint and the step
// together or neither; the service hears of the step only once it is on the device.
TEST_F(LiveOpsGrants, AFreeLadderStepIsPaidAndMarkedTogetherWhereverItsSaveIsCutOff) {
  StartAtLevel5(true);
  OpenOffer();
  ASSERT_TRUE(ShowsText("FREE"));
  bool isTaken = false;
  for (int step = 1; step <= 8 && !isTaken; ++step) {
    Do("service disk kill:" + std::to_string(step));
    Try("tap \"FREE\"");
    Try("step 1");
    Reap();
    Relaunch(Start + LadderRuns);
    OpenOffer();
    isTaken = Hints() > 0;
    EXPECT_EQ(Hints(), isTaken ? 1 : 0) << "kill:" << step;
    EXPECT_EQ(Count("tlo_mission_step"), isTaken ? 1 : 0) << "kill:" << step;
    EXPECT_EQ(ShowsText("COLLECTED"), isTaken) << "kill:" << step;
  }
  ASSERT_TRUE(isTaken);
  // Taken at last, the step is neither offered nor paid again.
  Relaunch(Start + LadderRuns);
  OpenOffer();
  EXPECT_TRUE(ShowsText("COLLECTED"));
  EXPECT_EQ(Hints(), 1);
}

// The same for a chest: the kill at the first step of its save leaves it unclaimed, not marked.
TEST_F(LiveOpsGrants, AChestWhoseSaveIsCutOffCanBeClaimedAgain) {
  StartAtLevel5(false);
  SpendKeysForTwoChests();
  const int hints = Hints();
  OpenOffer();
  ASSERT_TRUE(IsClaimable("chest1"));
  Do("service disk kill:1");
  Try("tap chest1/button");
  Try("step 1");
  Reap();

  Relaunch();
  OpenOffer();
  EXPECT_EQ(Hints(), hints);
  EXPECT_EQ(Count("tle_mission_step"), 0);
  ASSERT_TRUE(IsClaimable("chest1"));
  Do({"tap chest1/button", "step 1"});
  EXPECT_EQ(Hints(), hints + 2);
}

// Claiming the second chest first leaves the first one claimable, and it pays when claimed.
TEST_F(LiveOpsGrants, ChestsClaimedOutOfOrderEachKeepTheirOwnClaim) {
  StartAtLevel5(false);
  SpendKeysForTwoChests();
  const int hints = Hints();
  OpenOffer();
  ASSERT_TRUE(IsClaimable("chest1"));
  ASSERT_TRUE(IsClaimable("chest2"));
  Do({"tap chest2/button", "step 1"});
  Collect();
  EXPECT_EQ(Hints(), hints + 3);

  CloseOffer();
  OpenOffer();
  EXPECT_TRUE(IsClaimable("chest1"));
  EXPECT_FALSE(IsTicked("chest1"));
  Do({"tap chest1/button", "step 1"});
  Collect();
  EXPECT_EQ(Hints(), hints + 5);

  Relaunch();
  OpenOffer();
  EXPECT_TRUE(IsTicked("chest1"));
  EXPECT_TRUE(IsTicked("chest2"));
  EXPECT_EQ(Hints(), hints + 5);
}

// A ladder step whose payment clears after its ladder has ended pays what was bought, once, and
// the service hears of the payment.
TEST_F(LiveOpsGrants, AStepPaidAfterItsLadderEndedPaysWhatWasBoughtOnce) {
  StartAtLevel5(true);
  OpenOffer();
  Do({"tap \"FREE\"", "step 1"});
  Collect();
  OpenOffer();
  Do({"service store defer", "tap \"$0.99\"", "step 1", "tap buttonBuy", "step 2", "pause"});
  const int keys = Keys();

  const int64_t later = Start + LadderRuns + 80 * 3600;
  Relaunch(later);
  Do({"step 3", "pause"});
  EXPECT_EQ(Journal("store", "confirmed").size(), 1u);
  EXPECT_EQ(Keys(), keys + 80);
  EXPECT_EQ(Count("powerupsCompass") >= 2, true);
  EXPECT_EQ(Journal("liveops", "payment").size(), 1u);
  EXPECT_EQ(GameLog().find("which the store delivered unasked"), std::string::npos);

  Relaunch(later);
  Do({"step 3", "pause"});
  EXPECT_EQ(Keys(), keys + 80);
}

using ProfileGrants = Journey;

// A store purchase while the editor shows an avatar that is for sale leaves it for sale: Save does
// not come back, and the avatar is never worn unpaid. Keys buy only what they cover, and the price
// and the unlock are saved together.
TEST_F(ProfileGrants, AStorePurchaseNeverLetsTheEditorSaveWhatIsForSale) {
  // The editor's own button, not the settings' cloud Save behind it.
  const auto editorButton = [this](std::string_view name) -> std::optional<JsonReader> {
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      const std::string path = widget["path"].Text();
      if (path.starts_with("Menu/ProfilePopup/") && path.ends_with("/" + std::string(name))) {
        return widget;
      }
    }
    return std::nullopt;
  };
  const auto isLive = [&](std::string_view name) {
    const std::optional<JsonReader> found = editorButton(name);
    return found && (*found)["tappable"].Bool();
  };
  const auto openEditor = [this] {
    Launch();
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do({"step 2", "tap buttonSettings", "step 1", "tap buttonProfile", "step 1"});
  };
  openEditor();
  Do({"tap buttonNextPack", "step 0.5", "tap avatar_wild_fox", "step 0.3"});
  ASSERT_EQ(Get("currency_key"), "25");
  ASSERT_TRUE(editorButton("buttonPurchase")) << "40 keys";
  EXPECT_FALSE(isLive("buttonPurchase"));
  EXPECT_FALSE(Try("tap buttonPurchase")["ok"].Bool());

  // The editor's own store pack, for another avatar pack, arrives while the fox shows.
  Do({"buy avatar.pets", "tap buttonBuy", "step 2", "tap \"Ok\"", "step 0.5"});
  EXPECT_EQ(Get("unlocked_avatar_avatar_pets"), "True");
  EXPECT_TRUE(editorButton("buttonPurchase"));
  EXPECT_FALSE(isLive("buttonPurchase"));
  EXPECT_FALSE(isLive("buttonSave"));
  Try("tap ProfilePopup/buttonSave");
  Do("step 2");
  EXPECT_EQ(Get("profile_data").value_or("").find("avatar_wild_fox"), std::string::npos);

  // 5 keys cover the leaf frame. Cut off in the middle of its save, the relaunch holds the price
  // and the frame together or neither; bought, it is saved and worn.
  const auto showLeaf = [&] {
    Do({"tap buttonFrameTab", "step 0.5", "tap frame_leaf", "step 0.3"});
    EXPECT_EQ(editorButton("buttonPurchase").has_value(),
              Get("unlocked_frame_frame_leaf") != "True");
  };
  showLeaf();
  ASSERT_TRUE(isLive("buttonPurchase"));
  Do("service disk kill:4");
  EXPECT_FALSE(Try("tap buttonPurchase")["ok"].Bool()) << "the game dies in the purchase's save";
  Reap();
  openEditor();
  const bool isBought = Get("unlocked_frame_frame_leaf") == "True";
  EXPECT_EQ(Get("currency_key"), isBought ? "20" : "25");
  showLeaf();
  if (!isBought) Do({"tap buttonPurchase", "step 0.5"});
  Do({"tap ProfilePopup/buttonSave", "step 2"});

  Kill();
  Launch();
  Do("ready");
  EXPECT_EQ(Get("currency_key"), "20");
  EXPECT_EQ(Get("unlocked_frame_frame_leaf"), "True");
  EXPECT_NE(Get("unlocked_avatar_avatar_wild"), "True");
  const std::string profile = Get("profile_data").value_or("");
  EXPECT_NE(profile.find("\"frameId\":\"frame_leaf\""), std::string::npos) << profile;
  EXPECT_EQ(profile.find("avatar_wild_fox"), std::string::npos) << profile;
}

}  // namespace
}  // namespace peel
