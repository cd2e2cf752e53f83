#include "shell/hub/save_file.h"

#include "core/save/secure_prefs.h"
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

bool SaveFile::Write() const {
  const std::optional<std::string> bytes = SecurePrefs::Serialize();
  if (!bytes) return false;
  // Both are on the disk when the batch ends, and the backup is left as it was when the save is
  // not written.
  Files::Batch batch(Files::Get());
  try {
    batch.Write(PathOf(securePrefsFilename), *bytes);
  } catch (const FileError& error) {
    ReportCritical(std::string("Error while saving data: ") + error.what());
    return false;
  }
  try {
    batch.Write(PathOf(securePrefsBackupFilename), *bytes);
  } catch (const FileError& error) {
    const std::string reason = error.what();
    HubLog::VerboseLogError("Error while copying saving data: " + reason);
    OrvoAnalytics::ErrorEvent(ErrorEventType::Critical, "Error while copying data: " + reason);
  }
  return true;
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
