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

  /// The copy is applied when the player has closed the alert. Should that fail, `onComplete` is
  /// called a second time, with false.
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
  /// used. A copy that is there but cannot be read is damaged, which is not the same as none.
  struct UsableCopy {
    std::string blob;
    bool isDamaged = false;
  };
  Task<UsableCopy> ReadUsableCopy();

  CloudSlot slot;
};

}  // namespace peel
