/*
 * Connects the settings popup's buttons to the player's settings, the cloud, the profile, support
 * and the account. The buttons are connected once, on waking, while the state they show is read
 * again at each opening, before the popup appears. A preference's tap changes the stored flag
 * first and then draws the button from what is stored, so the look can't drift from the setting.
 */
#include "menus/settings/settings_ui_controller.h"

#include "core/interaction/vibration_controller.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "engine/base/log.h"
#include "menus/layout/close_button.h"
#include "menus/settings/caution_popup_window.h"
#include "menus/settings/cloud_actions.h"
#include "online/profile/profile_ui_controller.h"
#include "platform/ad_mediation.h"
#include "platform/browser.h"
#include "platform/clipboard.h"
#include "shell/application/account_operations.h"
#include "shell/hub/player_settings.h"

namespace peel {

void SettingsUIController::OnWake() {
  using Self = SettingsUIController;
  view.popup->buttonClose->onClick.Connect(this, &Self::Hide);
  view.buttonSound->onClick.Connect(this, &Self::ButtonSound_OnClick);
  view.buttonVibration->onClick.Connect(this, &Self::ButtonVibration_OnClick);
  view.buttonAnimation->onClick.Connect(this, &Self::ButtonAnimation_OnClick);
  // The profile is looked up at the tap, not here. Show hides this button when there is no profile
  // controller to open.
  view.buttonProfile->onClick.Connect(this, [] { ProfileUIController::Instance()->Show(); });
  view.buttonSave->onClick.Connect(this, SaveToCloudUnderOverlay);
  view.buttonLoad->onClick.Connect(this, LoadFromCloudUnderOverlay);
  view.buttonPrivacy->onClick.Connect(this, &Self::ShowConsentFlow);
  view.buttonFeedback->onClick.Connect(this, AccountOperations::OpenSupport);
  view.buttonDeleteAccount->onClick.Connect(this, &Self::ShowCautionPopupWindow);
  view.buttonCopyUserID->onClick.Connect(this,
                                         [] { Clipboard::Get().SetText(UserData::UserID()); });

  // With an empty ID the whole row goes, its copy button included.
  view.rectUserID->SetActive(!UserData::UserID().empty());
  view.textUserID->SetText("ID : " + UserData::UserID());
}

void SettingsUIController::Show() {
  if (view.popup->IsShowing()) return;
  // The close button is taken away before the popup shows and scales in from the callback handed
  // to Show.
  WithdrawCloseButton(*view.popup);
  view.buttonProfile->SetActive(static_cast<bool>(ProfileUIController::Instance()));
  UpdatePrivacyButtonVisibility();
  InitializeButtonSettingsVisual();
  view.popup->Show({this, [this] { ScaleInCloseButton(*view.popup); }});
}

void SettingsUIController::Hide() { view.popup->Hide(); }

void SettingsUIController::ShowCautionPopupWindow() const { view.cautionPopupWindow->Show(); }

void SettingsUIController::HideCautionPopupWindow() const { view.cautionPopupWindow->Hide(); }

// The colours and words match how the view builds the button, which starts out as sky blue
// "connect".
void SettingsUIController::SetConnectedToFacebook(bool isConnected) const {
  view.buttonConnectFacebook->GetNode().Get<ui::Chunk>().SetTone(isConnected ? ui::tone::Red
                                                                             : ui::tone::Sky);
  view.textButtonFacebook->SetText(isConnected ? "disconnect" : "connect");
}

void SettingsUIController::UpdatePrivacyButtonVisibility() const {
  const AdMediation& mediation = AdMediation::Get();
  // The geography is asked for only once mediation is initialized. The button is built hidden and
  // this method only turns it on, so outside the GDPR case it stays hidden.
  if (mediation.IsInitialized() && mediation.GetConsentGeography() == ConsentGeography::Gdpr) {
    view.buttonPrivacy->SetActive(true);
  }
}

void SettingsUIController::InitializeButtonSettingsVisual() const {
  // Sound and animation are stored as negatives, muted and disabled, so both are inverted: green
  // means on. Nothing pops in here, since the player hasn't changed anything yet.
  view.buttonSettingSound.Show(!PlayerSettings::IsSFXMuted(), /*animate=*/false);
  view.buttonSettingVibration.Show(PlayerSettings::IsVibrationEnabled(), /*animate=*/false);
  view.buttonSettingAnimation.Show(!UserData::IsStickerAnimationDisabled(), /*animate=*/false);
}

void SettingsUIController::ButtonSound_OnClick() const {
  // Each flag flips by itself, and the button follows the effects'.
  PlayerSettings::ToggleMuteSFX();
  PlayerSettings::ToggleMuteMusic();
  view.buttonSettingSound.Show(!PlayerSettings::IsSFXMuted(), /*animate=*/true);
}

void SettingsUIController::ButtonVibration_OnClick() const {
  PlayerSettings::ToggleVibration();
  view.buttonSettingVibration.Show(PlayerSettings::IsVibrationEnabled(), /*animate=*/true);
  // Tested after the toggle, so turning vibration on gives a sample of it and turning it off stays
  // still.
  if (PlayerSettings::IsVibrationEnabled()) VibrationController::Haptic();
}

void SettingsUIController::ButtonAnimation_OnClick() const {
  UserData::SetIsStickerAnimationDisabled(!UserData::IsStickerAnimationDisabled());
  view.buttonSettingAnimation.Show(!UserData::IsStickerAnimationDisabled(), /*animate=*/true);
}

void SettingsUIController::ShowConsentFlow() {
  const auto onClosed = [this](const std::optional<AdError>& error) {
    // No error means the flow ran its course and nothing is left to do. On an error the privacy
    // policy opens in the browser instead, so the tap still leads somewhere.
    if (!error) return;
    Browser::Get().OpenUrl(privacyPolicyUrl);
    LogError("{}", error->message);
  };
  AdMediation::Get().ShowConsentFlow({this, onClosed});
}

}  // namespace peel
