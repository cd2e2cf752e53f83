#include <condition_variable>
#include <mutex>

#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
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

  files.Write(files.DataPath("save.dat/obstacle"), "");
  hub.SaveProgress();
  RunFrames();
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(files.Has(files.DataPath("backup.dat")));

  files.Remove(files.DataPath("save.dat"));
  hub.SaveProgress();
  RunFrames();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(HasLogged("Error on onBeforeSaveProgress: oh no"));
  const std::string saved = files.Read(files.DataPath("save.dat"));
  EXPECT_EQ(SecurePrefs::DeserializeToDictionary(saved).at("flushed"), "7");
}

/// A disk that holds the writes of the save at their first step until it is let go, and counts
/// the saves that it has put in place.
class HeldDisk : public Files {
 public:
  using Files::Files;
  ~HeldDisk() override { LetGo(); }

  void AwaitHeldWrite() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return isWaiting; });
  }
  void LetGo() {
    {
      const std::lock_guard lock(mutex);
      isHeld = false;
    }
    changed.notify_all();
  }
  int Replaced() {
    const std::lock_guard lock(mutex);
    return replaced;
  }

 protected:
  void BeforeStep(Step step, const std::string& path) override {
    if (!path.ends_with("/save.dat")) return;
    std::unique_lock lock(mutex);
    if (step == Step::Rename) ++replaced;
    if (step != Step::Create) return;
    isWaiting = true;
    changed.notify_all();
    changed.wait(lock, [this] { return !isHeld; });
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  bool isHeld = true;
  bool isWaiting = false;
  int replaced = 0;
};

TEST_F(Hub, AGrantIsHeardOfOnceItsSaveIsOnTheDeviceAndNewerSavesGiveWayToNoneWritten) {
  Launch();
  RunFrames();
  TibController& hub = *TibController::Instance();
  const auto savedValue = [this](const char* file, const char* key) {
    const std::string path = files.DataPath(file);
    if (!files.Has(path)) return std::string();
    const auto saved = SecurePrefs::DeserializeToDictionary(files.Read(path));
    const auto found = saved.find(key);
    return found == saved.end() ? std::string() : found->second;
  };
  HeldDisk disk({.content = files.ContentPath(""), .data = files.DataPath("")});
  std::vector<std::string> heard;
  hub.onProgressSaved.ConnectUnowned([&] { heard.push_back("saved"); });

  ASSERT_TRUE(Grant("the gift")
                  .Give([] { SecurePrefs::SetInt("gift", 1); })
                  .Then([&] { heard.push_back("shown"); })
                  .Commit());
  disk.AwaitHeldWrite();
  SecurePrefs::SetInt("later", 2);
  hub.SaveProgress();
  SecurePrefs::SetInt("later", 3);
  hub.SaveProgress();
  // Frames go on while the disk holds the first write, with nobody told.
  for (int frame = 0; frame < 3; ++frame) engine.RunFrame(FrameSeconds);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(savedValue("save.dat", "gift"), "");

  disk.LetGo();
  RunFrames();
  EXPECT_EQ(heard, (std::vector<std::string>{"saved", "shown", "saved", "saved"}));
  EXPECT_EQ(disk.Replaced(), 2) << "the third save's bytes took the place of the second's";
  for (const char* file : {"save.dat", "backup.dat"}) {
    EXPECT_EQ(savedValue(file, "gift"), "1") << file;
    EXPECT_EQ(savedValue(file, "later"), "3") << file;
  }
}

TEST_F(Hub, SettingsTakeEffectAndAreNotOverwrittenByTheDefaults) {
  Launch();
  TibController::ToggleMuteSFX();
  TibController::ToggleVibration();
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
