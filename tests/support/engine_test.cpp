#include "support/engine_test.h"

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/scene/world.h"

namespace peel {
namespace {

Node& LoadEmptyScene() {
  World::Get().DefineScene("Test", [](Node&) {});
  return World::Get().LoadScene("Test");
}

}  // namespace

EngineTest::EngineTest()
    : logRedirect([this](LogLevel, std::string_view line) { logLines.emplace_back(line); }),
      files({.content = BuildPath("content"), .data = folder.Path("device")}),
      engine({.virtualStart = DateTime::FromUnixSeconds(StartUnixSeconds)}),
      scene(LoadEmptyScene()) {
  Faults::Get().onReported.ConnectUnowned(
      [this](const std::string& fault) { faults.push_back(fault); });
}

EngineTest::~EngineTest() {
  for (const std::string& fault : faults) ADD_FAILURE() << "Unexpected fault: " << fault;
  if (!HasFailure()) return;
  for (const std::string& line : logLines) fmt::print(stderr, "log: {}\n", line);
}

void EngineTest::TearDown() { World::Get().UnloadAll(); }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine.RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FrameSeconds)); }

bool EngineTest::HasLogged(std::string_view text) const {
  return std::any_of(logLines.begin(), logLines.end(), [text](const std::string& line) {
    return line.find(text) != std::string::npos;
  });
}

}  // namespace peel
