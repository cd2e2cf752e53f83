/*
 * Takes the monthly rotation of offline events through starts, ends, month changes and overlaps
 * with live-ops windows. StartAt writes a saved rotation, sets the clock and calls Initialize,
 * which keeps or replaces that rotation; RunAt then moves the clock on so that the routine can
 * act. Results are read from the saved values through Saved and from the event controllers. A
 * live-ops window has to be set up before StartAt, since Initialize joins the rotation to the
 * window it finds.
 */
#include "events/seasonal/offline_event_controller.h"

#include <gmock/gmock.h>

#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/milestone.h"
#include "support/events_test.h"

namespace peel {
namespace {

using enum LevelEventType;
using Rotation = OfflineEventController;

EventController& Event(LevelEventType type) {
  return *EventControllerHelper::Instance()->GetController(type);
}

DateTime On(int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime::FromDate(2027, month, day, hour, minute, second);
}

struct SavedRotation {
  LevelEventType type;
  int month;
  DateTime start;
  bool operator==(const SavedRotation&) const = default;
};

SavedRotation Saved() {
  EXPECT_EQ(Rotation::ActiveOfflineEventYear(), 2027);
  return {Rotation::ActiveOfflineEventType(), Rotation::ActiveOfflineEventMonth(),
          DateTime::FromUnixSeconds(Rotation::ActiveOfflineEventStartDateTimeStamp())};
}

/// The premium road, on which the rotation runs.
class OfflineEventTest : public EventsTest {
 protected:
  void SetUp() override {
    Boot(
        R"({"liveOps": {"gameConfiguration": {"premiumEnabled": 1, "permanentNoAdsEnabled": 1}}})");
    // The callback captures this fixture and the signal is static, so TearDown has to disconnect
    // it before the fixture is gone.
    updates = Rotation::OnOfflineEventUpdated.ConnectUnowned([this] { ++raised; });
  }
  void TearDown() override { Rotation::OnOfflineEventUpdated.Disconnect(updates); }

  /// Live-ops comes up at `now` on a save that holds `saved`, or no rotation at all.
  void StartAt(DateTime now, std::optional<SavedRotation> saved = {}) {
    for (std::string_view key :
         {Rotation::PrefsActiveOfflineEventType, Rotation::PrefsActiveOfflineEventMonth,
          Rotation::PrefsActiveOfflineEventYear,
          Rotation::PrefsActiveOfflineEventStartDateTimeStamp}) {
      SecurePrefs::DeleteKey(key);
    }
    if (saved) {
      Rotation::SetActiveOfflineEventType(saved->type);
      Rotation::SetActiveOfflineEventMonth(saved->month);
      Rotation::SetActiveOfflineEventYear(saved->start.Year());
      Rotation::SetActiveOfflineEventStartDateTimeStamp(saved->start.UnixSeconds());
    }
    SetServerDate(now);
    // Reset just before Initialize, so that the count leaves out whatever the boot raised.
    raised = 0;
    Rotation::Instance()->Initialize();
  }

  /// Moves the server's clock to `time`, and runs a second of game time for the routine to see it.
  void RunAt(DateTime time) {
    // Starting one second early and running 1.1 seconds ends a tenth of a second past the time
    // asked for, with a pass of the routine on the way.
    SetServerDate(time.AddSeconds(-1));
    RunSeconds(1.1);
  }

  int raised = 0;
  Connection updates{};
};

TEST_F(OfflineEventTest, AMonthsEventRunsFourteenDaysFromWhenTheMonthIsFirstSeen) {
  StartAt(On(3, 20, 10, 30));
  EXPECT_EQ(Saved(), (SavedRotation{Easter, 3, On(3, 20, 10, 30)}));
  const EventController& easter = Event(Easter);
  EXPECT_TRUE(easter.IsOfflineEvent());
  // The start is cut to midnight but the end keeps its time of day. The first day counts as one of
  // the fourteen, so the last is 20 March plus 13 days, which is 2 April.
  EXPECT_EQ(easter.StartDate(), On(3, 20));
  EXPECT_EQ(easter.EndDate(), On(4, 2, 10, 30)) << "it ends at the time of day at which it began";
  EXPECT_EQ(raised, 1);

  RunAt(On(4, 2, 10, 29));
  EXPECT_TRUE(easter.IsEventOngoing());
  RunAt(On(4, 2, 10, 32));
  EXPECT_FALSE(easter.IsEnabled()) << "Switched off at the time of day at which it began";
  EXPECT_EQ(Saved().type, Earth);
  EXPECT_TRUE(Event(Earth).IsEventOngoing());
}

TEST_F(OfflineEventTest, AWindowThatCrossesAMonthEndHandsOverAtItsLastSecond) {
  // A pass at the very second of the end finds the event still inside its window.
  StartAt(On(1, 25, 12));
  RunAt(On(2, 7, 11, 59, 59));
  RunSeconds(3);
  EXPECT_FALSE(Event(Lunar).IsEnabled());
  // The new start depends on the frame that noticed the change, so it is compared with itself here
  // and checked by its day on the next line.
  EXPECT_EQ(Saved(), (SavedRotation{Valentine, 2, Saved().start}));
  EXPECT_EQ(Saved().start.Date(), On(2, 7));
  EXPECT_TRUE(Event(Valentine).IsEventOngoing());
}

TEST_F(OfflineEventTest, AMonthWithoutAnEventEnablesNothingAndEndsWithItsMonth) {
  StartAt(On(5, 25, 8));
  EXPECT_EQ(Saved().type, Normal);
  EXPECT_EQ(raised, 0);
  Rotation::Instance()->Initialize();
  EXPECT_EQ(raised, 1) << "Inside its month it reports itself still running";

  // Fourteen days from 25 May would last until 7 June. A month without an event goes by the
  // calendar instead, and has given way two seconds into June.
  RunAt(On(6, 1, 0, 0, 2));
  EXPECT_EQ(Saved(), (SavedRotation{Summer, 6, Saved().start}));
  EXPECT_EQ(Saved().start.Date(), On(6, 1));
  EXPECT_TRUE(Event(Summer).IsOfflineEvent());
}

TEST_F(OfflineEventTest, AnOldMonthGivesWayAtOnceButLeavesLiveOpsOwnWindowAlone) {
  RemoteVars::ForceSet("tleValentineStart", On(4, 1).UnixSeconds());
  RemoteVars::ForceSet("tleValentineEnd", On(4, 30).UnixSeconds());
  Event(Valentine).SetupEnabled();

  // February's rotation is long over, but live-ops has enabled Valentine for April as well. Moving
  // on to Earth must therefore not switch Valentine off.
  StartAt(On(4, 10, 9), SavedRotation{Valentine, 2, On(2, 3, 9)});
  EXPECT_TRUE(Event(Valentine).IsEventOngoing());
  EXPECT_FALSE(Event(Valentine).IsOfflineEvent());
  EXPECT_EQ(Saved(), (SavedRotation{Earth, 4, On(4, 10, 9)}));
  EXPECT_TRUE(Event(Earth).IsEventOngoing());
}

TEST_F(OfflineEventTest, AnEventThatEndsInsideItsMonthIsSwitchedOffOnceItsLastSecondHasPassed) {
  StartAt(On(6, 1, 12));
  // The routine's pass at the very second of the end finds the event still inside its window.
  RunAt(On(6, 14, 12));
  EXPECT_TRUE(Event(Summer).IsEventOngoing());
  RunSeconds(1.1);
  EXPECT_FALSE(Event(Summer).IsEnabled());
  EXPECT_EQ(Saved().type, Summer) << "June stays June's until July";
}

TEST_F(OfflineEventTest, TheRotationNeverCutsShortAWindowThatLiveOpsGives) {
  struct Case {
    DateTime liveStart, liveEnd;
    /// The window that the event runs over, rotation and live-ops together. The rotation's ends at
    /// the time of day at which it began, live-ops' with its last day.
    DateTime start, end;
    bool isOffline;
    bool isOnAfterRotation;  ///< At 12:00:01 on 14 June, once the rotation's days are over.
  };
  // The rotation alone would run from 1 June to noon on the 14th. Where the two windows overlap,
  // the earlier start and the later end win: 20 May to 5 June joined to it gives 20 May to noon on
  // 14 June.
  for (const Case& c : {
           // Live-ops' window holds the rotation's: it stays live-ops' own.
           Case{On(5, 25), On(6, 17), On(5, 25), On(6, 18).AddSeconds(-1), false, true},
           // They overlap: the event runs over both, then on in live-ops' window.
           Case{On(6, 5), On(6, 20), On(6, 1), On(6, 21).AddSeconds(-1), true, true},
           Case{On(5, 20), On(6, 5), On(5, 20), On(6, 14, 12), true, false},
           // Live-ops' comes after the rotation's: it is kept for later.
           Case{On(6, 25), On(6, 28), On(6, 1), On(6, 14, 12), true, true},
       }) {
    RemoteVars::ForceSet("tleSummerStart", c.liveStart.UnixSeconds());
    RemoteVars::ForceSet("tleSummerEnd", c.liveEnd.UnixSeconds());
    Event(Summer).SetupEnabled();
    StartAt(On(6, 1, 12), SavedRotation{Normal, 5, On(5, 3, 9)});
    const EventController& summer = Event(Summer);
    EXPECT_EQ(summer.StartDate(), c.start) << c.liveStart.ToString();
    EXPECT_EQ(summer.EndDate(), c.end) << c.liveStart.ToString();
    EXPECT_EQ(summer.IsOfflineEvent(), c.isOffline) << c.liveStart.ToString();

    RunAt(On(6, 14, 12, 0, 1));
    RunSeconds(1.1);
    EXPECT_EQ(summer.IsEnabled(), c.isOnAfterRotation) << c.liveStart.ToString();
    // Once its days are over the rotation's part is taken away again, so the second case goes back
    // from a start on 1 June to one on 5 June. In the last case the event is enabled eleven days
    // before its window opens, so enabled does not mean ongoing.
    if (c.isOnAfterRotation) {
      EXPECT_FALSE(summer.IsOfflineEvent());
      EXPECT_EQ(summer.StartDate(), c.liveStart);
      EXPECT_EQ(summer.EndDate(), c.liveEnd.AddDays(1).AddSeconds(-1));
    }
  }
}

TEST_F(OfflineEventTest, WithoutTheWholePremiumRoadTheRotationOnlyWaits) {
  Boot();
  SetServerDate(On(3, 20));
  Rotation::Instance()->Initialize();
  RunSeconds(3);
  EXPECT_FALSE(SecurePrefs::HasKey(Rotation::PrefsActiveOfflineEventMonth));
  EXPECT_FALSE(Event(Easter).IsOfflineEvent());
  // Whether an event belongs to the rotation is answered even while the rotation is waiting and
  // nothing has been saved.
  EXPECT_TRUE(Rotation::Instance()->IsIncludedInOfflineEvent(Easter));
  EXPECT_FALSE(Rotation::Instance()->IsIncludedInOfflineEvent(Winter));
}

TEST(OfflineRotationDataTest, OnlyTwelveMonthsInCalendarOrderAreAccepted) {
  const auto months = [](std::vector<std::string> names, int days = 14) {
    std::string rows;
    for (const std::string& name : names) {
      rows += std::string(rows.empty() ? "" : ",") + R"({"month": ")" + name +
              R"(", "event": "Normal"})";
    }
    return R"({"eventDurationInDays": )" + std::to_string(days) + R"(, "months": [)" + rows + "]}";
  };
  std::vector<std::string> year = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
  std::vector<std::string> eleven(year.begin(), year.end() - 1);
  std::vector<std::string> swapped = year;
  // May and June change places, so the first wrong entry is index 4, and the error names the month
  // that belongs there.
  std::swap(swapped[4], swapped[5]);
  for (const auto& [text, error] : {std::pair{months(eleven), "months must have twelve months"},
                                    {months(swapped), "months[4].month must be May"},
                                    {months(year, 0), "eventDurationInDays must be at least 1"}}) {
    try {
      const Rotation rotation(JsonReader::Parse(text, "offline_rotation.json"));
      ADD_FAILURE() << "accepted " << text;
    } catch (const DataError& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr(error));
    }
  }
}

TEST_F(OfflineEventTest, MilestonesAreFiledUnderTheirBookAndYear) {
  Milestone milestone({3, 8, 12}, "summer_2027");
  milestone.SetReached(0);
  milestone.SetReached(1);
  // The current milestone is the first one not yet reached: 2 after 0 and 1, and -1 once all three
  // are.
  EXPECT_EQ(milestone.GetCurrentMilestoneIndex(), 2);
  milestone.SetReached(2);
  EXPECT_EQ(milestone.GetCurrentMilestoneIndex(), -1);

  // Claimed and reached are separate flags, so claiming writes no reached key. Index 9 lies beyond
  // the three targets and is stored all the same.
  milestone.SetClaimed(9);
  EXPECT_TRUE(SecurePrefs::GetBool("milestone_summer_2027_9_claimed"));
  EXPECT_FALSE(SecurePrefs::HasKey("milestone_summer_2027_9"));
  EXPECT_TRUE(milestone.IsClaimed(9));
  // The id is part of each key, so the flags set for 2027 are not found under the new one.
  milestone.ChangeMileStoneId("summer_2026");
  EXPECT_EQ(Ref<Milestone>(milestone)->MilestoneId(), "summer_2026");
  EXPECT_FALSE(milestone.IsClaimed(9));
  EXPECT_FALSE(milestone.HasReached(0));
}

}  // namespace
}  // namespace peel
