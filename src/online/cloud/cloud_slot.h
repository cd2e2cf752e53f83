#pragma once

#include <optional>
#include <string>

#include "engine/routine/task.h"
#include "platform/saved_games.h"

namespace peel {

/// The one saved game that holds the cloud copy, and the conversation with the service about it.
/// One operation runs at a time: callers cover the screen meanwhile.
class CloudSlot {
 public:
  struct Content {
    enum class Outcome { NotSignedIn, Failed, Read };

    Outcome outcome = Outcome::Failed;
    /// Empty when there is no copy.
    std::string bytes;
  };

  /// Opens the saved game for the operation that follows, and answers whether that worked.
  Task<bool> Open();

  Task<Content> Read();

  /// Writes the save store as it is once the saved game is open.
  Task<bool> Write();

  /// False when a copy may have survived. Without a sign-in there is no copy to speak of.
  Task<bool> Delete();

 private:
  /// Leaves the handle open.
  Task<Content> SignInAndRead();

  std::optional<SavedGameHandle> handle;
};

}  // namespace peel
