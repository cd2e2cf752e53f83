/*
 * Runs the popup that edits the player's name, avatar and frame. Taps and typing change pending
 * values; saving copies them into the active ones, writes the profile and shows a short notice.
 * Whether the player sees Save, the tournament label or the purchase button is worked out again
 * when the shown pack or the chosen frame changes, and while the popup is open every update
 * decides whether Save is live. Avatars are sold by the pack and frames one by one, so the two
 * tabs follow parallel but different paths. OnStart must have built the cells and loaded the
 * profile before Show does anything.
 */
#include "online/profile/profile_ui_controller.h"

#include <algorithm>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/util/parse.h"
#include "economy/gem_icon.h"
#include "economy/reward_so.h"
#include "engine/base/clock.h"
#include "engine/routine/waits.h"
#include "menus/main/menu_snapshots.h"
#include "online/profile/item_buttons.h"
#include "online/profile/profile_store_packs.h"
#include "online/profile/profile_texts.h"
#include "platform/word_filter.h"
#include "shell/app_controller.h"
#include "store/packs/iap_pack_so.h"

namespace peel {
namespace {

using Mode = ProfileUIController::ProfileHandleMode;

constexpr float WindowSeconds = 0.25f;
// Equal to WindowSeconds, so the close button starts to grow when the window has finished.
constexpr float CloseButtonDelay = 0.25f;
constexpr float CloseButtonSeconds = 0.15f;
constexpr float TabSeconds = 0.25f;
constexpr float FrameTabDelay = 0.01f;
constexpr float SavedTextDelay = 0.25f;
constexpr float SavedTextSeconds = 0.25f;
// Counted from the start of the pop-in: the notice starts to grow 0.25 s after the save, is full
// size at 0.5 s and starts to shrink at 0.25 + 1.2 = 1.45 s.
constexpr float SavedTextHoldSeconds = 1.2f;
constexpr float SaveFontSize = 80;
constexpr float TournamentFontSize = 40;
constexpr std::string_view SaveLabel = "SAVE";
constexpr std::string_view TournamentLabel = "Win tournament\nto collect the avatar";

// Also used on ids: a blank one in a pending choice means that nothing has been chosen yet.
bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

bool IsProfane(std::string_view name) { return !WordFilter::Get().FindProfanities(name).empty(); }

}  // namespace

void ProfileUIController::AddTo(Node& menu) {
  const ProfileView view = BuildProfileView(menu);
  view.popup->GetNode().Add<ProfileUIController>(view, ProfileStorePacks());
}

ProfileUIController::ProfileUIController(ProfileView view, std::vector<const IAPPackSO*> iapPacks)
    : view(std::move(view)), iapPacks(std::move(iapPacks)) {}

void ProfileUIController::OnWake() {
  // A second copy in the scene stays unconnected, so one purchase or profile change is handled
  // once.
  if (!IsInstance()) return;
  view.popup->overlay->SetActive(false);
  view.popup->window->SetActive(false);
  view.textSaved->SetActive(false);
  view.popup->buttonClose->GetNode().SetActive(false);

  view.inputUsername->onEndEdit.Connect(this, &ProfileUIController::OnEditUsernameEnd);
  view.inputUsername->onStateChanged.Connect(this, [this] {
    if (view.inputUsername->IsFocused()) OnTextSelection();
  });
  view.popup->buttonClose->onClick.Connect(this, &ProfileUIController::Hide);
  view.buttonSave->onClick.Connect(this, &ProfileUIController::OnClick_Save);
  view.buttonPurchase->onClick.Connect(this, &ProfileUIController::OnClick_Purchase);
  view.buttonAvatarTab->onClick.Connect(this, &ProfileUIController::OnClick_AvatarTab);
  view.buttonFrameTab->onClick.Connect(this, &ProfileUIController::OnClick_FrameTab);
  view.buttonNextPack->onClick.Connect(this, &ProfileUIController::OnClick_NextAvatarPack);
  view.buttonPrevPack->onClick.Connect(this, &ProfileUIController::OnClick_PrevAvatarPack);
}

void ProfileUIController::OnStart() {
  if (!IsInstance()) return;
  AppController::Instance()->onNonConsumablePurchased.Connect(
      this, &ProfileUIController::ApplyOnPurchased);
  UserData::onProfileCached.Connect(this, &ProfileUIController::InitProfile);
  // Both catalogues must be set before InitProfile, which looks up the worn pictures through them.
  avatarData = &AvatarSO::Get();
  frameData = &FrameSO::Get();

  for (const AvatarPackSO& pack : avatarData->avatarPacks) {
    // The entry is made even for a pack without avatars; ShownPackButtons relies on finding one
    // for every pack.
    std::vector<Ref<ItemAvatarButton>>& buttons = avatarButtonDict[pack.packId];
    for (const Avatar& avatar : pack.avatars) {
      Node& cell = ItemAvatarButton::Template(avatar).Build(*view.avatarParent);
      auto& button = cell.Get<ItemAvatarButton>();
      button.Init(avatar);
      // All packs share one grid, so the cells stay hidden until RefreshAvatarItems shows those of
      // one pack. Frames have a single list and need no such step.
      cell.SetActive(false);
      buttons.push_back(button);
    }
  }
  for (const FrameSO::Frame& frame : frameData->frames) {
    auto& button = ItemFrameButton::Template(frame).Build(*view.frameParent).Get<ItemFrameButton>();
    button.Init(frame);
    frameButtonList.push_back(button);
  }
  InitProfile();
}

void ProfileUIController::Update() {
  if (isShowing) UpdateSaveButton();
}

// ---- Showing

void ProfileUIController::Show() {
  // Before the profile is loaded there is no name or picture to edit, and a second call would
  // restart the opening.
  if (!isProfileLoaded || isShowing) return;
  isShowing = true;
  view.textSaved->SetActive(false);
  view.popup->group->SetInteractable(true);
  view.popup->overlay->SetActive(true);
  TweenShortcuts::FadeIn(view.popup->overlay, ui::DimmerOpacity, WindowSeconds);
  view.popup->window->SetActive(true);
  ShowAvatarTab(true);
  TweenScale(view.popup->window, 1, WindowSeconds).From(0).Ease(Ease::OutBack).Unscaled();
  Node& close = view.popup->buttonClose->GetNode();
  close.SetActive(false);
  DelayedCall(this, CloseButtonDelay, [this] {
    TweenShortcuts::ScaleIn(view.popup->buttonClose->GetNode(), CloseButtonSeconds);
  }).Unscaled();
}

void ProfileUIController::Hide() {
  if (!isShowing) return;
  // Cleared at the start of the shrink, so a second call does nothing and the Save check stops at
  // once.
  isShowing = false;
  view.popup->group->SetInteractable(false);
  TweenScale(view.popup->window, 0, WindowSeconds)
      .Ease(Ease::InBack)
      .Unscaled()
      .Owner(this)
      .OnComplete([this] {
        // The pending choice is dropped only when the window has shrunk away, so the player does
        // not see the pictures and the name jump back.
        ResetChange();
        view.popup->window->SetActive(false);
        TweenShortcuts::FadeOutDeactivate(view.popup->overlay, ui::PopOutSeconds);
      });
}

// ---- The profile

void ProfileUIController::InitProfile() {
  profileData = UserData::GetProfileData();
  // Set without notice, so that filling the field does not count as an edit by the player.
  view.inputUsername->SetTextWithoutNotify(profileData.displayName);
  activeUsername = profileData.displayName;
  activeAvatar = {profileData.avatarId, avatarData->GetAvatarSprite(profileData.avatarId)};
  activeFrame = {profileData.frameId, 0, frameData->GetFrameSprite(profileData.frameId)};
  ShowAvatarPicture(activeAvatar);
  ShowFramePicture(activeFrame);
  // From here on Show works. The pending choice is not touched, so a profile that arrives while
  // the popup is open leaves the player's selection marked.
  isProfileLoaded = true;
  RefreshAvatarItems();
  RefreshFrameItems();
}

void ProfileUIController::ShowAvatarPicture(const Avatar& avatar) {
  if (avatar.iconSprite) view.iconAvatar->SetSprite(avatar.iconSprite);
}

void ProfileUIController::ShowFramePicture(const FrameSO::Frame& frame) {
  if (frame.iconSprite) view.iconFrame->SetSprite(frame.iconSprite);
}

void ProfileUIController::ApplyProfileEdit() {
  const std::string typed(TrimBlanks(view.inputUsername->GetText()));
  // The Save button can be live before the filter has seen what was typed, and in tournament mode
  // it ignores the filter, so the name is checked here too; one that fails is not saved.
  const bool isNameFit = !typed.empty() && !IsProfane(typed);
  if (!typed.empty() && !isNameFit) hasProfanity = true;
  if (isNameFit) activeUsername = typed;
  // Only what the player owns is worn, whatever the button let through.
  const bool isForSale = currentHandleMode == Mode::Purchase;
  // The mode describes the open tab alone, so Purchase holds back that tab's choice and no other:
  // with a frame for sale on the frame tab, a pending avatar would still be saved.
  if (!IsBlank(tempSelectedAvatar.id) && !(isForSale && isShowingAvatar)) {
    activeAvatar = tempSelectedAvatar;
  }
  if (!IsBlank(tempSelectedFrame.id) && !(isForSale && !isShowingAvatar)) {
    activeFrame = tempSelectedFrame;
  }

  profileData.displayName = activeUsername;
  profileData.avatarId = activeAvatar.id;
  profileData.frameId = activeFrame.id;
  // The newer of this and the server's copy wins at the next sync, so an edit made offline must
  // carry its own time.
  profileData.updateTime = ToProfileTime(Clock::Get().UtcNow());
  Grant("the profile edit").Give([this] { UserData::UpdateProfileData(profileData); }).Commit();
  // A second save while the notice shows starts the timing again; PopInSavedText then finds it
  // visible and does not replay the growth, so it only stays longer.
  RestartRoutine(savedTextRoutine, SavedTextRoutine());
}

Routine ProfileUIController::SavedTextRoutine() {
  co_await WaitSeconds(SavedTextDelay);
  PopInSavedText();
  co_await WaitSeconds(SavedTextHoldSeconds);
  PopoutSavedText();
}

void ProfileUIController::PopInSavedText() {
  if (!view.textSaved->IsActive()) TweenShortcuts::ScaleIn(view.textSaved, SavedTextSeconds);
}

void ProfileUIController::PopoutSavedText() {
  if (view.textSaved->IsActive()) {
    TweenShortcuts::ScaleOutDeactivate(view.textSaved, SavedTextSeconds);
  }
}

// ---- The name

void ProfileUIController::OnTextSelection() {
  view.iconPencil->SetActive(false);
  view.buttonSave->SetInteractable(false);
}

void ProfileUIController::OnEditUsernameEnd(const std::string& text) {
  if (IsBlank(text)) {
    PutBackActiveName();
    return;
  }
  view.iconPencil->SetActive(true);
  if (IsProfane(text)) {
    view.buttonSave->SetInteractable(false);
    // The flag keeps Save off on later updates, when UpdateSaveButton sets the button again, and
    // brings up the warning. tempUsername keeps the last text that passed.
    hasProfanity = true;
  } else {
    tempUsername = text;
    view.buttonSave->SetInteractable(true);
    hasProfanity = false;
  }
}

// ---- Tabs and packs

void ProfileUIController::OnClick_AvatarTab() {
  if (isShowingAvatar) return;
  PopoutSavedText();
  // Leaving a tab drops its pending choice, so that at most one of the two pictures has an unsaved
  // change.
  ResetFrameChange();
  ShowAvatarTab(false);
}

void ProfileUIController::OnClick_FrameTab() {
  if (!isShowingAvatar) return;
  PopoutSavedText();
  ResetChangeAvatar();
  ShowFrameTab();
}

void ProfileUIController::ShowAvatarTab(bool isOpeningPopup) {
  isShowingAvatar = true;
  SelectTabLabels(true);
  if (isOpeningPopup) {
    // A slide still under way would move the highlight off again and, on completing, could show
    // the frames.
    KillTweens(view.imageTabHighlight);
    view.imageTabHighlight->SetAnchoredPosition({TabHighlightX(true), 0});
    ShowTabContent(true);
  } else {
    MoveTabHighlight(true, 0);
  }
  const auto& packs = avatarData->avatarPacks;
  // Searches from the back, so an avatar found in packs 0 and 2 opens pack 2. When no pack holds
  // it, the pack last shown stays.
  for (int index = static_cast<int>(packs.size()) - 1; index >= 0; --index) {
    if (packs[index].Contains(tempSelectedAvatar.id)) {
      activeAvatarPackIndex = index;
      break;
    }
  }
  RefreshAvatarItems();
  CheckPurchaseAvatar();
}

void ProfileUIController::ShowFrameTab() {
  isShowingAvatar = false;
  SelectTabLabels(false);
  MoveTabHighlight(false, FrameTabDelay);
  RefreshFrameItems();
  CheckPurchaseFrame();
}

void ProfileUIController::SelectTabLabels(bool isAvatarTab) {
  view.textAvatarTabActive->SetActive(isAvatarTab);
  view.textAvatarTabDisabled->SetActive(!isAvatarTab);
  view.textFrameTabActive->SetActive(!isAvatarTab);
  view.textFrameTabDisabled->SetActive(isAvatarTab);
}

void ProfileUIController::MoveTabHighlight(bool isAvatarTab, float delay) {
  // The contents change when the highlight arrives, 0.25 s after it starts to move, not at the
  // tap.
  TweenAnchoredMoveX(view.imageTabHighlight, TabHighlightX(isAvatarTab), TabSeconds)
      .Ease(Ease::OutQuart)
      .Delay(delay)
      .Unscaled()
      .Owner(this)
      .OnComplete([this, isAvatarTab] { ShowTabContent(isAvatarTab); });
}

void ProfileUIController::ShowTabContent(bool isAvatarTab) {
  view.contentAvatar->SetActive(isAvatarTab);
  view.contentFrame->SetActive(!isAvatarTab);
}

void ProfileUIController::OnClick_NextAvatarPack() { ChangeAvatarPack(1); }

void ProfileUIController::OnClick_PrevAvatarPack() { ChangeAvatarPack(-1); }

void ProfileUIController::ChangeAvatarPack(int step) {
  const int count = static_cast<int>(avatarData->avatarPacks.size());
  // Adding count keeps the dividend from going negative: of 3 packs, stepping back from 0 gives (0
  // - 1 + 3) % 3 = 2, and stepping on from 2 gives 6 % 3 = 0. There must be at least one pack.
  activeAvatarPackIndex = (activeAvatarPackIndex + step + count) % count;
  PopoutSavedText();
  ResetChangeAvatar();
  RefreshAvatarItems();
  CheckPurchaseAvatar();
}

const AvatarPackSO& ProfileUIController::ShownPack() const {
  return avatarData->avatarPacks.at(static_cast<size_t>(activeAvatarPackIndex));
}

std::vector<ItemAvatarButton*> ProfileUIController::ShownPackButtons() const {
  std::vector<ItemAvatarButton*> buttons;
  for (const Ref<ItemAvatarButton>& button : avatarButtonDict.find(ShownPack().packId)->second) {
    buttons.push_back(&*button);
  }
  return buttons;
}

// ---- Cells

bool ProfileUIController::IsAvatarLocked(const AvatarPackSO& pack, const Avatar& avatar,
                                         bool byItem) const {
  // A pack that costs nothing shows no lock even before its unlock has been recorded. By item,
  // each avatar is judged by its own unlock, as a tournament pack needs; otherwise the pack's
  // unlock covers all its avatars.
  if (pack.keyPrice == key_price::Free) return false;
  return byItem ? !UserData::IsAvatarItemUnlocked(avatar.id)
                : !UserData::IsAvatarPackUnlocked(pack.packId);
}

bool ProfileUIController::IsFrameLocked(const FrameSO::Frame& frame) const {
  return !UserData::IsFrameUnlocked(frame.id) && frame.keyPrice > 0;
}

void ProfileUIController::RefreshAvatarItems() {
  const AvatarPackSO& shown = ShownPack();
  view.textPackTitle->SetText(shown.packName);
  const std::string& checked =
      IsBlank(tempSelectedAvatar.id) ? activeAvatar.id : tempSelectedAvatar.id;
  for (const auto& [packId, buttons] : avatarButtonDict) {
    const bool isShown = packId == shown.packId;
    for (const Ref<ItemAvatarButton>& button : buttons) {
      button->GetNode().SetActive(isShown);
      // The reset comes before locking and selecting, so that it cannot undo them. Cells of hidden
      // packs are reset too, so no old mark waits there.
      button->ResetState();
      if (!isShown) continue;
      button->SetLocked(IsAvatarLocked(shown, button->GetAvatar(), shown.IsTournamentPack()));
      if (button->GetAvatar().id == checked) button->Select();
    }
  }
}

void ProfileUIController::RefreshFrameItems() {
  const std::string& checked =
      IsBlank(tempSelectedFrame.id) ? activeFrame.id : tempSelectedFrame.id;
  for (const Ref<ItemFrameButton>& button : frameButtonList) {
    button->ResetState();
    button->SetLocked(IsFrameLocked(button->GetFrame()));
    if (button->GetFrame().id == checked) button->Select();
  }
}

void ProfileUIController::SetTempAvatar(const Avatar& avatar) {
  // Marks are cleared in every pack and none is set here, so a mark set before this call is lost.
  for (const auto& [packId, buttons] : avatarButtonDict) {
    for (const Ref<ItemAvatarButton>& button : buttons) button->ResetState();
  }
  tempSelectedAvatar = avatar;
  ShowAvatarPicture(avatar);
  CheckPurchaseAvatar();
}

void ProfileUIController::SetTempFrame(const FrameSO::Frame& frame) {
  for (const Ref<ItemFrameButton>& button : frameButtonList) button->ResetState();
  tempSelectedFrame = frame;
  ShowFramePicture(frame);
  CheckPurchaseFrame();
}

// ---- Buying

void ProfileUIController::CheckPurchaseAvatar() {
  // The whole pack is judged, not the chosen avatar, so paging to a pack that is for sale offers
  // it before any cell is tapped.
  const AvatarPackSO& pack = ShownPack();
  Mode mode = Mode::Unlocked;
  bool canPurchase = false;
  if (UserData::IsAvatarPackUnlocked(pack.packId)) {
    mode = Mode::Unlocked;
  } else if (pack.keyPrice == key_price::TournamentOnly) {
    mode = Mode::Tournament;
  } else if (pack.keyPrice != key_price::Free) {
    ShowPrice(pack.keyPrice);
    mode = Mode::Purchase;
    canPurchase = UserData::Keys() >= pack.keyPrice;
  } else {
    // A free pack is unlocked the first time it is shown; mode still has its initial value,
    // Unlocked, so the Save button appears at once.
    UserData::UnlockAvatarPack(pack.packId);
  }
  HandleActionButton(mode, canPurchase);
  for (ItemAvatarButton* button : ShownPackButtons()) {
    // Set again here because the unlocks may have just changed, through the free unlock above or a
    // purchase. Only in Tournament mode is each avatar judged by itself.
    button->SetLocked(IsAvatarLocked(pack, button->GetAvatar(), mode == Mode::Tournament));
  }
}

void ProfileUIController::CheckPurchaseFrame() {
  // Judged frame by frame; until one is chosen, the worn frame stands in.
  const FrameSO::Frame& frame = IsBlank(tempSelectedFrame.id) ? activeFrame : tempSelectedFrame;
  Mode mode = Mode::Unlocked;
  bool canPurchase = false;
  if (UserData::IsFrameUnlocked(frame.id)) {
    mode = Mode::Unlocked;
  } else if (frame.keyPrice == key_price::TournamentOnly) {
    mode = Mode::Tournament;
  } else if (frame.keyPrice != key_price::Free) {
    ShowPrice(frame.keyPrice);
    mode = Mode::Purchase;
    canPurchase = UserData::Keys() >= frame.keyPrice;
  } else {
    UserData::UnlockFrame(frame.id);
  }
  HandleActionButton(mode, canPurchase);
  for (const Ref<ItemFrameButton>& button : frameButtonList) {
    button->SetLocked(IsFrameLocked(button->GetFrame()));
  }
}

void ProfileUIController::ShowPrice(int32_t price) {
  view.textPrice->SetText(std::to_string(price) + "  <size=100%>");
  if (MenuSnapshots::IsLinearFTUEEnabledOnStart()) view.iconPrice->SetSprite(GemIcon());
}

void ProfileUIController::HandleActionButton(Mode mode, bool canPurchase) {
  // Kept for UpdateSaveButton and ApplyProfileEdit, which act on the mode long after this call.
  currentHandleMode = mode;
  if (mode == Mode::Purchase) {
    view.buttonPurchase->GetNode().SetActive(true);
    view.buttonSave->GetNode().SetActive(false);
    view.buttonPurchase->SetInteractable(canPurchase);
    canPurchase ? view.purchaseShine->Play() : view.purchaseShine->Stop();
    return;
  }
  // The store's own card for the item stays hidden: the editor sells for keys alone.
  view.buttonPurchase->GetNode().SetActive(false);
  view.buttonSave->GetNode().SetActive(true);
  const bool isTournament = mode == Mode::Tournament;
  view.textSave->SetText(isTournament ? TournamentLabel : SaveLabel);
  view.textSave->SetFontSize(isTournament ? TournamentFontSize : SaveFontSize);
  // A starting value: while the popup shows, UpdateSaveButton decides again on each update.
  SetSaveButtonEnabled(!isTournament);
}

void ProfileUIController::SetSaveButtonEnabled(bool on) { view.buttonSave->SetInteractable(on); }

void ProfileUIController::UpdateSaveButton() {
  if (currentHandleMode == Mode::Tournament) {
    // Tournament mode means that the shown pack or frame is not unlocked as a whole, so Save goes
    // live for a single avatar already won.
    SetSaveButtonEnabled(isShowingAvatar ? UserData::IsAvatarItemUnlocked(tempSelectedAvatar.id)
                                         : UserData::IsFrameUnlocked(tempSelectedFrame.id));
  } else {
    const std::string& typed = view.inputUsername->GetText();
    // Without a sprite nothing has been chosen yet, so a blank id, though it differs from the
    // active one, does not count as a change.
    const bool isAvatarChanged =
        tempSelectedAvatar.iconSprite && tempSelectedAvatar.id != activeAvatar.id;
    const bool isFrameChanged =
        tempSelectedFrame.iconSprite && tempSelectedFrame.id != activeFrame.id;
    // The field is compared as well, so a name still being typed counts before the edit has ended.
    const bool isNameChanged =
        (!IsBlank(tempUsername) && tempUsername != activeUsername) || typed != activeUsername;
    SetSaveButtonEnabled(!hasProfanity && (isAvatarChanged || isFrameChanged || isNameChanged));
  }
  view.textProfanity->SetActive(hasProfanity);
}

void ProfileUIController::OnClick_Purchase() {
  // The unlock and its price reach the disk together; the screen follows.
  const bool isAvatar = isShowingAvatar;
  const std::string id = isAvatar ? ShownPack().packId : tempSelectedFrame.id;
  const int32_t price = isAvatar ? ShownPack().keyPrice : tempSelectedFrame.keyPrice;
  const bool isOwned =
      isAvatar ? UserData::IsAvatarPackUnlocked(id) : UserData::IsFrameUnlocked(id);
  // An item already owned, or one without a positive price, is neither paid for nor unlocked.
  const bool isBought = Grant(isAvatar ? "the avatar pack " + id : "the frame " + id)
                            .Unless(isOwned || price <= 0)
                            .Take(Currency::Keys, price)
                            .Give([isAvatar, id] {
                              isAvatar ? UserData::UnlockAvatarPack(id) : UserData::UnlockFrame(id);
                            })
                            .Commit();
  if (!isBought) return;
  isAvatar ? CheckPurchaseAvatar() : CheckPurchaseFrame();
  PopoutSavedText();
}

void ProfileUIController::ApplyOnPurchased(const IAPPackSO* /*pack*/, const std::string& packId) {
  const auto found = std::ranges::find(iapPacks, packId, &IAPPackSO::id);
  // The signal also covers products that hold no avatar or frame of this editor; they are passed
  // over here.
  if (found == iapPacks.end()) return;
  (*found)->RewardBundle()->Claim();
  // The screen follows only after the claim is committed. The reference is tested because the
  // popup may be gone by then.
  Grant::AfterCommit([self = Ref<ProfileUIController>(*this)] {
    if (self) self->Refresh();
  });
}

// What shows decides the button: a pack that the purchase did not unlock stays for sale.
void ProfileUIController::Refresh() {
  isShowingAvatar ? CheckPurchaseAvatar() : CheckPurchaseFrame();
  PopoutSavedText();
}

// ---- Dropping the pending choice

void ProfileUIController::ResetChange() {
  ResetChangeAvatar();
  ResetFrameChange();
  tempUsername.clear();
  PutBackActiveName();
}

void ProfileUIController::PutBackActiveName() {
  view.inputUsername->SetTextWithoutNotify(activeUsername);
  // The warning was about the text that has just gone, and would keep Save off until the next edit.
  hasProfanity = false;
}

void ProfileUIController::ResetChangeAvatar() {
  // Once pending equals active, the avatar no longer counts as a change for the Save button.
  tempSelectedAvatar = activeAvatar;
  ShowAvatarPicture(activeAvatar);
}

void ProfileUIController::ResetFrameChange() {
  tempSelectedFrame = activeFrame;
  ShowFramePicture(activeFrame);
}

// ---- Look-ups

const IAPPackSO* ProfileUIController::GetIAPPackSOByID(std::string_view id) const {
  for (const IAPPackSO* pack : iapPacks) {
    // Works on a copy, so the pack keeps its points: an id "shop.frames" is found by "shop_frames"
    // but not by its own spelling.
    std::string underscored = pack->id;
    std::ranges::replace(underscored, '.', '_');
    if (underscored == id) return pack;
  }
  return nullptr;
}

int ProfileUIController::GetNextTournamentAvatarIndex() const {
  const auto& packs = avatarData->avatarPacks;
  const auto pack = std::ranges::find_if(packs, &AvatarPackSO::IsTournamentPack);
  if (pack == packs.end()) return -1;
  for (size_t index = 0; index < pack->avatars.size(); ++index) {
    // With avatars 0 and 1 won and 2 not, the answer is 2. When all are won the result is -1, the
    // same as with no tournament pack.
    if (!UserData::IsAvatarItemUnlocked(pack->avatars[index].id)) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace peel
