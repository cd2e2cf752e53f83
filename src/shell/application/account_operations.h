#pragma once

#include "engine/routine/task.h"

namespace peel {

/// What happens to the running game when the player's account is restored or deleted.
class AccountOperations {
 public:
  /// Brings sound, the banner and the live-ops counters into line with a restored save.
  static void LoadAccount();

  /// Deletes the cloud copy and, if that succeeds, wipes the save and starts the game afresh.
  static void DeleteAccount();
  /// True for the rest of the run once a deletion has succeeded.
  static bool IsDeleteAccount();

  /// Opens the conversation with customer support.
  static void OpenSupport();

 private:
  static void OnCloudDeleted(bool succeeded);
  static void WipeAccount();
  static Routine DeleteAccountRoutine(bool hasPermanentRemoveAds);

  bool isDeleteAccount = false;
};

}  // namespace peel
