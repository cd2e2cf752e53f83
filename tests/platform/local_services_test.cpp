/*
 * Exercises the local versions of the network, server, device, journal and dialog services through
 * the interfaces that the game calls. A mode set on `services` decides how a service behaves, and
 * `AnswerOf` waits for the answer to a callback. Persistence is tested by relaunching on the same
 * folder; removing its "device" part plays a reinstall, which leaves the "remote" part in place.
 * Two helpers reach below the services: a disk that records the writing threads and a small socket
 * server for real HTTP traffic.
 */
#include "platform/local/local_services.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/kit/element.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "platform/attribution.h"
#include "platform/connection_monitor.h"
#include "platform/device_info.h"
#include "platform/gallery.h"
#include "platform/game_server.h"
#include "platform/http_client.h"
#include "platform/live_ops.h"
#include "platform/local/device/local_alerts.h"
#include "platform/local/stand_in.h"
#include "platform/notifications.h"
#include "platform/orvo_analytics.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "platform/stored_settings.h"
#include "platform/word_filter.h"
#include "support/services_test.h"

namespace peel {
namespace {

using testing::ElementsAre;
using LocalServicesTest = ServicesTest;

TEST_F(LocalServicesTest, AlwaysAnswersLaterAndFollowsTheNetworksMode) {
  // Returns the result with the time it took. A time above zero shows that the answer did not come
  // within the call, which has to hold for failures too.
  const auto fetch = [&](const char* network) {
    services->SetMode("network", network);
    const double start = Clock::Get().RealTime();
    const bool isFetched = AnswerOf<bool>([](auto done) { RemoteConfig::Get().Fetch(0, done); });
    return std::pair(isFetched, Clock::Get().RealTime() - start);
  };
  using namespace testing;
  EXPECT_THAT(fetch("ok"), Pair(true, AllOf(Gt(0), Lt(0.5))));
  EXPECT_THAT(fetch("slow"), Pair(true, Gt(2)));
  EXPECT_THAT(fetch("fail"), Pair(false, Gt(0)));

  // A misspelt service and a mode that the network does not have both throw, so a typing error
  // cannot leave a test running in the wrong mode.
  EXPECT_THROW(services->SetMode("netwrok", "ok"), std::invalid_argument);
  EXPECT_THROW(services->SetMode("network", "corrupt"), std::invalid_argument);
}

TEST_F(LocalServicesTest, TheServerClockIgnoresTheDevices) {
  const DateTime start = services->GetServerClock().UtcNow();
  Clock::Get().ShiftDeviceClock(TimeSpan::FromDays(3));
  services->GetServerClock().Shift(TimeSpan::FromHours(1));
  // The comparison can be exact because no frame runs between the two readings.
  EXPECT_EQ(services->GetServerClock().UtcNow(), start.AddHours(1));
}

TEST_F(LocalServicesTest, DamagedStateFilesGiveAFreshState) {
  const char* const paths[] = {"remote/server.json",          "remote/device.json",
                               "device/settings.json",        "device/publisher.json",
                               "remote/live_ops.json",        "remote/store.json",
                               "device/store_delivered.json", "device/notifications.json"};
  // The first text breaks off and does not parse. The other two are valid JSON, so only a check of
  // their shape can turn them down.
  for (const char* damage : {"{\"id\": tru", "[1]", "{\"scores\": 3}"}) {
    for (const char* path : paths) files.Write(folder.Path(path), damage);
    Relaunch();
    bool isStoreUp = false;
    // Connected before the store is initialised, so the signal cannot be missed.
    Store::Get().onInitialized.ConnectUnowned([&] { isStoreUp = true; });
    Store::Get().Initialize({{"peelpage.test", ProductType::Consumable}});
    LiveOps::Get().Initialize({.launchLimitSeconds = 15}, nullptr);
    RunSeconds(1);
    EXPECT_EQ(GameServer::Get().State(), ConnectionState::Connected);
    EXPECT_NE(DeviceInfo::Get().UniqueIdentifier(), "");
    EXPECT_TRUE(isStoreUp);
    // The count is 1 in each round because the damaged file is given up; a count that survived
    // would reach 2 in the second round.
    EXPECT_EQ(LiveOps::Get().SessionCount(), 1);
  }
  // Checks that each of the files was read and reported, not merely replaced.
  for (const char* path : paths) EXPECT_TRUE(HasLogged(std::string(path) + " is damaged")) << path;
}

/// A disk that notes which threads write a file.
class WatchedDisk final : public Files {
 public:
  WatchedDisk(Folders folders, std::string watchedName)
      : Files(std::move(folders)), watchedName(std::move(watchedName)) {}

  // Returns a copy made under the lock, so the caller can walk it while another thread still
  // writes.
  std::vector<std::thread::id> Writers() {
    const std::lock_guard lock(mutex);
    return writers;
  }

 private:
  // Runs on the thread that does the file work, so the current thread's id is that of the writer.
  // The name is compared with the end of the path, and steps other than writes are ignored.
  void BeforeStep(Step step, const std::string& path) override {
    if (step != Step::Write || !path.ends_with(watchedName)) return;
    const std::lock_guard lock(mutex);
    writers.push_back(std::this_thread::get_id());
  }

  std::string watchedName;
  std::mutex mutex;
  std::vector<std::thread::id> writers;
};

TEST_F(LocalServicesTest, TheServerWorksAwayFromTheGamesThreadAndAnswersOnItAfterTheLatency) {
  // Made before the relaunch, so that the services of the new launch write through it.
  WatchedDisk disk({.content = BuildPath("content"), .data = folder.Path("device")}, "server.json");
  Relaunch();
  RunSeconds(1);
  // An assertion, since the next line dereferences the session, which needs a connection.
  ASSERT_EQ(GameServer::Get().State(), ConnectionState::Connected);
  const std::string userId = GameServer::Get().Session()->userId;

  const double start = Clock::Get().RealTime();
  EXPECT_TRUE(AnswerOf<bool>(
      [](auto done) { GameServer::Get().SetTournamentRecord("GLOBAL", 42, 0, done); }));
  // The answer comes when a network's would, whatever the worker's pace, so runs repeat.
  EXPECT_NEAR(Clock::Get().RealTime() - start, StandIn::OkSeconds, FrameSeconds);
  const std::vector<std::thread::id> writers = disk.Writers();
  // Without this, the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(writers.empty());
  for (const std::thread::id writer : writers) EXPECT_NE(writer, std::this_thread::get_id());

  // The worker finishes its jobs before the server goes, so the score is there after a relaunch.
  Relaunch();
  RunSeconds(1);
  const auto list = AnswerOf<std::optional<RecordsAroundOwner>>(
      [&](auto done) { GameServer::Get().ListRecordsAroundOwner("GLOBAL", userId, 1, done); });
  ASSERT_TRUE(list);
  ASSERT_EQ(list->ownerRecords.size(), 1U);
  // The record was set as the number 42 and comes back as text.
  EXPECT_EQ(list->ownerRecords[0].score, "42");
}

// The live-ops service keeps its state on its own machine, so writing it costs the game's thread
// nothing; the state is whole at the next launch.
TEST_F(LocalServicesTest, TheLiveOpsServiceWritesItsStateAwayFromTheGamesThread) {
  WatchedDisk disk({.content = BuildPath("content"), .data = folder.Path("device")},
                   "live_ops.json");
  Relaunch();
  LiveOps::Get().Initialize({.launchLimitSeconds = 15}, nullptr);
  RunSeconds(1);
  LiveOps::Get().SetProfileLevel(7);
  // Gives the service time to write before the threads are looked at.
  RunSeconds(1);
  const std::vector<std::thread::id> writers = disk.Writers();
  ASSERT_FALSE(writers.empty());
  for (const std::thread::id writer : writers) EXPECT_NE(writer, std::this_thread::get_id());

  Relaunch();
  LiveOps::Get().Initialize({.launchLimitSeconds = 15}, nullptr);
  RunSeconds(1);
  // Two sessions mean that the first launch's count was stored and read back.
  EXPECT_EQ(LiveOps::Get().SessionCount(), 2);
}

TEST_F(LocalServicesTest, AReinstallKeepsTheDeviceIdAndLosesTheSettings) {
  const std::string id = DeviceInfo::Get().UniqueIdentifier();
  // The quotation marks check that a value is escaped when stored and comes back unchanged.
  StoredSettings::Get().SetString("path", "a \"b\"");
  RunSeconds(1);
  Relaunch();
  EXPECT_EQ(StoredSettings::Get().GetString("path"), "a \"b\"");

  files.Remove(folder.Path("device"));
  Relaunch();
  EXPECT_EQ(StoredSettings::Get().GetString("path"), "");
  // The id survives the removal of the device folder, so it cannot depend on anything kept there.
  EXPECT_EQ(DeviceInfo::Get().UniqueIdentifier(), id);
}

TEST_F(LocalServicesTest, ATappedNotificationAlsoOpensALaterLaunchButNotAReinstall) {
  // Each call is a new launch that is opened by a tap, and returns the data of the notification
  // that opened it.
  const auto openedBy = [&] {
    Relaunch();
    services->SetMode("notifications", "tapped");
    return Notifications::Get().LastIntentData();
  };
  Notifications::Get().Send({.title = "Come back", .intentData = "local"}, "default");
  // No notification has been tapped in this launch, so there is no data although one was sent.
  EXPECT_EQ(Notifications::Get().LastIntentData(), std::nullopt);
  EXPECT_EQ(openedBy(), "local");
  files.Remove(folder.Path("device"));
  EXPECT_EQ(openedBy(), std::nullopt);
}

TEST_F(LocalServicesTest, TheJournalKeepsItsNewestWholeLines) {
  constexpr uint64_t Limit = 1000;
  Journal journal(folder.Path("journal.jsonl"), Limit);
  for (int i = 0; i < 100; ++i) {
    journal.Write("test", "count", {{"i", i}});
    // Checked after each write, so the file may not exceed the limit even for a moment between two
    // writes.
    ASSERT_LE(files.SizeOf(folder.Path("journal.jsonl")), Limit);
  }
  const std::vector<JsonReader> lines = Journaled("test", "count");
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(lines.back()["i"].Int(), 99);
  // The numbers must run on without a gap up to 99: if 12 lines are left, the first one holds 100
  // - 12 = 88.
  EXPECT_EQ(lines.front()["i"].Int(), 100 - static_cast<int>(lines.size()));
}

TEST_F(LocalServicesTest, AnalyticsReachTheJournalAsJsonAndKeysDoNot) {
  // The name holds quotes, a line break and a byte that is not valid UTF-8. The check on it stops
  // before that byte, so it leaves open how the byte is written.
  OrvoAnalytics::MissionStep({.missionType = "live_ops",
                              .missionName = "A \"B\"\n\xFF",
                              .missionID = "1",
                              .additionalData = {{"live_ops_data", EventData{{"step", 3}}}},
                              .reward = AnalyticsReward{"gift", {{{"key", "hard", 5}}, {}}}});
  const JsonReader step = Journaled("analytics", "mission_step").at(0);
  EXPECT_THAT(step["mission_name"].Text(), testing::StartsWith("A \"B\"\n"));
  // A value that was not given is left out of the line, while an empty list of items is still
  // written as [].
  EXPECT_FALSE(step["mission_attempt"].IsPresent());
  EXPECT_EQ(step["additional_data"].Dump(), R"({"live_ops_data":{"step":3}})");
  EXPECT_EQ(step["reward"]["products"].Dump(),
            R"({"virtual_currencies":[{"name":"key","type":"hard","amount":5}],"items":[]})");

  Attribution::Get().Start({.appToken = "secret-token"});
  // Searches the raw text of the file, so the token would be found in any field.
  EXPECT_EQ(files.Read(folder.Path("journal.jsonl")).find("secret-token"), std::string::npos);
}

TEST_F(LocalServicesTest, TheMonitorReportsOnlyLastingChanges) {
  std::string heard;
  ConnectionMonitor& monitor = ConnectionMonitor::Get();
  monitor.onConnectionLost.ConnectUnowned([&] { heard += "lost "; });
  monitor.onConnectionRestored.ConnectUnowned([&] { heard += "restored "; });
  monitor.Start({});
  // One second of failure is too short to count, so the recovery after it is silent as well. Five
  // seconds of failure give "lost", and the five good ones after it "restored".
  for (const auto& [mode, seconds] : {std::pair("fail", 1), {"ok", 5}, {"fail", 5}, {"ok", 5}}) {
    services->SetMode("network", mode);
    RunSeconds(seconds);
  }
  EXPECT_EQ(heard, "lost restored ");
}

TEST_F(LocalServicesTest, AlertsQueueAndCloseOnATap) {
  std::string chosen;
  const auto choose = [&](const char* name) {
    return Callback<>::Unowned([&chosen, name] { chosen += name; });
  };
  // The second alert is asked for while the first is still up and has to wait for it.
  Alerts::Get().Present({"Oops", "Pick", {{"Settings", choose("a")}, {"No, thanks", choose("b")}}});
  Alerts::Get().Show("Purchase", "Thank you", choose("c"));

  Node& top = World::Get().Survivors();
  // The first button takes its name from the label "No, thanks" without comma and space. The
  // second belongs to the queued alert, so it can be pressed only once the first alert has closed.
  for (const char* button : {"buttonNothanks", "buttonOk"}) {
    RunSeconds(0.5);
    // Goes through the real input queue. `value()` throws if the button offers no point to tap.
    Input::Get().QueuePress(TapPointOf(ui::PartOf(top, button)).value());
    Input::Get().QueueRelease();
    RunSeconds(0.1);
  }
  EXPECT_EQ(chosen, "bc");
  EXPECT_FALSE(top.FindChild("Alert"));
}

TEST_F(LocalServicesTest, TheGalleryAsksAndKeepsPicturesInsideItsFolder) {
  const auto save = [&](const char* name) {
    return AnswerOf<bool>([&](auto done) { Gallery::Get().SaveImage("png", "..", name, done); });
  };
  // The button is chosen inside the call that starts the request, because `AnswerOf` waits for an
  // answer that comes only after a choice. Button 0 grants and button 1 denies.
  const auto ask = [&](size_t button) {
    services->SetMode("gallery", "ask");
    return AnswerOf<GalleryPermission>([&](auto done) {
      Gallery::Get().RequestPermission(done);
      static_cast<LocalAlerts&>(Alerts::Get()).Choose(button);
    });
  };
  EXPECT_EQ(ask(1), GalleryPermission::Denied);
  EXPECT_FALSE(save("refused.png"));

  EXPECT_EQ(ask(0), GalleryPermission::Granted);
  // Slashes and the question mark become underscores, and a name that starts with a dot gets one
  // in front, so neither the folder ".." nor the name leads out of the gallery. The second save
  // under the same name gets " (2)" and leaves the first alone; it is listed first because a space
  // sorts before a dot.
  EXPECT_TRUE(save("../../Cats/Dogs?.png"));
  EXPECT_TRUE(save("../../Cats/Dogs?.png"));
  EXPECT_THAT(files.List(folder.Path("device/gallery/_..")),
              ElementsAre("_.._.._Cats_Dogs_ (2).png", "_.._.._Cats_Dogs_.png"));
}

TEST_F(LocalServicesTest, TheWordFilterSparesHarmlessNames) {
  // These contain a listed word by chance, inside a longer word or in digits that can be read as
  // letters. An empty name yields no findings.
  for (const char* name : {"Cassandra", "Scunthorpe", "Player4551", "Player455", "Peacock", ""}) {
    EXPECT_THAT(WordFilter::Get().FindProfanities(name), ElementsAre()) << name;
  }
  // Here a capital starts the word, a digit replaces a letter, underscores split it or digits
  // follow it, and each must still be found.
  for (const char* name : {"BigAss", "sh1t happens", "F_U_C_K", "crap99"}) {
    EXPECT_FALSE(WordFilter::Get().FindProfanities(name).empty()) << name;
  }
}

/// Answers one request on a port of its own with `reply`, and keeps what it was sent.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(std::string reply) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, and `getsockname` reads back which one it was. The
    // address is the loopback, so nothing outside the machine can connect.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("No port for the test server");
    }
    port = ntohs(address.sin_port);
    // The socket is already listening when the thread starts, so a client may connect before
    // `accept` is reached and is queued until then.
    thread = std::thread([this, reply = std::move(reply)] {
      const int client = accept(listener, nullptr, nullptr);
      std::array<char, 4096> bytes{};
      // The whole request comes before the answer, the body after its blank line.
      while (received.find("\r\n\r\n") == received.npos || !received.ends_with("sent")) {
        const ssize_t count = read(client, bytes.data(), bytes.size());
        if (count <= 0) break;
        received.append(bytes.data(), static_cast<size_t>(count));
        if (received.starts_with("GET") && received.ends_with("\r\n\r\n")) break;
      }
      (void)!write(client, reply.data(), reply.size());
      close(client);
    });
  }
  // Waits for the one request to be answered, so each server made must also be called. The socket
  // is closed after the join because the thread accepts on it.
  ~OneAnswerServer() {
    if (thread.joinable()) thread.join();
    close(listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/hello", port); }

  /// What it was sent, once it has answered.
  const std::string& Received() {
    // Joining first makes the text safe to read, as the thread is its only writer. A thread can be
    // joined only once, hence the check, which allows repeated calls.
    if (thread.joinable()) thread.join();
    return received;
  }

 private:
  std::string received;
  int listener;
  int port = 0;
  std::thread thread;
};

TEST_F(LocalServicesTest, AWebRequestReachesItsServerAndBringsBackTheWholeAnswer) {
  const auto send = [&](HttpRequest request) {
    std::optional<HttpResponse> answer;
    HttpClient::Get().Send(std::move(request), Callback<HttpResponse>::Unowned([&](auto response) {
                             answer = std::move(response);
                           }));
    // The answer travels over real sockets, so real time has to pass while frames run to deliver
    // it. After 10,000 waits of a millisecond the loop gives up, and `value()` below throws.
    for (int waited = 0; !answer && waited < 10'000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames();
    }
    return answer.value();
  };

  OneAnswerServer posted("HTTP/1.1 201 Created\r\nX-Shelf: Top\r\nContent-Length: 5\r\n\r\nhello");
  const HttpResponse created =
      send({.url = posted.Url(), .headers = {{"X-Book", "farm"}}, .body = "sent"});
  EXPECT_EQ(created.error, "");
  EXPECT_EQ(created.status, 201);
  // The server sent "X-Shelf"; header names are stored in lower case, so they are looked up that
  // way.
  EXPECT_EQ(created.headers.at("x-shelf"), "Top");
  EXPECT_EQ(created.body, "hello");
  EXPECT_THAT(posted.Received(), testing::StartsWith("POST /hello HTTP/1.1\r\n"));
  EXPECT_THAT(posted.Received(), testing::HasSubstr("X-Book: farm\r\n"));
  EXPECT_THAT(posted.Received(), testing::EndsWith("\r\n\r\nsent"));

  OneAnswerServer refusing("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
  const HttpResponse missing = send({.url = refusing.Url()});
  // A status of 404 counts as an error but is still reported as the status, while 201 leaves the
  // error empty.
  EXPECT_EQ(missing.error, "HTTP 404");
  EXPECT_EQ(missing.status, 404);
  EXPECT_THAT(refusing.Received(), testing::StartsWith("GET /hello HTTP/1.1\r\n"));
}

}  // namespace
}  // namespace peel
