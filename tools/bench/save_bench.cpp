// Saving and loading a 5,000-entry store, beside plain AES over the same bytes; and the hub's
// whole save of such a store to the disk, as every purchase and claim ends in it.
#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "core/player/records.h"
#include "core/save/secure_prefs.h"
#include "drive/driver.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int EntryCount = 5000;
constexpr int EntriesPerBoard = 20;
constexpr std::string_view EntryKey = "0123456789abcdef0123456789abcdef";
constexpr std::string_view FileKey = "fedcba9876543210fedcba9876543210";

/// Adds to the store what a long-played game holds: many flags and some boards.
void AddPlayedGame() {
  LevelInfo board;
  for (int sticker = 0; sticker < 100; ++sticker) board.placedStickers.push_back(sticker);
  for (int i = 0; i < EntryCount; ++i) {
    if (i % EntriesPerBoard == 0) {
      SecurePrefs::SetJson(SaveKey("world_info_", i), board);
    } else {
      SecurePrefs::SetBool(SaveKey("level_ftue_completed_main", i), true);
    }
  }
}

/// Fills a fresh store like a long-played game and answers its blob.
std::string FillStore() {
  SecurePrefs::Init(EntryKey, FileKey);
  AddPlayedGame();
  return *SecurePrefs::Serialize();
}

template <class Function>
void Measure(benchmark::State& state, const Function& function) {
  const std::string blob = FillStore();
  for ([[maybe_unused]] auto round : state) function(blob);
  state.SetBytesProcessed(state.iterations() * std::ssize(blob));
}

void SavePlainAes(benchmark::State& state) {
  Cipher cipher(FileKey);
  std::string bytes = FillStore();
  Measure(state, [&](const std::string& blob) {
    bytes.resize(blob.size() - 1);  // Padding brings it back to the blob's size.
    cipher.Encrypt(bytes);
  });
}

void SaveSerialize(benchmark::State& state) {
  Measure(state, [](const std::string&) { benchmark::DoNotOptimize(SecurePrefs::Serialize()); });
}

void SaveDeserialize(benchmark::State& state) { Measure(state, SecurePrefs::Deserialize); }

void SaveDecodeChecked(benchmark::State& state) { Measure(state, SecurePrefs::Decode); }

/// The hub's save in the menu, its listeners, serializing, encrypting and the file and its copy
/// reaching the disk: the CPU column is the game's thread's. Of a new player's store, as the
/// purchase benches have it, and of a long-played game's.
void SaveProgress(benchmark::State& state) {
  const Phone phone;
  Driver driver({.dataFolder = phone.folder,
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}});
  GoToTheMenu(driver);
  if (state.range(0) != 0) AddPlayedGame();
  TibController& hub = *TibController::Instance();
  for ([[maybe_unused]] auto round : state) hub.SaveProgress();
  state.SetBytesProcessed(state.iterations() * std::ssize(*SecurePrefs::Serialize()));
}

BENCHMARK(SavePlainAes)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveSerialize)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveDeserialize)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveDecodeChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveProgress)->ArgName("played")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace peel
