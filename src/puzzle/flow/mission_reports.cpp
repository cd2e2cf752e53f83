/*
 * Builds analytics reports from the level's mode, number, title and sticker counts, and sends each
 * as a mission event. `Report` makes the common part and `ReportWithItems` adds the counts. The
 * start report waits in a routine until the services are ready, and a step report waits for the
 * save that it sets off. Nothing is stored here: each report reads the level and the player's data
 * when it is built.
 */
#include "puzzle/flow/mission_reports.h"

#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "platform/orvo_analytics.h"
#include "platform/publisher_service.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/powerups/special_item_perks.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_profile.h"

namespace peel {

// The 7th sticker of a level is always a step. The 13th is one if it is the player's 240th, but
// not if it is the 241st, and the 20th is one whatever the life count.
bool MissionReports::IsStepDue(int placedInLevel, int placedInLife) {
  constexpr int Interval = 10;
  return placedInLevel <= Interval || placedInLevel % Interval == 0 || placedInLife % Interval == 0;
}

// Runs at every pause of the game or the app, so the test keeps empty reports from being sent.
void MissionReports::ReportCollectedMoney() {
  if (UserData::CollectedMoney() <= 0) return;
  OrvoAnalytics::ItemCollected(UserData::GetAccumulatedRewards("level_money_reward"));
}

std::string MissionReports::Title() const {
  return level.Metadata() ? level.Metadata()->title : std::string();
}

std::string MissionReports::GetMissionName() const {
  const std::string year = level.GetStartDateYear();
  return year.empty() ? Title() : Title() + " " + year;
}

MissionReport MissionReports::Report(std::string name) const {
  return {.missionType = std::string(level.CurrentLevelMode().MissionName()),
          .missionName = std::move(name),
          .missionID = std::to_string(level.CurrentLevel())};
}

MissionReport MissionReports::ReportWithItems(std::string name) const {
  MissionReport report = Report(std::move(name));
  report.additionalData.Set("items_data",
                            EventData{{"global_items", UserData::GetStickerCount()},
                                      {"total_items", level.MaxPlacedStickersCount()},
                                      {"collected_items", level.PlacedStickersCount()}});
  return report;
}

void MissionReports::TrackMissionStart() {
  if (level.Metadata() && !level.Progress().IsComplete()) level.StartRoutine(StartReportRoutine());
}

Routine MissionReports::StartReportRoutine() {
  // This can take many frames, and play goes on meanwhile.
  co_await WaitUntil([] {
    return PublisherService::Get().IsInitialized() && TibController::IsAttributionReady();
  });
  // Asked again after the wait, because the level may have been completed during it.
  if (level.Progress().IsComplete()) co_return;

  MissionReport report = Report(GetMissionName());
  if (GameController::IsLinearFTUEEnabledOnStart()) {
    // Without an equipped item the value sent is the text "null", not a missing field.
    report.additionalData.Set("equipped_souvenir",
                              level.Perks().EquippedItemName().value_or("null"));
  }
  OrvoAnalytics::MissionStarted(report);

  const int number = SaturateToInt(level.CurrentLevel());
  // The profile's level only rises: replaying level 12 with 15 on the profile changes nothing.
  if (level.CurrentLevelMode() == LevelMode::Normal && BalancyProfile::GetLevel() < number) {
    BalancyProfile::SetLevel(number);
  }
}

void MissionReports::TrackMissionStep(std::function<void()> count) const {
  // `count` has not run yet, so its sticker is added in advance: with 99 in the store this tests
  // 100. The level's own count is taken as it stands.
  const int placedInLife = SaturatingAdd(UserData::GetStickerCount(), count ? 1 : 0);
  if (!IsStepDue(level.PlacedStickersCount(), placedInLife)) {
    // Off the rhythm the change is made at once, with no grant. The test matters because calling
    // an empty `std::function` throws.
    if (count) count();
    return;
  }
  // The placed stickers, their money and stars and the player's count reach the disk before the
  // step, or a milestone of the count, is reported.
  Grant("mission_step")
      .Give([count] {
        if (count) count();
      })
      .Then([this] { OrvoAnalytics::MissionStep(ReportWithItems(GetMissionName())); })
      .Commit();
}

void MissionReports::TrackMissionComplete() const {
  if (!level.Metadata()) return;
  MissionReport report = ReportWithItems(GetMissionName());
  report.userScore = 1;
  OrvoAnalytics::MissionCompleted(report);
}

void MissionReports::TrackMissionFailed() const {
  if (!level.Metadata()) return;
  // Uses the bare title, without the year, and sends no sticker counts.
  MissionReport report = Report(Title());
  report.userScore = 1;
  report.missionAttempt = 1;
  OrvoAnalytics::MissionFailed(report);
}

// Has no metadata test: a level without any is still reported, with an empty title.
void MissionReports::TrackMissionAbandoned() const {
  OrvoAnalytics::MissionAbandoned(ReportWithItems(GetMissionName()));
}

void MissionReports::TrackMissionSkipped() const {
  // Goes out as the same event as an abandoned mission, but under the title without the year.
  OrvoAnalytics::MissionAbandoned(ReportWithItems(Title()));
}

void MissionReports::TrackPowerUpUsed(std::string powerUpName) const {
  const LevelMode& mode = level.CurrentLevelMode();
  PowerUpReport report;
  report.missionID = std::to_string(level.CurrentLevel());
  report.missionType = mode.MissionName();
  report.missionName = Title();
  report.powerUpName = std::move(powerUpName);
  if (GameController::IsLinearFTUEEnabledOnStart()) {
    // Both branches are wrapped in `EventValue` so that the conditional has one type.
    const EventValue id =
        LinearFtueBooksController::IsLinearFtueLevelMode(mode)
            ? EventValue(LinearFtueBooksController::GetMissionID(mode, level.CurrentLevel()))
            : EventValue(level.CurrentLevel());
    report.additionalData.Set("mission_data", EventData{{"mission_type", report.missionType},
                                                        {"mission_name", report.missionName},
                                                        {"mission_id", id},
                                                        {"mission_attempt", 1}});
  }
  OrvoAnalytics::PowerUpUsed(report);
}

}  // namespace peel
