#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "online/leaderboards/leaderboard_records.h"

namespace peel {

class Text;

/// Counts down to a tournament's start or end on the server's clock.
class TournamentCountdown : public Component {
 public:
  explicit TournamentCountdown(Ref<Text> countdownText) : countdownText(std::move(countdownText)) {}

  void SetTournamentData(TournamentData data);

  /// "1 Days 5 Minutes ": only the parts above zero.
  static std::string SpanText(TimeSpan span);

 private:
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;
  void Update() override;
  void AskServerTime();

  Ref<Text> countdownText;
  std::optional<TournamentData> tournamentData;
  /// Local time, once the server has answered.
  std::optional<DateTime> serverTime;
  std::optional<int64_t> shownSeconds;
};

}  // namespace peel
