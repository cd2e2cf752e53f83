#pragma once

#include "support/empty_save.h"
#include "support/engine_test.h"

namespace peel {

/// An engine test with a new player's save.
class PlayerTest : public EngineTest {
 protected:
  PlayerTest() { UserData::Initialize(); }

  /// Starts the saved state over from what the store would write to disk, as a relaunch does.
  static void Relaunch() {
    const std::string blob = *SecurePrefs::Serialize();
    ResetSavedState();
    SecurePrefs::Init(EmptySave::EntryKey, EmptySave::FileKey);
    SecurePrefs::Deserialize(blob);
    UserData::Initialize();
  }

 private:
  EmptySave save;
};

}  // namespace peel
