#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/browser.h"
#include "platform/clipboard.h"
#include "platform/device_info.h"
#include "platform/haptics.h"
#include "platform/local/stand_in.h"
#include "platform/local/state_file.h"
#include "platform/notifications.h"
#include "platform/share.h"
#include "platform/stored_settings.h"

namespace peel {

/// The application's names from the configuration, and a device id that is made up once.
class LocalDeviceInfo : public DeviceInfo {
 public:
  explicit LocalDeviceInfo(LocalContext& context);

  std::string UniqueIdentifier() const override { return deviceId; }
  std::string OperatingSystem() const override { return "Linux"; }
  std::string ApplicationIdentifier() const override { return identifier; }
  std::string ProductName() const override { return productName; }
  std::string ApplicationVersion() const override { return version; }

 private:
  std::string identifier;
  std::string productName;
  std::string version;
  std::string deviceId;
};

/// Stored settings in one file on the device.
class LocalSettings : public StoredSettings {
 public:
  explicit LocalSettings(LocalContext& context);

  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  StateFile file;
  Values values;
};

/// Writes to the journal what would have been shared.
class LocalShare : public Share, public StandIn {
 public:
  explicit LocalShare(LocalContext& context) : StandIn(context, "share", Reach::Device) {}

  void Open(const ShareRequest& request, Callback<bool> onClosed) override;
};

/// Holds the copied text, and passes it to the desktop's clipboard when there is one.
class LocalClipboard : public Clipboard, public StandIn {
 public:
  explicit LocalClipboard(LocalContext& context) : StandIn(context, "clipboard", Reach::Device) {}

  void SetText(std::string_view newText) override;
  std::string Text() const override { return text; }

 private:
  std::string text;
};

/// Passes web addresses, and no other kind, to the desktop's browser when there is one.
class LocalBrowser : public Browser, public StandIn {
 public:
  explicit LocalBrowser(LocalContext& context) : StandIn(context, "browser", Reach::Device) {}

  void OpenUrl(std::string_view url) override;
};

/// Writes each pulse to the journal.
class LocalHaptics : public Haptics, public StandIn {
 public:
  explicit LocalHaptics(LocalContext& context) : StandIn(context, "haptics", Reach::Device) {}

  void Pop() override { Record("pop"); }
  void Peek() override { Record("peek"); }
  bool KeyTap() override;
  void Vibrate(int milliseconds) override { Record("vibrate", {{"milliseconds", milliseconds}}); }
};

/// Writes notifications to the journal. In the mode "tapped" the app counts as opened by the one
/// that was sent last, also in a later launch, since the phone keeps it when the app is closed.
class LocalNotifications : public Notifications, public StandIn {
 public:
  explicit LocalNotifications(LocalContext& context);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const LocalNotification& notification, std::string_view channelId) override;
  void CancelAllScheduled() override { Record("cancel_scheduled"); }
  void CancelAllDisplayed() override { Record("cancel_displayed"); }
  std::optional<std::string> LastIntentData() const override;

 private:
  StateFile file;
  std::optional<std::string> lastSentIntent;
};

}  // namespace peel
