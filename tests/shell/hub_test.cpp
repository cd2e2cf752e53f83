/*
 * Checks the central controller and its neighbours by the traces they leave: files on disk,
 * journals of the local services and the answers of their getters. Saving runs in a fixed order
 * that several tests lean on: listeners first, then the save file, then the backup copy and the
 * saved event. Write failures are provoked by putting a folder where a file should go.
 */
#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/kit/kit.h"
#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "engine/ui/inspection.h"
#include "shell/hub/event_manager.h"
#include "shell/in_app_review_controller.h"
#include "shell/sorting_orders.h"
#include "shell/tib_controller.h"
#include "support/game_test.h"

namespace peel {
namespace {

using Hub = GameTest;

TEST_F(Hub, SavesDespiteAFailingListenerAndSaysSoOnlyWhenTheFileWasWritten) {
  Launch();
  TibController& hub = *TibController::Instance();
  int saves = 0;
  hub.onProgressSaved.ConnectUnowned([&] { ++saves; });
  hub.onBeforeSaveProgress.ConnectUnowned([] { SecurePrefs::SetInt("flushed", 7); });
  hub.onBeforeSaveProgress.ConnectUnowned([] { throw std::runtime_error("oh no"); });

  // A file below save.dat turns that path into a folder, so the write must fail; neither the saved
  // event nor a backup may follow.
  files.Write(files.DataPath("save.dat/obstacle"), "");
  hub.SaveProgress();
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(files.Has(files.DataPath("backup.dat")));

  files.Remove(files.DataPath("save.dat"));
  hub.SaveProgress();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(HasLogged("Error on onBeforeSaveProgress: oh no"));
  const std::string saved = files.Read(files.DataPath("save.dat"));
  EXPECT_EQ(SecurePrefs::DeserializeToDictionary(saved).at("flushed"), "7");
}

TEST_F(Hub, AFailedWriteOrCopyIsReportedAsCriticalAndTheBackupKeepsTheLastGoodSave) {
  Launch();
  TibController& hub = *TibController::Instance();
  hub.SaveProgress();
  const std::string good = files.Read(files.DataPath("backup.dat"));
  const auto criticalErrors = [this] {
    std::vector<std::string> messages;
    for (const JsonReader& error : Journaled("analytics", "error")) {
      if (error["type"].Text() == "Critical") messages.push_back(error["message"].Text());
    }
    return messages;
  };
  using testing::ElementsAre;
  using testing::StartsWith;

  SecurePrefs::SetInt("flushed", 1);
  // The file has to go before a folder can take its path.
  files.Remove(files.DataPath("save.dat"));
  files.Write(files.DataPath("save.dat/obstacle"), "");
  hub.SaveProgress();
  EXPECT_THAT(criticalErrors(), ElementsAre(StartsWith("Error while saving data: ")));
  EXPECT_EQ(files.Read(files.DataPath("backup.dat")), good);

  files.Remove(files.DataPath("save.dat"));
  files.Remove(files.DataPath("backup.dat"));
  files.Write(files.DataPath("backup.dat/obstacle"), "");
  hub.SaveProgress();
  // The journal keeps the earlier message, so the list grows by one. This time the save succeeds
  // and the copy to the backup fails.
  EXPECT_THAT(criticalErrors(), ElementsAre(StartsWith("Error while saving data: "),
                                            StartsWith("Error while copying data: ")));
  const std::string saved = files.Read(files.DataPath("save.dat"));
  EXPECT_EQ(SecurePrefs::DeserializeToDictionary(saved).at("flushed"), "1");
}

TEST_F(Hub, SettingsTakeEffectAndAreNotOverwrittenByTheDefaults) {
  Launch();
  TibController::ToggleMuteSFX();
  TibController::ToggleVibration();
  // The defaults are applied a second time and must leave the toggled settings alone.
  TibController::InitializeSecurePrefs();
  EXPECT_TRUE(AudioManager::Instance()->IsSFXMuted());
  EXPECT_FALSE(AudioManager::Instance()->IsMusicMuted());
  EXPECT_FALSE(TibController::IsVibrationEnabled());
}

TEST_F(Hub, TheBlockerTakesEveryTouchUntilInputIsEnabledOnce) {
  Boot();
  Node& button = ui::ScreenCanvas("Top", sorting::OfflineWall, {ui::TapArea("button")})
                     .Build(World::Get().ActiveScene())
                     .Child(0);
  TibController& hub = *TibController::Instance();
  hub.DisableInput();
  // Disabling is a switch and not a count, so one EnableInput undoes both calls.
  hub.DisableInput();
  RunFrames();
  EXPECT_FALSE(IsTappable(button));
  hub.EnableInput();
  RunFrames();
  EXPECT_TRUE(IsTappable(button));
}

TEST_F(Hub, TapsThatWouldBlurTogetherAreDropped) {
  HapticManager haptics;
  RunSeconds(1);
  // A refused Execute(0) does not start the pause, since the next call goes through in the same
  // frame. After an accepted tap, a call two frames later is dropped; that drop does not extend
  // the pause, or the call after four frames would fail too.
  EXPECT_FALSE(haptics.Execute(0));
  EXPECT_TRUE(haptics.Execute(1));
  RunFrames(2);
  EXPECT_FALSE(haptics.Execute(1));
  RunFrames(2);
  EXPECT_TRUE(haptics.Execute(1));
}

TEST_F(Hub, OnlyTheLatestLevelStartWaitsForAnalytics) {
  Launch();
  TibController::Instance()->TrackLevelStart(1, 1, 0);
  // Replaces the start that is still waiting, so level 1 is not reported.
  TibController::Instance()->TrackLevelStart(2, 1, 0);
  EXPECT_TRUE(Journaled("analytics", "level_start").empty());
  RunSeconds(2);
  const std::vector<JsonReader> starts = Journaled("analytics", "level_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["level"].Int(), 2);
}

TEST_F(Hub, ARemoteEventIncludesItsLastSecond) {
  Launch();
  const DateTime now = Clock::Get().UtcNow();
  // The shift is relative, so it is the wanted time minus now. The clock then stands on the
  // event's last second, and one second more ends it.
  Clock::Get().ShiftDeviceClock(DateTime::FromUnixSeconds(StartUnixSeconds + 60) - now);
  TibController::ScheduleRemoteEvent("fair", StartUnixSeconds, StartUnixSeconds + 60);
  EXPECT_TRUE(TibController::IsRemoteEventActive("fair"));
  Clock::Get().ShiftDeviceClock(TimeSpan::FromSeconds(1));
  EXPECT_FALSE(TibController::IsRemoteEventActive("fair"));
  EXPECT_EQ(TibController::GetRemoteEventDuration("fair"), TimeSpan());
}

TEST_F(Hub, AsksForAReviewUntilThePromptHasBeenShownOnce) {
  Launch();
  const auto request = [this](const char* mode) {
    services->SetMode("review", mode);
    InAppReviewController::Instance()->Request();
    RunSeconds(1);
    return InAppReviewController::HasShownRequest();
  };
  EXPECT_FALSE(request("fail"));
  EXPECT_TRUE(request("ok"));
  // True because of the earlier success; the single journal entry shows that no second prompt was
  // opened.
  EXPECT_TRUE(request("ok"));
  EXPECT_EQ(Journaled("review", "launch").size(), 1u);
}

TEST(EventManager, AListenerHearsItsTypeOnceAndNotAfterItsEnd) {
  struct Summer final : EventListener<int> {
    explicit Summer(int& sum) : sum(sum) {}
    void OnEventInvoked(const int& event) override { sum += event; }
    int& sum;
  };
  int sum = 0;
  {
    // Registered twice but heard once, so 5 is added once. The double 2.0 is another event type,
    // and the end of the scope unregisters the listener, which keeps 100 out of the sum.
    Summer summer(sum);
    EventManager::AddListener(summer);
    EventManager::AddListener(summer);
    EventManager::Invoke(5);
    EventManager::Invoke(2.0);
  }
  EventManager::Invoke(100);
  EXPECT_EQ(sum, 5);
}

}  // namespace
}  // namespace peel
