#include "journeys/journey.h"

namespace peel {
namespace {

class PurchaseJourney : public Journey {
 protected:
  void Start() {
    Launch();
    Do("ready");
  }
  void Pay(const std::string& pack) { Do({"buy " + pack, "tap buttonBuy"}); }

  /// How many keys the player has after a kill and a launch.
  std::optional<std::string> KeysAfterRelaunch() {
    Start();
    return Get("currency_key");
  }
};

TEST_F(PurchaseJourney, ABoughtPackIsThereOnceAfterAKill) {
  Start();
  Pay("keys.small");
  Do("await \"Thank you for the purchase!\"");
  EXPECT_EQ(KeysAfterRelaunch(), "125");
  EXPECT_EQ(Journal("store", "delivered").size(), 1u);
}

TEST_F(PurchaseJourney, APackIsNeitherLostNorDoubledWhereverItsSaveIsCutOff) {
  constexpr int StepsOfASave = 8;
  Start();
  Do({"pause", "resume"});
  Pay("keys.small");
  int keys = 125;
  EXPECT_EQ(KeysAfterRelaunch(), std::to_string(keys)) << "killed before the store had answered";

  std::vector<std::string> troubles{"fail"};
  for (int step = 1; step <= StepsOfASave; ++step)
    troubles.push_back("kill:" + std::to_string(step));
  for (const std::string& trouble : troubles) {
    Pay("keys.small");
    Do("service disk " + trouble);
    EXPECT_EQ(Try("step 1")["ok"].Bool(), trouble == "fail");
    Reap();
    EXPECT_EQ(KeysAfterRelaunch(), std::to_string(keys += 100)) << trouble;
  }
}

TEST_F(PurchaseJourney, ADeclinedOrCancelledPurchaseOnlySaysSo) {
  Start();
  Do("service store decline");
  Pay("keys.small");
  Do({"step 1", "tap \"Ok\"", "buy keys.small", "tap buttonCancel", "step 1"});

  const std::vector<JsonReader> alerts = Journal("alerts", "show");
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0]["data"]["message"].Text(),
            "Purchase failed (PaymentDeclined)... Please try again later!");
  EXPECT_EQ(alerts[1]["data"]["message"].Text(), "Purchase cancelled ");
  EXPECT_EQ(KeysAfterRelaunch(), "25");
}

// A live-ops step whose payment clears at a later launch is paid there, once, also when that launch
// has no live-ops service: the store forgets the payment all the same.
TEST_F(PurchaseJourney, ADeferredLadderStepIsPaidOnceAtALaterLaunch) {
  Start();
  // A profile at level 5 gets the offers; the ladder follows the first collection event.
  Do({"open main 5", "ready", "clock server 400000", "step 3", "service store defer",
      "buy peelpage.offer.trail.1", "step 1", "tap buttonBuy", "step 2"});
  ASSERT_EQ(Get("currency_key"), "25");
  Do("pause");

  const auto relaunch = [this](std::vector<std::string> options) {
    Kill();
    Launch(std::move(options));
    Do({"ready", "step 3", "pause"});
  };
  relaunch({"--service", "liveops=fail"});
  ASSERT_EQ(Journal("store", "confirmed").size(), 1u);
  EXPECT_EQ(Get("currency_key"), "25");

  relaunch({});
  EXPECT_EQ(Get("currency_key"), "105");
  EXPECT_EQ(Get("tlo_mission_step"), "1");
  relaunch({});
  EXPECT_EQ(Get("currency_key"), "105");
  EXPECT_EQ(Journal("liveops", "payment").size(), 1u);
}

TEST_F(PurchaseJourney, AReinstallBringsBackWhatIsOwned) {
  Start();
  Pay("bundle.remove.ads");
  Do({"step 1", "tap \"Ok\""});
  Pay("keys.small");
  Do("step 1");
  Kill();
  files.Remove(DevicePath());

  EXPECT_EQ(KeysAfterRelaunch(), "25");
  EXPECT_EQ(Get("remove_ads"), "True");
}

}  // namespace
}  // namespace peel
