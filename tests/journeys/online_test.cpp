/*
 * Checks what outlives trouble with the network: a save copied to the cloud, books downloaded from
 * a slow or failing host, and a name changed offline. The tests switch a service to fail, slow or
 * ok, at launch or while playing, let time pass, and then read the save, the journal or the state
 * of a download. The cloud tests begin with one saved launch and then reinstall, reload or damage
 * the copy.
 */
#include "journeys/journey.h"

namespace peel {
namespace {

class CloudJourney : public Journey {
 protected:
  void SaveFirstLaunchToTheCloud() {
    Launch();
    Do({"ready", "cloud save", "await \"Save Successful\"", "step 0.5", "tap \"Ok\""});
  }

  void Reinstall() {
    // The game is stopped first, so that it can't write into the folder being removed. The cloud's
    // copy lies elsewhere and stays.
    Kill();
    files.Remove(DevicePath());
  }

  const std::string cloudFile = folder.Path("remote/savedata");
};

TEST_F(CloudJourney, AReinstallRestoresTheCopyAndOpensTheMenu) {
  SaveFirstLaunchToTheCloud();
  EXPECT_EQ(files.Read(cloudFile), files.Read(DevicePath("save.dat")));
  const auto firstSession = Get("VUX_FirstSessionTime");

  Reinstall();
  // The new install gets a clock of its own, so an unchanged first session time comes from the
  // restored copy.
  Launch({"--now", "1790000000"});
  EXPECT_EQ(Do("ready")["scene"].Text(), "Menu");
  EXPECT_EQ(Get("VUX_FirstSessionTime"), firstSession);
  EXPECT_EQ(Get("currency_key"), "25");
}

TEST_F(CloudJourney, LoadingReplacesTheSaveAndReloadsTheMenu) {
  SaveFirstLaunchToTheCloud();
  Launch();
  // The copy is the save by the time the alert says that it loaded; the menu shows it on Ok.
  Do({"ready", "cloud load", "await \"Load Successful\"", "step 0.5"});
  // This is the second launch, but the copy was made in the first, so loading it sets the count
  // back to 1. The reload after Ok doesn't count as a session either.
  EXPECT_EQ(Get("SessionCount"), "1");
  Do("tap \"Ok\"");
  const JsonReader reloaded = Do("ready");
  EXPECT_EQ(reloaded["scene"].Text(), "Menu");
  // The scene's name was Menu before as well; the time spent waiting shows that it was loaded
  // again.
  EXPECT_GT(reloaded["seconds"].Float(), 0.5f);
  EXPECT_EQ(Get("SessionCount"), "1");
}

TEST_F(CloudJourney, ADamagedCopyIsNeitherLoadedNorRestored) {
  SaveFirstLaunchToTheCloud();
  // Keeps the first 100 bytes, so the file is there but cut short.
  files.Write(cloudFile, files.Read(cloudFile).substr(0, 100));
  Launch();
  Do({"ready", "cloud load", "await \"Load Failed\"", "await \"An unexpected error has occurred\"",
      "step 0.5", "tap \"Ok\"", "pause"});
  Launch();
  Do("ready");
  // Three launches on the device's own save make 3; a loaded copy would have set the count back.
  EXPECT_EQ(Get("SessionCount"), "3");

  Reinstall();
  Launch();
  // With nothing restored the player is new and starts in the first level, not in the menu.
  EXPECT_EQ(Do("ready")["scene"].Text(), "Game");
  EXPECT_EQ(Get("currency_key"), "25");
}

TEST_F(CloudJourney, AnOlderCopyDoesNotCostWhatWasBoughtForGood) {
  SaveFirstLaunchToTheCloud();
  // Bought after the copy was made, so the restored save doesn't hold it and it must come back
  // some other way.
  Do({"buy bundle.remove.ads", "tap buttonBuy", "step 1"});
  const auto keys = Get("currency_key");

  Reinstall();
  Launch();
  EXPECT_EQ(Do("ready")["scene"].Text(), "Menu");
  Do("step 1");
  EXPECT_EQ(Get("remove_ads"), "True");
  EXPECT_EQ(Get("currency_key"), keys);
}

using DownloadJourney = Journey;

TEST_F(DownloadJourney, BooksNearThePlayerComeUnaskedAndTenAtATime) {
  Launch({"--config", Preset("classic"), "--service", "bundles=slow"});
  Do({"ready", "step 3"});
  const std::string log = GameLog();
  int started = 0;
  // Moving on by one after a hit keeps the search from finding the same line again.
  for (size_t at = 0; (at = log.find("Starting to download", at)) != log.npos; ++at) ++started;
  // The slow host keeps the first downloads open, so the log shows how many may run at once; the
  // rest follow when it recovers.
  EXPECT_EQ(started, 10);

  Do({"service bundles ok", "step 25"});
  EXPECT_GT(Journal("bundles", "download").size(), 10u);
  EXPECT_TRUE(Do("download hard 1")["cached"].Bool());
  EXPECT_FALSE(Do("download hard 12")["cached"].Bool()) << "too far ahead";
  EXPECT_FALSE(Do("download premium 1")["cached"].Bool()) << "not bought";
}

TEST_F(DownloadJourney, ABookArrivesOnceTheHostIsBackAndThenStaysOffline) {
  Launch({"--service", "bundles=fail"});
  Do({"ready", "download hard 1 fetch", "step 12"});
  EXPECT_FALSE(Do("download hard 1")["cached"].Bool());
  // No second fetch is sent: the request made while the host failed is tried again by itself.
  EXPECT_TRUE(Do({"service bundles ok", "step 10", "download hard 1"})["cached"].Bool());

  EXPECT_FALSE(Do("download hard 1 delete")["cached"].Bool());
  const JsonReader midway =
      Do({"service bundles slow", "download hard 1 fetch", "step 9", "download hard 1"});
  EXPECT_TRUE(midway["downloading"].Bool());
  EXPECT_GT(midway["progress"].Float(), 0);
  EXPECT_LT(midway["progress"].Float(), 1);
  EXPECT_TRUE(Do({"step 15", "download hard 1"})["cached"].Bool());

  Do("pause");
  Launch({"--service", "bundles=fail"});
  // The host fails from the start here, so the book can come only from the device.
  EXPECT_TRUE(Do({"ready", "download hard 1 fetch", "step 1", "download hard 1"})["cached"].Bool());
}

using ProfileJourney = Journey;

TEST_F(ProfileJourney, ANameSavedOfflineOutlivesARelaunchAndReachesTheServer) {
  Launch();
  Do({"ready", "tap buttonHome", "step 1", "ready", "step 1", "service server fail", "step 2",
      "tap buttonSettings", "step 1", "tap buttonProfile", "step 1", "tap inputUsername"});
  // Empties the field of the old name, up to 12 letters, before typing.
  for (int letter = 0; letter < 12; ++letter) Do("key Backspace");
  Do({"type Offline Hero", "key Enter", "step 0.3", "tap ProfilePopup/buttonSave", "step 2",
      "pause"});
  const auto Sent = [this] {
    std::vector<std::string> names;
    for (const JsonReader& line : Journal("server", "update_account")) {
      names.push_back(line["data"]["display_name"].Text());
    }
    return names;
  };
  // The list must hold a name before its last one is read.
  ASSERT_FALSE(Sent().empty());
  // The server was failing at the time of the save, so the last name sent is still the old one.
  EXPECT_NE(Sent().back(), "Offline Hero");

  // The server's copy is older, so the device's wins once it is back.
  Launch();
  Do({"ready", "step 3"});
  EXPECT_EQ(Sent().back(), "Offline Hero");
  EXPECT_NE(Get("profile_data").value_or("").find("Offline Hero"), std::string::npos);
}

}  // namespace
}  // namespace peel
