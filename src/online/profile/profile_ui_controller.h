#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "core/player/records.h"
#include "online/profile/avatar_so.h"
#include "online/profile/profile_view.h"

namespace peel {

class ItemAvatarButton;
class ItemFrameButton;
struct IAPPackSO;

/// The popup in which the player chooses a name, an avatar and a frame. The menu has one.
///
/// The active values are what the saved profile shows; the pending ones are the choice made here
/// and not yet saved, which a change of tab or pack, or closing, drops.
class ProfileUIController : public SceneSingleton<ProfileUIController> {
 public:
  /// What the button under the choices does.
  enum class ProfileHandleMode { Purchase = 0, Tournament = 1, Unlocked = 2 };

  static void AddTo(Node& menu);
  /// `iapPacks` are the store's packs that unlock the editor's items.
  ProfileUIController(ProfileView view, std::vector<const IAPPackSO*> iapPacks);

  /// Opens it once the profile is loaded; nothing while it shows.
  void Show();
  void Hide();
  bool IsShowing() const { return isShowing; }

  void OnClick_Save() { ApplyProfileEdit(); }
  void OnClick_Purchase();
  void OnClick_AvatarTab();
  void OnClick_FrameTab();
  void OnClick_NextAvatarPack();
  void OnClick_PrevAvatarPack();

  /// A cell was tapped.
  void SetTempAvatar(const Avatar& avatar);
  void SetTempFrame(const FrameSO::Frame& frame);

  /// Takes the cached profile as the active one.
  void InitProfile();
  /// A store purchase of a product for good.
  void ApplyOnPurchased(const IAPPackSO* pack, const std::string& packId);
  void Refresh();

  /// The first of the editor's store packs whose id, with its points as underscores, is `id`.
  const IAPPackSO* GetIAPPackSOByID(std::string_view id) const;
  /// The first avatar not yet won of the first tournament pack; -1 when there is none.
  int GetNextTournamentAvatarIndex() const;

  ProfileHandleMode CurrentHandleMode() const { return currentHandleMode; }
  int ActiveAvatarPackIndex() const { return activeAvatarPackIndex; }
  bool IsShowingAvatar() const { return isShowingAvatar; }
  bool HasProfanity() const { return hasProfanity; }
  const ProfileView& View() const { return view; }

 private:
  void OnWake() override;
  void OnStart() override;
  void Update() override;

  void ShowAvatarTab(bool isOpeningPopup);
  void ShowFrameTab();
  void MoveTabHighlight(bool isAvatarTab, float delay);
  void SelectTabLabels(bool isAvatarTab);
  void ShowTabContent(bool isAvatarTab);
  void RefreshAvatarItems();
  void RefreshFrameItems();
  void CheckPurchaseAvatar();
  void CheckPurchaseFrame();
  void ShowPrice(int32_t price);
  void HandleActionButton(ProfileHandleMode mode, bool canPurchase);
  void UpdateSaveButton();
  void SetSaveButtonEnabled(bool on);
  void ApplyProfileEdit();
  void ResetChange();
  void ResetChangeAvatar();
  void ResetFrameChange();
  /// The field shows the saved name again.
  void PutBackActiveName();
  void PopInSavedText();
  void PopoutSavedText();
  void ChangeAvatarPack(int step);

  void OnTextSelection();
  void OnEditUsernameEnd(const std::string& text);

  const AvatarPackSO& ShownPack() const;
  bool IsAvatarLocked(const AvatarPackSO& pack, const Avatar& avatar, bool byItem) const;
  bool IsFrameLocked(const FrameSO::Frame& frame) const;
  std::vector<ItemAvatarButton*> ShownPackButtons() const;
  void ShowAvatarPicture(const Avatar& avatar);
  void ShowFramePicture(const FrameSO::Frame& frame);
  Routine SavedTextRoutine();

  ProfileView view;
  std::vector<const IAPPackSO*> iapPacks;
  const AvatarSO* avatarData = nullptr;
  const FrameSO* frameData = nullptr;

  bool isShowing = false;
  bool isProfileLoaded = false;
  bool isShowingAvatar = true;
  bool hasProfanity = false;
  int activeAvatarPackIndex = 0;
  std::string activeUsername;
  std::string tempUsername;
  Avatar activeAvatar;
  Avatar tempSelectedAvatar;
  FrameSO::Frame activeFrame;
  FrameSO::Frame tempSelectedFrame;
  ProfileHandleMode currentHandleMode = ProfileHandleMode::Unlocked;
  ProfileData profileData;

  /// By pack id, each pack's cells in the pack's order.
  std::map<std::string, std::vector<Ref<ItemAvatarButton>>, std::less<>> avatarButtonDict;
  std::vector<Ref<ItemFrameButton>> frameButtonList;
  RoutineHandle savedTextRoutine;
};

}  // namespace peel
