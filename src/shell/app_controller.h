#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "core/levels/chapter.h"
#include "shell/ads/app_ads.h"
#include "shell/application/account_operations.h"
#include "shell/application/app_options.h"
#include "shell/application/app_remote_vars.h"
#include "shell/application/feature_flags.h"
#include "shell/application/subscription_offer_plan.h"
#include "shell/purchases/purchase_grants.h"

namespace peel {

class Spawner;
class SplashScreen;
class TibController;

/// The application as the features see it: flags, options, ads, purchases and the account, each a
/// base class of its own. This one runs the application's half of start-up.
class AppController : public SceneSingleton<AppController>,
                      public AppRemoteVars,
                      public FeatureFlags,
                      public AppOptions,
                      public SubscriptionOfferPlan,
                      public AppAds,
                      public PurchaseGrants,
                      public AccountOperations {
 public:
  static constexpr std::string_view PrefsSessionCount = "SessionCount";
  static constexpr const char* MenuShopLocation = "menu_shop";
  static constexpr const char* IngameShopLocation = "ingame_shop";
  static constexpr int NoAds30DBundleDiscountPercentage = 30;
  static constexpr int MinLevelToPlayHard = 10;

  AppController(const JsonReader& app, Ref<SplashScreen> splashScreen);
  ~AppController() override;

  /// Starts since the save was created or the account deleted: 1 during the first.
  static int64_t SessionCount();
  static void SetSessionCount(int64_t count);

  /// While set, the menu shows its notice of a newly finished book.
  static bool IsNewLevelCompleted() { return Instance()->isNewLevelCompleted; }
  static void SetIsNewLevelCompleted(bool value) { Instance()->isNewLevelCompleted = value; }
  /// While set, the menu opens on the hard-mode page.
  static bool IsRequestHardModePage() { return Instance()->isRequestHardModePage; }
  static void SetIsRequestHardModePage(bool value) { Instance()->isRequestHardModePage = value; }

  SpawnMode GetSpawnMode() const { return spawnMode; }
  void SetSpawnMode(SpawnMode mode) { spawnMode = mode; }
  void ChangeSpawnMode();

  /// Another scene was already open when the save became ready, so no start was counted.
  bool IsEditMode() const { return isEditMode; }
  void SetIsEditMode(bool value) { isEditMode = value; }

  /// How many main-line books are open, as last calculated.
  int LevelsUnlocked() const { return levelsUnlocked; }
  void CalculateLevelsUnlock();

  /// By level number: a first-time book's sticker count, and its reveal steps. Both stay empty.
  const std::map<int, int>& FtueCountDict() const { return ftueCountDict; }
  const std::map<int, std::vector<int>>& FtueRevealDict() const { return ftueRevealDict; }

  /// Reports the player's power-ups to analytics. IsCityEnabled does not depend on the value.
  static void SetCityEnabled(bool value);
  /// Ends the process at once, to check crash reporting.
  [[noreturn]] static void TestCrash();

  /// Runs when the hub has loaded the save, and again after the account was deleted.
  void OnSecurePrefsInitialized();
  /// Runs on the first frame, and again after the account was deleted.
  void StartUp();

  /// Binds the handlers to the hub's signals. The scene calls it before either controller wakes.
  void ListenTo(TibController& hub);

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  static constexpr int LevelsOpenAtFirst = 2;

  void LateUpdate() override { UpdateAudioAd(); }
  void OnRemoteVarsUpdate();
  void OnPreloaded();

  ChapterTable chapters;
  Ref<SplashScreen> splashScreen;
  std::unique_ptr<Spawner> defaultSpawner;
  SpawnMode spawnMode = SpawnMode::Normal;
  int levelsUnlocked = LevelsOpenAtFirst;
  std::map<int, int> ftueCountDict;
  std::map<int, std::vector<int>> ftueRevealDict;
  bool isEditMode = false;
  bool isNewLevelCompleted = false;
  bool isRequestHardModePage = false;
};

}  // namespace peel
