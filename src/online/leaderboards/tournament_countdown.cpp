/*
 * Keeps a copy of the server's time, carries it forward by the length of each frame and writes the
 * time left until a tournament starts or ends. Nothing is written until the server has answered
 * and SetTournamentData has been called, in either order.
 */
#include "online/leaderboards/tournament_countdown.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/ui/text.h"
#include "platform/game_server.h"

namespace peel {

void TournamentCountdown::SetTournamentData(TournamentData data) {
  tournamentData = std::move(data);
  // An empty value equals no count of seconds, so the next Update writes the text even if the new
  // tournament has the same time left.
  shownSeconds.reset();
}

std::string TournamentCountdown::SpanText(TimeSpan span) {
  std::string text;
  if (span.Days() > 0) text += fmt::format("{} Days ", span.Days());
  if (span.Hours() > 0) text += fmt::format("{} Hours ", span.Hours());
  if (span.Minutes() > 0) text += fmt::format("{} Minutes ", span.Minutes());
  if (span.Seconds() > 0) text += fmt::format("{} Seconds", span.Seconds());
  return text;
}

void TournamentCountdown::OnStart() { AskServerTime(); }

// The frames count the time only while the game runs: back from the background, it asks again.
void TournamentCountdown::OnApplicationPause(bool isPaused) {
  if (!isPaused) AskServerTime();
}

void TournamentCountdown::AskServerTime() {
  GameServer::Get().GetServerTime(
      {this, [this](DateTime utc) { serverTime = Clock::Get().ToLocal(utc); }});
}

void TournamentCountdown::Update() {
  if (!serverTime) return;
  serverTime = serverTime->AddSeconds(Clock::Get().DeltaTime());
  if (!tournamentData) return;

  const bool hasBegun = tournamentData->GetStartActive() < Clock::Get().LocalNow();
  const TimeSpan left =
      (hasBegun ? tournamentData->GetEndActive() : tournamentData->GetStartActive()) - *serverTime;
  // std::exchange stores the new count and gives back the old one, so the text is rebuilt when the
  // whole second changes and not on each frame.
  if (std::exchange(shownSeconds, left.WholeSeconds()) == left.WholeSeconds()) return;
  countdownText->SetText(
      fmt::format("Tournament {} In: \n{}", hasBegun ? "Ends" : "Starts", SpanText(left)));
}

}  // namespace peel
