#pragma once

#include <string>

#include "core/framework/scene_singleton.h"
#include "menus/settings/settings_view.h"

namespace peel {

/// The menu's settings: sound, vibration and animation, the cloud copy, privacy and the account.
class SettingsUIController : public SceneSingleton<SettingsUIController> {
 public:
  SettingsUIController(SettingsView view, std::string privacyPolicyUrl)
      : view(view), privacyPolicyUrl(std::move(privacyPolicyUrl)) {}

  void Show();
  void Hide();
  void ShowCautionPopupWindow() const;
  void HideCautionPopupWindow() const;
  /// Only the look of the social account's button: there is no such account to connect yet.
  void SetConnectedToFacebook(bool isConnected) const;

 private:
  void OnWake() override;
  void UpdatePrivacyButtonVisibility() const;
  void InitializeButtonSettingsVisual() const;

  void ButtonSound_OnClick() const;
  void ButtonVibration_OnClick() const;
  void ButtonAnimation_OnClick() const;
  void ShowConsentFlow();

  SettingsView view;
  std::string privacyPolicyUrl;
};

}  // namespace peel
