#pragma once

#include <functional>
#include <string>

#include "platform/local/stand_in.h"
#include "platform/saved_games.h"

namespace peel {

/// Keeps each saved game as a file among the remote state. In the mode "fail" the player is signed
/// in but every request fails; "signedout" refuses the sign-in, as a failing network does; and
/// "unreadable" fails only reads.
class LocalSavedGames : public SavedGames, public StandIn {
 public:
  explicit LocalSavedGames(LocalContext& context)
      : StandIn(context, "cloud", Reach::Network, {"signedout", "unreadable"}) {}

  void Activate() override { isActive = true; }
  void Authenticate(Callback<bool> onSignedIn) override;
  void Open(std::string_view name, Callback<SavedGameOpened> onOpened) override;
  void Read(const SavedGameHandle& handle, Callback<SavedGameRead> onRead) override;
  void Commit(const SavedGameHandle& handle, std::string bytes,
              Callback<SavedGameStatus> onCommitted) override;
  void Delete(const SavedGameHandle& handle, Callback<SavedGameStatus> onDeleted) override;

 private:
  /// Does `work` on the saved game's file, if the request is in order.
  SavedGameStatus Serve(std::string_view request, std::string_view name,
                        const std::function<void(const std::string& path)>& work);

  bool isActive = false;
  bool isSignedIn = false;
};

}  // namespace peel
