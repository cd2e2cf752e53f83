#pragma once

#include "engine/scene/component.h"

namespace peel {

class ScoreRecordView;

/// Beside every row of the game's leaderboards: puts the player's avatar and frame on it, and keeps
/// the player's own rows in step with an edit of the profile.
class CustomScoreRecordView : public Component {
 public:
  void SetupAvatarFrame();
  /// Opens the profile editor from the player's own row.
  void EditProfileClicked();
  void OnProfileUpdated();

 private:
  void OnWake() override;
  void OnStart() override;
  void Update() override;
  /// The cached profile, which is newer than what the server listed.
  void ShowOwnProfile();

  Ref<ScoreRecordView> recordView;
};

}  // namespace peel
