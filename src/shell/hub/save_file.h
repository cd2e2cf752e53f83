#pragma once

#include <string>
#include <string_view>

#include "engine/base/json_reader.h"

namespace peel {

/// Moves the save store to and from its file and that file's backup. Neither operation throws: a
/// failure is logged and reported, and play goes on.
class SaveFile {
 public:
  /// Reads the keys and the file names from the hub's configuration.
  explicit SaveFile(const JsonReader& hub);

  /// Starts the store and fills it from the save, or from the backup when the save is unreadable.
  void Load() const;
  /// True when the save itself was written, whatever became of the backup.
  bool Write() const;

  /// The folder first seen on this device, even when the platform reports another one later.
  static std::string PersistentDataPath();

 private:
  std::string securePrefsKey;
  std::string securePrefsSerializeKey;
  std::string securePrefsFilename;
  std::string securePrefsBackupFilename;
};

}  // namespace peel
