#include "support/engine_test.h"

#include <algorithm>

#include <dlfcn.h>
#include <link.h>

#include "engine/base/faults.h"
#include "engine/render/gl_context.h"
#include "engine/scene/world.h"

namespace peel {
namespace {

/// Closes the GL context that drawing tests opened before the program ends: the leak check at exit
/// stops every thread, and the software rasteriser's thirty of them now and then crash it. The
/// libraries are pinned first, so that what the driver keeps for the whole process stays reachable
/// rather than being reported as a leak once the driver is unloaded.
class CloseGlAtTheEnd : public testing::Environment {
 public:
  void TearDown() override {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
          if (*library->dlpi_name)
            dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
          return 0;
        },
        nullptr);
    GlContext::ReleaseHeadless();
  }
};
[[maybe_unused]] testing::Environment* const closeGl =
    testing::AddGlobalTestEnvironment(new CloseGlAtTheEnd);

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
