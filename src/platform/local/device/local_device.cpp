/*
 * Stands in for small device services on a desktop: identity, settings, sharing, clipboard,
 * browser, haptics and notifications. Most calls are written to the journal through Record, and
 * several are refused while IsFailing holds. The device id, the settings and the last
 * notification's intent are kept in state files, which the constructors read, so they carry over
 * to the next launch.
 */
#include "platform/local/device/local_device.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "platform/http_client.h"

namespace peel {
namespace {

std::string NonEmptyText(const JsonReader& field) {
  std::string text = field.Text();
  if (text.empty()) field.Fail("must not be empty");
  return text;
}

// Kept with the remote state, since a reinstall does not change the device.
std::string LoadOrMakeDeviceId(const LocalContext& context) {
  const StateFile file(context.RemotePath("device.json"));
  std::string id = file.Load([&](const std::string& text) {
    return NonEmptyText(JsonReader::Parse(text, "device.json")["id"]);
  });
  // An id that was loaded is final. Only an empty one leads to a new id, which is saved below for
  // later launches.
  if (!id.empty()) return id;

  // A private generator, so that a first launch draws the same cards as any other.
  Random random(static_cast<uint64_t>(Clock::Get().UtcNow().Ticks()));
  // Drawn in a statement of its own because the order in which function arguments are evaluated is
  // unspecified.
  const uint64_t firstHalf = random.NextBits();
  // Each half is padded to 16 hexadecimal digits, so the id always has 32: a half of 255 becomes
  // "00000000000000ff".
  id = fmt::format("{:016x}{:016x}", firstHalf, random.NextBits());
  file.Save(EventData{{"id", id}}.ToJson());
  return id;
}

}  // namespace

LocalDeviceInfo::LocalDeviceInfo(LocalContext& context)
    : identifier(NonEmptyText(context.config["application"]["identifier"])),
      productName(NonEmptyText(context.config["application"]["productName"])),
      version(NonEmptyText(context.config["application"]["version"])),
      deviceId(LoadOrMakeDeviceId(context)) {}

LocalSettings::LocalSettings(LocalContext& context) : file(context.DevicePath("settings.json")) {
  values = file.Load([](const std::string& text) {
    Values stored;
    for (const auto& [key, value] : JsonReader::Parse(text, "settings.json").Fields()) {
      stored[key] = value.Text();
    }
    return stored;
  });
}

std::string LocalSettings::GetString(std::string_view key) const {
  // The map's transparent comparison finds a string_view without building a string.
  const auto found = values.find(key);
  // A missing key reads like one that holds an empty text.
  return found == values.end() ? "" : found->second;
}

void LocalSettings::SetString(std::string_view key, std::string_view value) {
  values[std::string(key)] = value;
  EventData stored;
  // The file is rewritten whole on each change, so it has to be given all values and not just the
  // new one.
  for (const auto& [name, text] : values) stored.Set(name, text);
  file.Save(stored.ToJson());
}

void LocalShare::Open(const ShareRequest& request, Callback<bool> onClosed) {
  if (!IsFailing()) {
    Record("share", {{"file", request.filePath},
                     {"bytes", request.png.size()},
                     {"subject", request.subject},
                     {"text", request.text}});
  }
  // A failing share leaves no record but still answers, with false, so the caller is not left
  // waiting.
  Answer(std::move(onClosed), !IsFailing());
}

void LocalClipboard::SetText(std::string_view newText) {
  // Leaves the earlier text in place, here and on the desktop.
  if (IsFailing()) return;
  text = newText;
  Record("copy", {{"text", text}});
  if (context.options.setClipboard) context.options.setClipboard(text);
}

void LocalBrowser::OpenUrl(std::string_view url) {
  if (IsFailing() || !IsWebAddress(url)) {
    LogError("Cannot open {}", url);
    return;
  }
  Record("open", {{"url", url}});
  if (context.options.openUrl) context.options.openUrl(std::string(url));
}

// The tap is recorded even when it is reported as failed.
bool LocalHaptics::KeyTap() {
  Record("key_tap");
  return !IsFailing();
}

LocalNotifications::LocalNotifications(LocalContext& context)
    : StandIn(context, "notifications", Reach::Device, {"tapped"}),
      file(context.DevicePath("notifications.json")),
      lastSentIntent(file.Load([](const std::string& text) {
        // Wrapped in an optional so that a stored empty intent differs from none at all.
        return std::optional(JsonReader::Parse(text, "notifications.json")["lastIntent"].Text());
      })) {}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Record("register_channel", {{"id", channel.id},
                              {"name", channel.name},
                              {"description", channel.description},
                              {"importance", channel.importance}});
}

void LocalNotifications::Send(const LocalNotification& notification, std::string_view channelId) {
  // The exchange stores the new intent and gives back the old one, so the file is written only
  // when the two differ.
  if (std::exchange(lastSentIntent, notification.intentData) != notification.intentData) {
    file.Save(EventData{{"lastIntent", notification.intentData}}.ToJson());
  }
  Record("schedule", EventData{{"channel", channelId},
                               {"title", notification.title},
                               {"text", notification.text},
                               {"fire_time", notification.fireTime.ToString()},
                               {"small_icon", notification.smallIcon},
                               {"large_icon", notification.largeIcon},
                               {"intent_data", notification.intentData}}
                         .SetIfPresent("badge_number", notification.badgeNumber));
}

std::optional<std::string> LocalNotifications::LastIntentData() const {
  // Intents are stored in every mode but shown only in "tapped", so switching to it later reveals
  // one that was sent before.
  return Mode() == "tapped" ? lastSentIntent : std::nullopt;
}

}  // namespace peel
