/*
 * Sends real HTTP requests to a server on the same machine and checks the answers, the timeout and
 * the avatar loader built on top. The path of a request selects the server's behaviour in Serve.
 * Tests start a request, run frames until its routine has ended and then look at the one answer
 * kept in result, or at the number of requests the server has counted.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "core/web/web_avatar.h"
#include "core/web/web_request.h"
#include "engine/ui/image.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace peel {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using Result = WebRequest::Result;

// What the gzip program makes of {"a":1}.
const std::string Packed =
    "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xab\x56\x4a\x54"
    "\xb2\x32\xac\x05\x00\xaf\xac\x1b\x56\x07\x00\x00\x00"s;

class WebTest : public ServicesTest {
 protected:
  std::string Serve(const std::string& path, const std::string& request) const {
    const auto ok = [](std::string_view body) { return LoopbackServer::Response("200 OK", body); };
    // Answers with JSON that names another address under data.url, which is the form of redirect
    // an avatar follows.
    const auto pointTo = [&](const std::string& url) {
      return ok(fmt::format(R"({{"data": {{"url": "{}"}}}})", url));
    };
    if (path == "/echo") return ok(request);
    if (path == "/packed") return ok(Packed);
    // An empty response leaves the client waiting, which is what the timeout test needs.
    if (path == "/silent") return "";
    if (path == "/escape")
      return LoopbackServer::Response("302 Found\r\nLocation: file:///etc/passwd", "");
    // Once the JSON is read, a backslash is left before the slash and the space is still bare. The
    // avatar has to tidy both before it can ask for the picture.
    if (path == "/pointer") return pointTo(server.Url(R"(\\/picture one)"));
    if (path == "/local") return pointTo("file:///etc/passwd");
    if (path == "/ping") return pointTo(server.Url("/pong"));
    if (path == "/pong") return pointTo(server.Url("/ping"));
    // Each answer names a longer path, so no address comes twice and only a limit on the count can
    // end the chain.
    if (path.starts_with("/endless")) return pointTo(server.Url(path + "x"));
    if (path.starts_with("/picture")) {
      return LoopbackServer::Response("200 OK\r\nContent-Type: image/png", png);
    }
    return LoopbackServer::Response("404 Not Found", "");
  }

  /// Runs frames without letting game time pass, until no request is left.
  void Settle() {
    // The exchange needs real time, hence the short sleep in each round. The limit of 60 seconds
    // keeps a request that never ends from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Routines::Get().Count() > 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Clock::Get().SetTimeScale(0);
      RunFrames();
    }
    Clock::Get().SetTimeScale(1);
  }

  // The callback has no owner and refers to this fixture, so no request may still be pending when
  // the fixture is destroyed.
  Callback<Result> Keep() {
    return Callback<Result>::Unowned([this](Result answer) { result = std::move(answer); });
  }
  Result Get(const std::string& url) {
    WebRequest::Send(url, Keep());
    Settle();
    // Takes the answer out and leaves result empty, so a later request cannot be judged by an old
    // answer. If none has arrived, value() throws.
    return std::exchange(result, std::nullopt).value();
  }

  /// Whether an avatar for that path ends up with a picture, and how many requests that takes.
  std::pair<bool, int> LoadAvatar(const std::string& path) {
    const int before = server.RequestCount();
    Node& node = scene.AddChild("avatar");
    const Image& image = node.Add<Image>();
    node.Add<WebAvatar>().SetUrl(server.Url(path));
    Settle();
    return {image.GetSprite() != nullptr, server.RequestCount() - before};
  }

  // Declared before the server, whose handler reads it: members are destroyed in reverse order, so
  // the picture outlives the server.
  const std::string png = Bitmap(3, 2).EncodePng();
  LoopbackServer server{
      [this](const auto& path, const auto& request) { return Serve(path, request); }};
  std::optional<Result> result;
};

TEST_F(WebTest, SendsHeadersAndFormsAndReadsPlainOrPackedAnswers) {
  WebRequest::Instance()->host = server.Url("");
  // A line break inside a value would begin a header of its own, so the part after it must not
  // arrive as one.
  WebRequest::Instance()->customHeaders = {{"X-Game", "peel"}, {"X-Bad", "a\r\nX-Smuggled: b"}};
  WebRequest::Send("/echo", {{"name", "a b&c"}, {"n", "1"}}, Keep());
  Settle();
  EXPECT_THAT(result.value().Text(), testing::StartsWith("POST /echo"));
  EXPECT_THAT(result->Text(), HasSubstr("X-Game: peel"));
  EXPECT_THAT(result->Text(), testing::Not(HasSubstr("X-Smuggled")));
  // Names and values are escaped before they are joined, so the & inside the value becomes %26 and
  // cannot be taken for a separator.
  EXPECT_THAT(result->Text(), testing::EndsWith("name=a%20b%26c&n=1"));
  EXPECT_FALSE(result->Dictionary());

  EXPECT_EQ(Get("/packed").Dictionary().value()["a"].Int(), 1);
  EXPECT_EQ(Get("/missing").Error(), "HTTP 404");
  // A redirect may not leave HTTP for a local file, and neither may a host that turns the path
  // into a file address.
  EXPECT_FALSE(Get("/escape").IsSuccess());

  WebRequest::Instance()->host = "file://";
  EXPECT_FALSE(Get("/etc/passwd").IsSuccess());
}

TEST_F(WebTest, ASilentServerTimesOutUnlessTheRequestIsAborted) {
  WebRequest::Send(server.Url("/silent"), Keep());
  // Aborting goes by address and drops the callback: even after 11 seconds, past the timeout, no
  // answer has come.
  WebRequest::Abort(server.Url("/silent"));
  RunSeconds(11);
  EXPECT_FALSE(result);

  WebRequest::Send(server.Url("/silent"), Keep());
  // The two steps lie on either side of the timeout of 10 seconds.
  RunSeconds(9.9);
  EXPECT_FALSE(result);
  RunSeconds(0.2);
  EXPECT_EQ(result.value().Error(), "timeout");
}

TEST_F(WebTest, AnAvatarFollowsOnlySoundRedirects) {
  // The first load asks for the JSON and then the picture. The second needs no request, and
  // neither does the picture's own address, which was cached on the way under its escaped form.
  EXPECT_EQ(LoadAvatar("/pointer"), std::pair(true, 2));
  EXPECT_EQ(LoadAvatar("/pointer"), std::pair(true, 0));
  EXPECT_EQ(LoadAvatar("/picture%20one"), std::pair(true, 0));

  // JSON without data.url and a file address both end after the first answer. A loop ends when an
  // address comes again, after /ping and /pong, and an endless chain after the first request plus
  // MaxRedirects more.
  EXPECT_EQ(LoadAvatar("/packed"), std::pair(false, 1));
  EXPECT_EQ(LoadAvatar("/local"), std::pair(false, 1));
  EXPECT_EQ(LoadAvatar("/ping"), std::pair(false, 2));
  EXPECT_EQ(LoadAvatar("/endless"), std::pair(false, WebAvatar::MaxRedirects + 1));
}

TEST_F(WebTest, TheAvatarCacheDropsItsOldestPicture) {
  for (int i = 0; i < 26; ++i) LoadAvatar(fmt::format("/picture{}", i));
  // Of 26 pictures the last 25 remain. Picture 1 is checked first, because loading picture 0 again
  // would push it out.
  EXPECT_EQ(LoadAvatar("/picture1"), std::pair(true, 0));
  EXPECT_EQ(LoadAvatar("/picture0"), std::pair(true, 1));
}

}  // namespace
}  // namespace peel
