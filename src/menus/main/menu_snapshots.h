#pragma once

#include "core/enums.h"

namespace peel {

/// The feature flags as they stood when the menu last loaded, so that a remote change never
/// rearranges a screen under the player, and the few other facts that outlast the menu's scene.
/// Reached through MainMenuUIController.
class MenuSnapshots {
 public:
  static bool IsLinearFTUEEnabledOnStart() { return state.isLinearFTUEEnabled; }
  /// Says nothing unless the linear first-time flow is on.
  static BookUILooks BookUILooksOnStart() { return state.bookUILooks; }
  static MetaIntroMode MetaIntroModeOnStart() { return state.metaIntroMode; }
  static bool IsCityEnabledOnStart() { return state.isCityEnabled; }
  static bool IsWeeklyLeaderboardEnabledOnStart() { return state.isWeeklyLeaderboardEnabled; }
  /// Whether the next one is valid; until then the application's own flag holds.
  static bool HasInitializeCatLevelEnabled() { return state.hasInitializeCatLevelEnabled; }
  static bool IsCatLevelEnabledOnStart() { return state.isCatLevelEnabled; }

  static bool IsNoAdsBundleEnabledOnStart() { return state.isNoAdsBundleEnabled; }
  /// It is enabled and has not been bought.
  static bool IsNoAdsBundleCanShow() { return state.isNoAdsBundleCanShow; }
  static void InitializeNoAdsBundleEnabledOnStart();

  /// What the popups that open with the menu wait for. It turns true once in each visit.
  static bool CanShowPopupAtBeginning() { return state.canShowPopupAtBeginning; }
  static void SetCanShowPopupAtBeginning(bool value) { state.canShowPopupAtBeginning = value; }

  /// The main tab that was selected last, or -1.
  static int LastSelectedTabIndicatorId() { return state.lastSelectedTabIndicatorId; }
  static void SetLastSelectedTabIndicatorId(int id) { state.lastSelectedTabIndicatorId = id; }

  /// Has the next menu of the linear first-time flow open on the city.
  static void RedirectToBuildingPage() { state.isRedirectToBuildingPage = true; }
  static bool IsRedirectToBuildingPage() { return state.isRedirectToBuildingPage; }

  static void DeleteAccount();
  /// As at launch.
  static void ResetSnapshots() { state = Snapshot(); }

 protected:
  static void TakeSnapshots();
  static void ClearRedirectToBuildingPage() { state.isRedirectToBuildingPage = false; }

 private:
  struct Snapshot {
    bool isLinearFTUEEnabled = false;
    BookUILooks bookUILooks = BookUILooks::Original;
    MetaIntroMode metaIntroMode = MetaIntroMode::Control;
    bool isCityEnabled = false;
    bool isWeeklyLeaderboardEnabled = false;
    bool hasInitializeCatLevelEnabled = false;
    bool isCatLevelEnabled = false;
    bool isNoAdsBundleEnabled = false;
    bool isNoAdsBundleCanShow = false;
    bool canShowPopupAtBeginning = false;
    bool isRedirectToBuildingPage = false;
    int lastSelectedTabIndicatorId = -1;
  };

  static Snapshot state;
};

inline MenuSnapshots::Snapshot MenuSnapshots::state;

}  // namespace peel
