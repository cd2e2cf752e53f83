#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "engine/base/json_reader.h"
#include "engine/base/worker.h"

namespace peel {

/// Moves the save store to and from its file and that file's backup. Neither operation throws: a
/// failure is logged and reported, and play goes on.
///
/// A save's bytes are taken from the store on the game's thread, so that they hold the store as it
/// is then; the disk, a worker of its own, writes them to the device, the save and then its backup,
/// in the order they were given. Bytes that still wait for the disk give way to newer ones, which
/// hold all that they held. What became of each save is told on the game's thread, in the order
/// the saves were given: at the start of a frame after the one that gave it, or by `TellFinished`.
class SaveFile {
 public:
  /// Hears whether the save itself reached the device, whatever became of the backup.
  using OnWritten = std::function<void(bool isSaved)>;

  /// Reads the keys and the file names from the hub's configuration.
  explicit SaveFile(const JsonReader& hub);

  /// Starts the store and fills it from the save, or from the backup when the save is unreadable.
  void Load() const;
  /// Takes the store's bytes and gives them to the disk; `onWritten` hears how they fared. When the
  /// store gives no bytes, it hears at once that nothing was saved.
  void Write(OnWritten onWritten);
  /// Waits until the disk has finished every save given so far, and tells nobody.
  void FinishWrites();
  /// Tells of the saves that the disk has finished, in order, up to the first that it has not:
  /// those given before this frame, or with `isAll` those given in this frame too.
  void TellFinished(bool isAll);

  /// The folder first seen on this device, even when the platform reports another one later.
  static std::string PersistentDataPath();

 private:
  /// A save given, waiting to be told of.
  struct Request {
    uint64_t number;
    int64_t frame;
    OnWritten onWritten;
  };
  /// What the disk did with the newest bytes given up to the save numbered `lastNumber`.
  struct Outcome {
    uint64_t lastNumber;
    std::string saveError;
    std::string backupError;
    bool isReported = false;
  };

  /// The disk's own step: writes the bytes that wait, to the save and then to the backup.
  void WriteWaiting(Files& files, const std::string& savePath, const std::string& backupPath);
  static void Report(const Outcome& outcome);

  std::string securePrefsKey;
  std::string securePrefsSerializeKey;
  std::string securePrefsFilename;
  std::string securePrefsBackupFilename;

  // The game's thread alone.
  uint64_t givenCount = 0;
  std::deque<Request> requests;
  std::deque<Outcome> outcomes;

  // Shared with the disk.
  std::mutex mutex;
  std::optional<std::string> waitingBytes;
  uint64_t waitingNumber = 0;
  std::deque<Outcome> finished;

  /// Last, so that it has written every save given before the rest goes.
  Worker disk;
};

}  // namespace peel
