#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/routine/task.h"
#include "online/cloud/cloud_slot.h"

namespace peel {

/// Saving, loading and deleting the cloud copy as the player sees it, alerts included.
class CloudSave : public Object {
 public:
  /// `onComplete` runs when the player has closed the alert.
  Routine Save(Callback<bool> onComplete);

  /// A copy that was read is applied before the alert, which says whether that worked. On success
  /// `onComplete(true)` runs when the player has closed the alert and the menu reloads; otherwise
  /// `onComplete(false)` runs at once. It is called once.
  Routine Load(Callback<bool> onComplete);

  /// Shows and applies nothing.
  Routine LoadSilently(Callback<bool, std::string> onComplete);

  Routine Delete(Callback<bool> onComplete);
  Routine Open(Callback<bool> onOpened);

  /// Makes a copy the player's save. On any error the save stays as it was, and the answer is
  /// false.
  bool Apply(const std::string& blob);

  Signal<> onApplied;

 private:
  /// What the cloud holds for loading: an empty blob when there is no copy, or none that can be
  /// used. Only a read that worked and found nothing shows that there is no copy.
  struct UsableCopy {
    std::string blob;
    bool isMissing = false;
  };
  Task<UsableCopy> ReadUsableCopy();

  CloudSlot slot;
};

}  // namespace peel
