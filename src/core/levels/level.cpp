/*
 * Keeps each mode's selected level, highest completed level and best scores as separate
 * SecurePrefs entries under keys built from the mode's id. Only the last selected mode lives in
 * memory, so a new run starts from Normal while the levels persist. Complete saves the score and
 * the counter before it raises the unlock and completion signals, so their listeners read the new
 * progress.
 */
#include "core/levels/level.h"

#include "core/levels/level_mode.h"
#include "core/save/secure_prefs.h"
#include "engine/base/math.h"

namespace peel {
namespace {

/// "level_" and the mode's id, then each part after an underscore.
template <class... Parts>
SaveKey ProgressKey(std::string_view type, const Parts&... parts) {
  // ProgressKey("main", 5) names "level_main_5"; without parts it names "level_main", which holds
  // the selected level.
  return SaveKey("level_", type, SaveKey("_", parts)...);
}

SaveKey CompletedKey(std::string_view type) { return ProgressKey(type, "completed"); }

void RaiseCompletedCounter(std::string_view type, int64_t level) {
  if (Level::GetCompletedLevels(type) < level) SecurePrefs::SetLong(CompletedKey(type), level);
}

// A copy, because the view given to Select need not outlive the call. Normal is
// constant-initialized, so its id is ready when this initializer runs.
std::string selectedType(LevelMode::Normal.id);

}  // namespace

void Level::Select(std::string_view type, int64_t level) {
  SecurePrefs::SetLong(ProgressKey(type), level);
  selectedType = type;
}

const std::string& Level::SelectedType() { return selectedType; }

void Level::ResetSelectedType() { selectedType = LevelMode::Normal.id; }

int64_t Level::GetSelected(std::string_view type) {
  const int64_t level = SecurePrefs::GetLong(ProgressKey(type));
  // A stored 0 counts as no selection; adding 1 saves level 1 and returns it in one step.
  return level != 0 ? level : SecurePrefs::AddLong(ProgressKey(type), 1);
}

int64_t Level::GetCompletedLevels(std::string_view type) {
  return SecurePrefs::GetLong(CompletedKey(type));
}

float Level::GetScore(std::string_view type, int64_t level) {
  return SecurePrefs::GetFloat(ProgressKey(type, level));
}

float Level::GetScore(std::string_view type, std::string_view year, int64_t level) {
  return SecurePrefs::GetFloat(ProgressKey(type, year, level));
}

void Level::Complete(std::string_view type, int64_t level, float score, float time) {
  const float previous = GetScore(type, level);
  if (score > previous) {
    SecurePrefs::SetFloat(ProgressKey(type, level), score);
    OnGainScore.Raise(type, score - previous);
  }
  RaiseCompletedCounter(type, level);
  // `previous` was read before the new score was saved, so it still tells a first completion from
  // a replay.
  if (previous == 0) OnUnlockLevel.Raise(type, SaturatingAdd(level, 1));
  OnComplete.Raise(type, level, score, time);
}

void Level::Complete(std::string_view type, std::string_view year, int64_t level, float score,
                     float /*time*/) {
  if (score > GetScore(type, year, level))
    SecurePrefs::SetFloat(ProgressKey(type, year, level), score);
  // Scores are kept per year, but all years of a mode share this counter.
  RaiseCompletedCounter(type, level);
}

void Level::Reset(std::string_view type) {
  // The counter bounds the walk: at 3, the scores of levels 3, 2 and 1 go; at 0, none do.
  for (int64_t level = GetCompletedLevels(type); level >= 1; --level) {
    SecurePrefs::DeleteKey(ProgressKey(type, level));
  }
}

std::string Level::GetPrefsKey(std::string_view type, std::string_view subKey) {
  return (subKey.empty() ? ProgressKey(type) : ProgressKey(type, subKey)).ToString();
}

std::string Level::GetPrefsKeyWithYear(std::string_view type, std::string_view year,
                                       std::string_view subKey) {
  return (subKey.empty() ? ProgressKey(type, year) : ProgressKey(type, year, subKey)).ToString();
}

}  // namespace peel
