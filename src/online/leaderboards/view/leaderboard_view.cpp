/*
 * Loads one leaderboard or tournament, shows its title, time left and rows, and reloads when the
 * mode or sub-board changes. SetLeaderboardId resets the state and starts a routine that fetches
 * the board first and its records after. Records and profiles are gathered in shared members, and
 * the recycling list draws from them by index through PopulateItem, so the data must be in place
 * before the row count is set. Loads run in loadRoutine and further pages in nextPageRoutine;
 * Supersede stops both before a new load takes over.
 */
#include "online/leaderboards/view/leaderboard_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "core/util/parse.h"
#include "core/widgets/layout/recycling_list_view.h"
#include "engine/base/clock.h"
#include "online/leaderboards/leaderboards_followed_user_manager.h"
#include "online/leaderboards/leaderboards_manager.h"
#include "online/leaderboards/tournaments_manager.h"
#include "online/leaderboards/view/score_record_view.h"
#include "online/profile/username_view.h"
#include "platform/game_server.h"

namespace peel {
namespace {

/// The summary puts the separator only under a list longer than this.
constexpr size_t SeparatorAfterRows = 6;
constexpr int32_t AroundPlayerLimit = 11;
constexpr int32_t TopFallbackLimit = 10;
/// The next page is asked for once a row this far down the loaded ones is shown.
constexpr float NextPageShare = 0.75f;

// Some parts exist only with certain settings, so a null reference is passed over here instead of
// being tested at each call.
void Show(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}
void Show(const Ref<Text>& text, bool active) {
  if (text) text->GetNode().SetActive(active);
}

// One static instance, because ProfileOf returns a reference and needs something that outlives the
// call when it has no profile.
const UserProfileData& EmptyProfile() {
  static const UserProfileData empty;
  return empty;
}

}  // namespace

// The settings parameter has been moved from by the time mode is set, so mode reads the member
// through this->. Members are initialised in the order of their declaration, so settings has to be
// declared before mode.
LeaderboardView::LeaderboardView(LeaderboardViewSettings settings, LeaderboardViewParts parts)
    : settings(std::move(settings)), parts(std::move(parts)), mode(this->settings.mode) {}

// ---- Life

void LeaderboardView::OnStart() {
  isInitialized = true;
  if (parts.usernameView) {
    // Choosing the present mode again loads the list afresh, and with it the profiles that hold
    // the names.
    parts.usernameView->onNameChanged.Connect(this,
                                              [this](const std::string&) { ChangeMode(mode); });
  }
  UpdateModeButtons();
}

void LeaderboardView::OnEnable() {
  isInitialized = true;
  isCancelled = false;
  parts.recyclingListView->itemCallback = {
      this, [this](Node& row, int index) { PopulateItem(row, index); }};
}

void LeaderboardView::OnDisable() {
  updateDuration = false;
  // WaitUntilConnected reads this and gives up without showing a failure on a disabled view.
  // OnEnable clears it.
  isCancelled = true;
}

void LeaderboardView::Update() {
  if (updateDuration) UpdateDuration();
}

// ---- Binding

void LeaderboardView::Supersede() {
  loadRoutine.Stop();
  nextPageRoutine.Stop();
  // A stopped LoadNextRecords never reaches its own last line. Left at InProgress, the status
  // would block all later pages.
  nextRecordLoadStatus = NextRecordLoadStatus::Idle;
}

// Puts the routine into loadRoutine, the handle that Supersede stops and that ChangeMode asks
// whether a load is running.
void LeaderboardView::StartLoad(Routine routine) {
  // A disabled view runs no routines: the next enable and binding load afresh.
  if (IsActiveAndEnabled()) RestartRoutine(loadRoutine, std::move(routine));
}

// Empties the list before the records it indexes. playerRecord is not cleared here but in
// SetLeaderboardId; ProfileIdsOf adds its owner again, so the emptied profile map can get that
// profile back.
void LeaderboardView::ClearRows() {
  parts.recyclingListView->Clear();
  records.clear();
  profileDatas.clear();
  nextCursor.clear();
  prevCursor.clear();
}

// The old routines are stopped before the board's members change, or a late answer for the last
// board could land in the state of the new one. The id comes by value, so ChangeMode can pass
// leaderboardId itself.
void LeaderboardView::SetLeaderboardId(std::string id, bool around, bool tournament) {
  DisableTabButtons();
  Supersede();
  Show(parts.specialTopThreeParent, false);
  Show(parts.loadingText, true);
  Show(parts.failedText, false);

  leaderboardId = std::move(id);
  isAround = around;
  isTournament = tournament;
  ClearRows();
  playerRecord = {};
  parts.playerRecordView->GetNode().SetActive(false);
  leaderboardData.reset();
  tournamentData.reset();
  // The last board's words must not stand over another board, or over its failure.
  if (parts.titleText) parts.titleText->SetText("");
  if (parts.descriptionText) parts.descriptionText->SetText("");
  updateDuration = false;
  Show(parts.timer, false);
  Show(parts.durationText, false);
  isBound = true;
  // Stays true if StartLoad drops the routine on a disabled view, which is why ChangeMode also
  // asks whether loadRoutine is running.
  isBinding = true;
  StartLoad(SetLeaderboardIdRoutine());
}

void LeaderboardView::ShowFailed() {
  Show(parts.loadingText, false);
  Show(parts.failedText, true);
  onConnectFailed.Raise();
}

Routine LeaderboardView::SetLeaderboardIdRoutine() {
  if (isTournament) {
    tournamentData = co_await TournamentsManager::GetTournament(leaderboardId);
    // Cleared as soon as the answer is in, whether or not it holds a board. From here to the title
    // there is no further wait, so a later mode change can stop the routine without losing the
    // title.
    isBinding = false;
    if (!tournamentData || !tournamentData->metadata) {
      ShowFailed();
      EnableTabButtons();
      co_return;
    }
    // Set before LoadTournamentInfo, which calls UpdateDuration and so turns the flag off again
    // for a tournament that is already over. The other way round, the next Update would report the
    // end a second time.
    updateDuration = true;
    Show(parts.timer, true);
  } else {
    leaderboardData = co_await LeaderboardsManager::GetLeaderboard(leaderboardId);
    isBinding = false;
    if (!leaderboardData || !leaderboardData->metadata) {
      ShowFailed();
      co_return;
    }
  }
  nextRecordLoadStatus = NextRecordLoadStatus::Idle;
  if (isTournament) {
    LoadTournamentInfo();
  } else {
    LoadLeaderboardInfo();
  }
  // IsSubGrouped is false until the tournament has come, so whether the mode buttons are hidden is
  // settled again here.
  UpdateModeButtons();
  co_await LoadLeaderboardRecords();
}

void LeaderboardView::ChangeMode(int32_t newMode) {
  // Numbers out of range go to the nearest end: -1 becomes 0 and 7 becomes 2.
  mode = static_cast<Mode>(std::clamp(newMode, 0, 2));
  if (isBinding && loadRoutine.IsRunning()) {
    // The board's title and time left are still on their way: dropping that answer would leave
    // them off for good. The binding loads the list in this mode once they come.
    ClearRows();
    UpdateModeButtons();
    return;
  }
  if (isBound && !leaderboardData && !tournamentData) {
    // The board itself never came: its list would have no title and no time left, and with no id
    // no rows and no word of failure either. Ask for the board again, in the new mode.
    SetLeaderboardId(leaderboardId, isAround, isTournament);
    return;
  }
  Supersede();
  ClearRows();
  UpdateModeButtons();
  if (!leaderboardId.empty()) StartLoad(LoadLeaderboardRecords());
}

// Without a group, or with an index outside it, nothing changes. Otherwise only the rows are
// loaded anew; the title and the time left stay as they are.
void LeaderboardView::SwitchSubLeaderboard(int32_t index) {
  if (!leaderboardGroup || index < 0 ||
      static_cast<size_t>(index) >= leaderboardGroup->subLeaderboards.size()) {
    return;
  }
  selectedSubLeaderboardIndex = index;
  leaderboardId = leaderboardGroup->subLeaderboards[static_cast<size_t>(index)].id;
  Supersede();
  ClearRows();
  UpdateSubleaderboardButtons();
  StartLoad(LoadLeaderboardRecords());
}

// ---- Loading

Task<bool> LeaderboardView::WaitUntilConnected() {
  // The state is tested once, without a retry. On false the caller has to stop: either the view
  // was disabled, or the failure is already on the screen.
  if (GameServer::Get().State() == ConnectionState::Connected) co_return true;
  if (isCancelled) co_return false;
  co_await WaitSeconds(0.1);
  // A view that shows only "loading" while offline would wait for ever: say it failed.
  EnableTabButtons();
  ShowFailed();
  co_return false;
}

Routine LeaderboardView::LoadLeaderboardRecords() {
  Show(parts.loadingText, true);
  Show(parts.failedText, false);
  Show(parts.specialTopThreeParent, false);
  if (!co_await WaitUntilConnected()) co_return;
  if (!LeaderboardsFollowedUserManager::IsInitialized()) {
    co_await LeaderboardsFollowedUserManager::Init();
  }
  ClearRows();

  // The mode is read after the waits and not when the routine starts, so a mode chosen while the
  // board was on its way decides what is loaded.
  if (mode == Mode::Summary) {
    co_await ShowSummary(true);
  } else {
    LeaderboardRecordList page =
        mode == Mode::Scrollable
            ? co_await LeaderboardsManager::LoadLeaderboardRecords(leaderboardId, "",
                                                                   settings.loadBatchSize)
            : co_await LeaderboardsManager::LoadLeaderboardRecordsOfFollowedUsers(
                  leaderboardId, settings.loadBatchSize);
    if (IsSubGrouped()) ProcessLeaderboardRecordsForSubGroups(page);
    if (page.records && !page.records->empty()) {
      // AppendPage finishes after the profile request, so the rows that SetRowCount brings up can
      // find their profiles.
      co_await AppendPage(std::move(page));
      parts.recyclingListView->SetRowCount(static_cast<int>(records.size()));
    }
    Show(parts.loadingText, false);
    EnableTabButtons();
  }

  Show(parts.viewport, true);
  // Raised before the podium takes its records out, so the count includes them.
  onLeaderboardLoaded.Raise(static_cast<int32_t>(records.size()), !playerRecord.ownerId.empty());
  if (!records.empty() && parts.specialTopThreeParent && !isAround &&
      settings.showSpecialTopThree) {
    ShowSpecialTopThree();
  }
}

// page.records must hold a value; both callers test that first. The cursors are replaced by those
// of the new page, and an empty nextCursor stops the paging in PopulateItem.
Task<void> LeaderboardView::AppendPage(LeaderboardRecordList page) {
  const std::vector<std::string> ids = ProfileIdsOf(*page.records);
  records.insert(records.end(), page.records->begin(), page.records->end());
  nextCursor = std::move(page.nextCursor);
  prevCursor = std::move(page.prevCursor);
  co_await FetchProfiles(ids);
}

std::vector<std::string> LeaderboardView::ProfileIdsOf(
    const std::vector<LeaderboardRecord>& page) const {
  std::vector<std::string> ids;
  for (const LeaderboardRecord& row : page) {
    if (!row.isSeparator && !TrimBlanks(row.ownerId).empty()) ids.push_back(row.ownerId);
  }
  if (!playerRecord.ownerId.empty()) ids.push_back(playerRecord.ownerId);
  return ids;
}

Task<void> LeaderboardView::FetchProfiles(std::vector<std::string> ids) {
  if (ids.empty()) co_return;
  // The lambda holds ids by reference, which works because ids lives in the coroutine's frame
  // until the answer has come.
  const auto users = co_await WaitForAnswer<std::optional<std::vector<ServerUser>>>(
      [&ids](auto done) { GameServer::Get().GetUsers(ids, done); });
  if (!users) co_return;
  for (const ServerUser& user : *users) {
    // An id can be asked for twice, from a row and from playerRecord. try_emplace keeps the
    // profile that is already there.
    profileDatas.try_emplace(
        user.userId, UserProfileData{user.userId, user.username, user.displayName, user.avatarUrl});
  }
}

// With isAround it lists the rows around the player, or the top rows if those did not come, and
// scrolls to the player's row. Otherwise it lists the top page and adds the player's own row if
// the page lacks it.
Task<bool> LeaderboardView::ShowSummary(bool showSeparator) {
  std::optional<size_t> ownRow;
  const auto appendFrom = [this](const LeaderboardRecordList& page) {
    // An around page overlaps the rows held already; those ranked below them are new.
    for (const LeaderboardRecord& row : *page.records) {
      // The size grows with each row added, so the bar rises along the page: from an empty list,
      // ranks 5, 6 and 7 pass as 5 >= 0, 6 >= 1 and 7 >= 2.
      if (row.rank >= static_cast<int32_t>(records.size())) records.push_back(row);
    }
  };
  const auto appendSeparator = [this, showSeparator] {
    // Six rows get no separator; after seven it becomes the eighth entry and counts as a row of
    // the list.
    if (showSeparator && records.size() > SeparatorAfterRows) {
      records.push_back({.isSeparator = true});
    }
  };

  if (isAround) {
    const LeaderboardRecordList around =
        co_await LeaderboardsManager::LoadLeaderboardRecordsAroundPlayer(leaderboardId,
                                                                         AroundPlayerLimit);
    if (around.records) {
      appendFrom(around);
    } else {
      const LeaderboardRecordList top =
          co_await LeaderboardsManager::LoadLeaderboardRecords(leaderboardId, "", TopFallbackLimit);
      if (top.records) appendFrom(top);
    }
  } else {
    LeaderboardRecordList top = co_await LeaderboardsManager::LoadLeaderboardRecords(
        leaderboardId, "", settings.loadBatchSize);
    if (IsSubGrouped()) ProcessLeaderboardRecordsForSubGroups(top);
    if (top.records) records.insert(records.end(), top.records->begin(), top.records->end());

    const std::string self(AccountUserId());
    // Without the test for an empty self, a player with no session would match a record with a
    // blank owner.
    const bool isListed = std::ranges::any_of(records, [&self](const LeaderboardRecord& row) {
      return !self.empty() && row.ownerId == self;
    });
    if (isListed) {
      appendSeparator();
    } else {
      // The limit of 1 asks for a single row. It goes under the top page, and the separator comes
      // after it.
      const LeaderboardRecordList own =
          co_await LeaderboardsManager::LoadLeaderboardRecordsAroundPlayer(leaderboardId, 1);
      if (own.records) {
        records.insert(records.end(), own.records->begin(), own.records->end());
        appendSeparator();
      }
    }
  }

  const std::string self(AccountUserId());
  std::vector<std::string> ids;
  for (size_t i = 0; i < records.size(); ++i) {
    const LeaderboardRecord& row = records[i];
    if (row.isSeparator || TrimBlanks(row.ownerId).empty()) continue;
    ids.push_back(row.ownerId);
    // playerRecord feeds the player's separate record view, and ownRow tells the list where to
    // scroll.
    if (!self.empty() && row.ownerId == self) {
      playerRecord = row;
      ownRow = i;
    }
  }
  if (!playerRecord.ownerId.empty()) ids.push_back(playerRecord.ownerId);
  co_await FetchProfiles(ids);

  // The count follows the profiles, so that PopulateItem can find them, and comes before the
  // scroll, which needs the row to exist.
  parts.recyclingListView->SetRowCount(static_cast<int>(records.size()));
  if (isAround && ownRow) parts.recyclingListView->ScrollToRow(static_cast<int>(*ownRow));
  Show(parts.loadingText, false);
  EnableTabButtons();
  co_return true;
}

Routine LeaderboardView::LoadNextRecords() {
  // Several rows past the threshold can be shown one after another; the status lets one page
  // request through at a time.
  if (nextRecordLoadStatus != NextRecordLoadStatus::Idle) co_return;
  nextRecordLoadStatus = NextRecordLoadStatus::InProgress;
  if (!co_await WaitUntilConnected()) {
    nextRecordLoadStatus = NextRecordLoadStatus::Idle;
    co_return;
  }
  LeaderboardRecordList page = co_await LeaderboardsManager::LoadLeaderboardRecords(
      leaderboardId, nextCursor, settings.loadBatchSize);
  if (page.records && !page.records->empty()) {
    co_await AppendPage(std::move(page));
    parts.recyclingListView->UpdateRowCount(static_cast<int>(records.size()));
  }
  nextRecordLoadStatus = NextRecordLoadStatus::Idle;
}

void LeaderboardView::ProcessLeaderboardRecordsForSubGroups(LeaderboardRecordList& page) {
  if (!page.records) return;
  // Equal scores keep the order they came in but get ranks of their own: 50, 80, 50 becomes 80,
  // 50, 50 with ranks 1, 2, 3.
  std::ranges::stable_sort(*page.records, std::greater{}, &LeaderboardRecord::score);
  int32_t rank = 0;
  for (LeaderboardRecord& row : *page.records) row.rank = ++rank;
  // A group is one page: there is nothing further to load.
  page.nextCursor.clear();
}

bool LeaderboardView::IsSubGrouped() const {
  return isTournament && tournamentData && tournamentData->metadata &&
         tournamentData->metadata->subGroups;
}

// ---- Rows

const UserProfileData& LeaderboardView::ProfileOf(const LeaderboardRecord& record) const {
  if (record.isSeparator) return EmptyProfile();
  const auto found = profileDatas.find(record.ownerId);
  // A player whose profile did not come shows the name that the record has.
  return found == profileDatas.end() ? EmptyProfile() : found->second;
}

// An empty view means that there is no session. The view owns no text, so callers that keep the id
// for longer copy it into a std::string.
std::string_view LeaderboardView::AccountUserId() const {
  const std::optional<ServerSession>& session = GameServer::Get().Session();
  return session ? std::string_view(session->userId) : std::string_view();
}

void LeaderboardView::PopulateItem(Node& row, int index) {
  const auto count = static_cast<int>(records.size());
  if (index < 0 || index >= count) return;
  // Of 50 rows, 50 * 0.75 = 37.5 is cut to 37, so showing the row at index 37 asks for the next
  // page. Only Scrollable pages in this way.
  if (mode == Mode::Scrollable &&
      index >= static_cast<int>(static_cast<float>(count) * NextPageShare) && !nextCursor.empty() &&
      nextRecordLoadStatus == NextRecordLoadStatus::Idle) {
    RestartRoutine(nextPageRoutine, LoadNextRecords());
  }
  const LeaderboardRecord& record = records[static_cast<size_t>(index)];
  const std::string_view self = AccountUserId();
  row.Get<LeaderboardEntry>().Setup(record, ProfileOf(record), settings.loadBatchSize,
                                    !self.empty() && record.ownerId == self,
                                    settings.showEditAvatarButton);
  ScoreRecordView& own = *parts.playerRecordView;
  // This runs for each row shown, so the player's record is set up again only if it is hidden or
  // its owner, rank or score has changed.
  const bool isPinned = own.GetNode().IsActive() && own.Record().ownerId == playerRecord.ownerId &&
                        own.Record().rank == playerRecord.rank &&
                        own.Record().score == playerRecord.score;
  if (!isAround && !playerRecord.ownerId.empty() && !isPinned) {
    parts.playerRecordView->Setup(playerRecord, ProfileOf(playerRecord), true,
                                  settings.showEditAvatarButton);
    parts.playerRecordView->GetNode().SetActive(true);
  }
}

// Moves the first records out of the list into the podium. With three podium views and 10 records,
// seven stay, and row 0 of the list is then the fourth record. With two records the positions for
// two apply, and the list is left empty and hidden.
void LeaderboardView::ShowSpecialTopThree() {
  for (const Ref<ScoreRecordView>& view : parts.rankedRecordViews) view->GetNode().SetActive(false);
  const size_t n = std::min(records.size(), parts.rankedRecordViews.size());
  const std::vector<Vec2>& places =
      n == 2 ? parts.rankedRecordTwoPosition : parts.rankedRecordNormalPosition;
  const std::string self(AccountUserId());
  for (size_t i = 0; i < n; ++i) {
    ScoreRecordView& view = *parts.rankedRecordViews[i];
    view.Setup(records[i], ProfileOf(records[i]), !self.empty() && records[i].ownerId == self,
               false);
    view.GetNode().SetActive(true);
    if (i < places.size()) view.GetNode().SetAnchoredPosition(places[i]);
  }
  records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(n));
  // After the erase each index stands for another record, so the rows are cleared and filled anew.
  parts.recyclingListView->Clear();
  parts.recyclingListView->SetRowCount(static_cast<int>(records.size()));
  if (records.empty()) Show(parts.viewport, false);
  Show(parts.specialTopThreeParent, true);
}

// ---- Texts and buttons

void LeaderboardView::LoadLeaderboardInfo() {
  if (parts.titleText) parts.titleText->SetText(leaderboardData->title);
  if (parts.descriptionText) parts.descriptionText->SetText(leaderboardData->description);
  Show(parts.durationText, false);
}

void LeaderboardView::LoadTournamentInfo() {
  if (parts.titleText) parts.titleText->SetText(tournamentData->title);
  if (parts.descriptionText) parts.descriptionText->SetText(tournamentData->description);
  UpdateDuration();
  Show(parts.durationText, true);
}

void LeaderboardView::UpdateDuration() {
  if (!isTournament || !tournamentData) return;
  const DateTime now = Clock::Get().LocalNow();
  const DateTime end = tournamentData->GetEndActive();
  if (now < end) {
    if (parts.durationText) parts.durationText->SetText(ToTimer(end - now));
    return;
  }
  if (parts.durationText) parts.durationText->SetText("Ended");
  // Turned off before the listeners are told, so the end is raised once. A listener may also bind
  // another board, and clearing the flag afterwards could undo what that has set.
  updateDuration = false;
  onDurationEnded.Raise();
}

// From one day on, the days replace the seconds: 90061 seconds give "1d 1h 1m", while 3725 give
// "1h 2m 5s" and 65 give "0h 1m 5s".
std::string LeaderboardView::ToTimer(TimeSpan span) {
  const int64_t s = span.WholeSeconds();
  std::string text;
  if (s > 86399) text = fmt::format("{}d ", s / 86400);
  text += fmt::format("{}h {}m", s % 86400 / 3600, s % 3600 / 60);
  if (s < 86400) text += fmt::format(" {}s", s % 60);
  return text;
}

void LeaderboardView::UpdateModeButtons() {
  const std::pair<Ref<Button>, Mode> buttons[] = {{parts.topModeButton, Mode::Scrollable},
                                                  {parts.aroundMeModeButton, Mode::Summary},
                                                  {parts.followedModeButton, Mode::Followed}};
  // A tournament with sub-groups hides all the mode buttons. Otherwise they are shown, and the one
  // for the present mode cannot be pressed.
  const bool isHidden = IsSubGrouped();
  for (const auto& [button, itsMode] : buttons) {
    if (!button) continue;
    button->GetNode().SetActive(!isHidden);
    button->SetInteractable(mode != itsMode);
  }
}

void LeaderboardView::UpdateSubleaderboardButtons() {
  for (size_t i = 0; i < parts.subLeaderboardButtons.size(); ++i) {
    // With four buttons, three sub-boards and index 1 selected, only buttons 0 and 2 can be
    // pressed. Without a group none can.
    const bool exists = leaderboardGroup && i < leaderboardGroup->subLeaderboards.size();
    parts.subLeaderboardButtons[i]->SetInteractable(exists && static_cast<int32_t>(i) !=
                                                                  selectedSubLeaderboardIndex);
  }
}

void LeaderboardView::SetTabButtonsInteractable(bool interactable) {
  for (const Ref<Button>& button : parts.subLeaderboardButtons)
    button->SetInteractable(interactable);
  // The mode buttons are tested for null because a board can be built without them.
  if (parts.topModeButton) parts.topModeButton->SetInteractable(interactable);
  if (parts.aroundMeModeButton) parts.aroundMeModeButton->SetInteractable(interactable);
}

void LeaderboardView::EnableTabButtons() { SetTabButtonsInteractable(true); }
void LeaderboardView::DisableTabButtons() { SetTabButtonsInteractable(false); }

}  // namespace peel
