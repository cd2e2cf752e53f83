/*
 * Dresses a leaderboard row with an avatar and frame, taken from the cached profile for the
 * player's own row and from the row's frame URL for others. Each frame it asks the row whether
 * that is still to be done. A profile update repeats the work for the player's own row, and the
 * row's edit button opens the profile editor.
 */
#include "online/leaderboards/popup/custom_score_record_view.h"

#include "core/player/user_data.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "online/leaderboards/view/score_record_view.h"
#include "online/profile/avatar_so.h"
#include "online/profile/profile_ui_controller.h"
#include "online/server_manager.h"

namespace peel {
namespace {

bool IsPlayer(const ScoreRecordView& row) {
  const Ref<ServerManager> hub = ServerManager::Instance();
  const std::optional<std::string_view> self = hub ? hub->UserID() : std::nullopt;
  // Without this check an unknown player with an empty id would match any row whose owner id is
  // empty, which is the default of a record.
  if (!self || self->empty()) return false;
  // A row whose profile did not come still knows its owner from the record.
  return row.ProfileData().ownerId == *self || row.Record().ownerId == *self;
}

}  // namespace

void CustomScoreRecordView::OnWake() {
  recordView = GetNode().Get<ScoreRecordView>();
  recordView->GetParts().editButton->onClick.Connect(this,
                                                     &CustomScoreRecordView::EditProfileClicked);
}

void CustomScoreRecordView::OnStart() {
  UserData::onProfileUpdated.Connect(this, &CustomScoreRecordView::OnProfileUpdated);
}

void CustomScoreRecordView::Update() {
  // Polling lets the row decide when it needs pictures; once it reports them as set, this costs
  // one check per frame.
  if (!recordView->IsAvaFrameInitialized()) SetupAvatarFrame();
}

void CustomScoreRecordView::SetupAvatarFrame() {
  if (IsPlayer(*recordView)) return ShowOwnProfile();
  // The one URL carries both ids: the avatar's and the frame's are each extracted from it.
  const std::string& url = recordView->GetAvatarFrameUrl();
  recordView->SetupAvatarFrame(AvatarSO::Get().GetAvatarSprite(AvatarSO::GetIDFromAvaFrameURL(url)),
                               FrameSO::Get().GetFrameSprite(FrameSO::GetIDFromAvaFrameURL(url)));
}

void CustomScoreRecordView::ShowOwnProfile() {
  const ProfileData& profile = UserData::GetProfileData();
  recordView->SetupAvatarFrame(AvatarSO::Get().GetAvatarSprite(profile.avatarId),
                               FrameSO::Get().GetFrameSprite(profile.frameId));
  // The name is replaced too, so that an edited name shows without loading the board again.
  recordView->SetDisplayName(profile.displayName);
}

void CustomScoreRecordView::EditProfileClicked() {
  if (const Ref<ProfileUIController> editor = ProfileUIController::Instance()) editor->Show();
}

void CustomScoreRecordView::OnProfileUpdated() {
  if (recordView->IsOwner()) ShowOwnProfile();
}

}  // namespace peel
