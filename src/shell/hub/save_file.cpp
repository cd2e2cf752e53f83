#include "shell/hub/save_file.h"

#include <utility>

#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "platform/orvo_analytics.h"
#include "platform/stored_settings.h"
#include "shell/hub/hub_log.h"

namespace peel {
namespace {

constexpr std::string_view PersistentDataPathSetting = "persistentDataPath";
/// Stored relative to the device's own storage, so that a copied installation uses its own save.
constexpr std::string_view DefaultDataFolder = ".";

std::string ReadKey(const JsonReader& field) {
  std::string key = field.Text();
  if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
    field.Fail("must be 16, 24 or 32 bytes long");
  }
  return key;
}

std::string ReadFileName(const JsonReader& field) {
  std::string name = field.Text();
  if (name.empty() || name.find('/') != std::string::npos) field.Fail("must be a plain file name");
  return name;
}

std::string PathOf(std::string_view name) { return JoinPath(SaveFile::PersistentDataPath(), name); }

void ReportCritical(const std::string& message) {
  HubLog::VerboseLogError(message);
  OrvoAnalytics::ErrorEvent(ErrorEventType::Critical, message);
}

/// Every entry is checked first, so that damage anywhere in a file leaves the store as it was.
bool TryLoad(std::string_view name, const std::string& errorPrefix) {
  try {
    SecurePrefs::Replace(SecurePrefs::Decode(Files::Get().Read(PathOf(name))));
    return true;
  } catch (const std::exception& error) {
    ReportCritical(errorPrefix + error.what());
    return false;
  }
}

}  // namespace

SaveFile::SaveFile(const JsonReader& hub)
    : securePrefsKey(ReadKey(hub["securePrefsKey"])),
      securePrefsSerializeKey(ReadKey(hub["securePrefsSerializeKey"])),
      securePrefsFilename(ReadFileName(hub["securePrefsFilename"])),
      securePrefsBackupFilename(ReadFileName(hub["securePrefsBackupFilename"])) {}

void SaveFile::Load() const {
  SecurePrefs::Init(securePrefsKey, securePrefsSerializeKey);
  // The backup only stands in for a damaged save: with no save at all, the player starts afresh.
  if (!Files::Get().Has(PathOf(securePrefsFilename))) return;
  if (TryLoad(securePrefsFilename, "Error parsing save file: ")) return;
  HubLog::VerboseLogError("Loading from previous backup...");
  TryLoad(securePrefsBackupFilename, "Error parsing backup file: ");
}

void SaveFile::Write(OnWritten onWritten) {
  std::optional<std::string> bytes = SecurePrefs::Serialize();
  if (!bytes) return onWritten(false);
  const uint64_t number = ++givenCount;
  requests.push_back({number, Clock::Get().FrameCount(), std::move(onWritten)});
  bool isWaiting = false;
  {
    const std::lock_guard lock(mutex);
    isWaiting = waitingBytes.has_value();
    waitingBytes = std::move(*bytes);
    waitingNumber = number;
  }
  // The disk has yet to take the bytes of an earlier save: it takes these in their place.
  if (isWaiting) return;
  disk.Run([this, &files = Files::Get(), savePath = PathOf(securePrefsFilename),
            backupPath = PathOf(securePrefsBackupFilename)] {
    WriteWaiting(files, savePath, backupPath);
  });
}

void SaveFile::WriteWaiting(Files& files, const std::string& savePath,
                            const std::string& backupPath) {
  std::string bytes;
  Outcome outcome;
  {
    const std::lock_guard lock(mutex);
    bytes = std::move(waitingBytes).value();
    waitingBytes.reset();
    outcome.lastNumber = waitingNumber;
  }
  const auto tryWrite = [&files, &bytes](const std::string& path, std::string& error) {
    try {
      files.Write(path, bytes);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  };
  tryWrite(savePath, outcome.saveError);
  if (outcome.saveError.empty()) tryWrite(backupPath, outcome.backupError);
  const std::lock_guard lock(mutex);
  finished.push_back(std::move(outcome));
}

void SaveFile::FinishWrites() { disk.AwaitAll(); }

void SaveFile::TellFinished(bool isAll) {
  {
    const std::lock_guard lock(mutex);
    for (Outcome& outcome : finished) outcomes.push_back(std::move(outcome));
    finished.clear();
  }
  const int64_t frame = Clock::Get().FrameCount();
  // Each step looks afresh, since whoever hears may give another save or ask to be told.
  while (!requests.empty() && (isAll || requests.front().frame < frame)) {
    while (!outcomes.empty() && outcomes.front().lastNumber < requests.front().number) {
      outcomes.pop_front();
    }
    if (outcomes.empty()) return;  // Not on the device yet.
    Outcome& outcome = outcomes.front();
    if (!std::exchange(outcome.isReported, true)) Report(outcome);
    const bool isSaved = outcome.saveError.empty();
    const OnWritten onWritten = std::move(requests.front().onWritten);
    requests.pop_front();
    onWritten(isSaved);
  }
}

void SaveFile::Report(const Outcome& outcome) {
  if (!outcome.saveError.empty()) {
    ReportCritical("Error while saving data: " + outcome.saveError);
  } else if (!outcome.backupError.empty()) {
    HubLog::VerboseLogError("Error while copying saving data: " + outcome.backupError);
    OrvoAnalytics::ErrorEvent(ErrorEventType::Critical,
                              "Error while copying data: " + outcome.backupError);
  }
}

std::string SaveFile::PersistentDataPath() {
  StoredSettings& settings = StoredSettings::Get();
  std::string folder = settings.GetString(PersistentDataPathSetting);
  if (folder.empty()) {
    folder = DefaultDataFolder;
    settings.SetString(PersistentDataPathSetting, folder);
  }
  return folder.starts_with('/') ? folder : Files::Get().DataPath(folder);
}

}  // namespace peel
