#pragma once

#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

enum class SavedGameStatus {
  Success = 1,
  TimeoutError = -1,
  InternalError = -2,
  AuthenticationError = -3,
  BadInputError = -4,
};

/// An opened saved game.
struct SavedGameHandle {
  std::string name;
};

struct SavedGameOpened {
  SavedGameStatus status = SavedGameStatus::InternalError;
  SavedGameHandle handle;
};

struct SavedGameRead {
  SavedGameStatus status = SavedGameStatus::InternalError;
  std::string bytes;
};

/// The platform's cloud storage for saves, which belongs to the player and survives a reinstall.
class SavedGames : public Ambient<SavedGames> {
 public:
  virtual ~SavedGames() = default;

  /// Makes the service ready for use, with saved games enabled.
  virtual void Activate() = 0;
  virtual void Authenticate(Callback<bool> onSignedIn) = 0;

  /// Opens a saved game, which need not exist yet. Of conflicting copies the latest is kept.
  virtual void Open(std::string_view name, Callback<SavedGameOpened> onOpened) = 0;

  /// A saved game that was never committed reads as empty.
  virtual void Read(const SavedGameHandle& handle, Callback<SavedGameRead> onRead) = 0;
  virtual void Commit(const SavedGameHandle& handle, std::string bytes,
                      Callback<SavedGameStatus> onCommitted) = 0;
  virtual void Delete(const SavedGameHandle& handle, Callback<SavedGameStatus> onDeleted) = 0;
};

/// The status's name, for logs.
std::string_view ToString(SavedGameStatus status);

}  // namespace peel
