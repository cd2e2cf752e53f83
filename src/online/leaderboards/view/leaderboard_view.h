#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/kit/element.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "online/leaderboards/leaderboard_records.h"

namespace peel {

class Button;
class Node;
class RecyclingListView;
class ScoreRecordView;
class Text;
class UsernameView;

/// How a board is set up, once, when it is built.
struct LeaderboardViewSettings {
  enum class Mode { Summary = 0, Scrollable = 1, Followed = 2 };

  /// The list mode at the start.
  Mode mode = Mode::Summary;
  /// The page size of the top list, and the number the separator shows.
  int32_t loadBatchSize = 50;
  /// The player's rows offer the edit button.
  bool showEditAvatarButton = true;
  /// The first three rows stand on a podium above the list.
  bool showSpecialTopThree = false;
  /// The top, around-me and followed buttons.
  bool showModeButtons = true;
  /// The description under the title.
  bool showDescription = true;
  /// Runs on every player row that the board builds (the list's, the podium's and the player's
  /// own), before it wakes: the game adds what puts the pictures on.
  std::function<void(Node&)> decorateRecord;
};

/// The widgets of a board, which LeaderboardBoard builds.
struct LeaderboardViewParts {
  Ref<Text> titleText, descriptionText, durationText;
  Ref<Node> timer, loadingText, failedText;
  Ref<Button> topModeButton, aroundMeModeButton, followedModeButton;
  std::vector<Ref<Button>> subLeaderboardButtons;
  Ref<RecyclingListView> recyclingListView;
  /// The list's scroll view.
  Ref<Node> viewport;
  /// The player's own row, outside the list.
  Ref<ScoreRecordView> playerRecordView;
  Ref<Node> specialTopThreeParent;
  std::vector<Ref<ScoreRecordView>> rankedRecordViews;
  /// One place for each podium view; the second list is for exactly two rows.
  std::vector<Vec2> rankedRecordNormalPosition, rankedRecordTwoPosition;
  Ref<UsernameView> usernameView;
};

/// One leaderboard or tournament of the game server as a list: a summary of the top rows and the
/// player's own, a top list that loads more pages as it scrolls, or the players that the player
/// follows. It fetches the listed players' profiles, pins the player's own row below the list,
/// and for a tournament counts down the time left.
class LeaderboardView : public Component {
 public:
  using Mode = LeaderboardViewSettings::Mode;
  enum class NextRecordLoadStatus { Idle = 0, InProgress = 1 };

  LeaderboardView(LeaderboardViewSettings settings, LeaderboardViewParts parts);

  /// Binds the view to a board and loads it. Whatever an earlier binding or reload still had in
  /// flight is dropped.
  void SetLeaderboardId(std::string id, bool isAround, bool isTournament);
  /// Another list mode of the same board, loaded afresh. The player's own row stays. A board that
  /// could not be fetched is asked for again.
  void ChangeMode(int32_t newMode);
  void ChangeMode(Mode newMode) { ChangeMode(static_cast<int32_t>(newMode)); }
  /// Shows the sub-board of the current group at that index.
  void SwitchSubLeaderboard(int32_t index);
  /// The group whose sub-boards the sub-board buttons show.
  void SetLeaderboardGroup(LeaderboardGroup group) { leaderboardGroup = std::move(group); }

  /// "1d 2h 3m", or "1h 2m 5s" under a day.
  static std::string ToTimer(TimeSpan span);
  /// A sub-grouped tournament's page is ranked here, by score, and is the only page.
  static void ProcessLeaderboardRecordsForSubGroups(LeaderboardRecordList& page);

  Mode CurrentMode() const { return mode; }
  const std::string& LeaderboardId() const { return leaderboardId; }
  bool IsTournament() const { return isTournament; }
  bool IsAround() const { return isAround; }
  const std::vector<LeaderboardRecord>& Records() const { return records; }
  const LeaderboardRecord& PlayerRecord() const { return playerRecord; }
  const LeaderboardViewParts& Parts() const { return parts; }
  NextRecordLoadStatus NextLoadStatus() const { return nextRecordLoadStatus; }

  /// The board or tournament could not be fetched, or the server is out of reach.
  Signal<> onConnectFailed;
  /// A load has finished: the number of rows, and whether the player's own is known.
  Signal<int32_t, bool> onLeaderboardLoaded;
  /// The tournament's window has ended.
  Signal<> onDurationEnded;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Routine SetLeaderboardIdRoutine();
  Routine LoadLeaderboardRecords();
  Routine LoadNextRecords();
  Task<bool> ShowSummary(bool showSeparator);
  Task<bool> WaitUntilConnected();
  /// Asks the server for these players' profiles, and keeps those that it did not have.
  Task<void> FetchProfiles(std::vector<std::string> ids);
  /// The page's player rows and the player's own.
  std::vector<std::string> ProfileIdsOf(const std::vector<LeaderboardRecord>& page) const;
  void PopulateItem(Node& row, int index);
  /// Keeps a page that has rows: its rows, its cursors and its players' profiles.
  Task<void> AppendPage(LeaderboardRecordList page);
  bool IsSubGrouped() const;
  /// Stops whatever the last binding or reload still had in flight, so that its answers are lost.
  void Supersede();
  void StartLoad(Routine routine);
  void ClearRows();
  void ShowFailed();

  void LoadLeaderboardInfo();
  void LoadTournamentInfo();
  void UpdateDuration();
  void UpdateModeButtons();
  void UpdateSubleaderboardButtons();
  void EnableTabButtons();
  void DisableTabButtons();
  void SetTabButtonsInteractable(bool interactable);
  void ShowSpecialTopThree();
  const UserProfileData& ProfileOf(const LeaderboardRecord& record) const;
  /// Empty while not signed in; it views the server's session, which the next call may change.
  std::string_view AccountUserId() const;

  LeaderboardViewSettings settings;
  LeaderboardViewParts parts;
  std::string leaderboardId;
  bool isTournament = false;
  bool isAround = false;
  Mode mode;
  bool updateDuration = false;
  bool isInitialized = false;

  std::vector<LeaderboardRecord> records;
  std::unordered_map<std::string, UserProfileData> profileDatas;
  LeaderboardRecord playerRecord;
  std::string nextCursor, prevCursor;
  NextRecordLoadStatus nextRecordLoadStatus = NextRecordLoadStatus::Idle;
  std::optional<LeaderboardData> leaderboardData;
  std::optional<TournamentData> tournamentData;
  std::optional<LeaderboardGroup> leaderboardGroup;
  int32_t selectedSubLeaderboardIndex = 0;
  /// Set by the first binding.
  bool isBound = false;
  /// From a binding until the board or tournament itself has answered.
  bool isBinding = false;
  /// Set while the view is disabled: a load then gives up quietly.
  bool isCancelled = false;
  /// The binding or reload in flight, and the next page's load.
  RoutineHandle loadRoutine, nextPageRoutine;
};

/// A board: its title, the time left, the mode buttons, the list with the podium above it and the
/// player's own row below it, and the loading and failed texts. Fetch the view with `Into`.
ui::Element LeaderboardBoard(std::string name, LeaderboardViewSettings settings);

}  // namespace peel
