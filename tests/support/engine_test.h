#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "support/test_paths.h"

namespace peel {

/// A test with a headless engine on a virtual clock, the baked content, a data folder of its own
/// and one empty scene. A reported fault fails it, unless it takes the fault with TakeFaults.
class EngineTest : public testing::Test {
 protected:
  static constexpr double FrameSeconds = 1.0 / 60;
  static constexpr int64_t StartUnixSeconds = 1'780'315'200;  // 1 June 2026, noon.

  EngineTest();
  ~EngineTest() override;

  /// Destroys the nodes while a subclass's members, which they may use, are still there.
  void TearDown() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  /// The faults reported so far, which then no longer fail the test.
  std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }
  /// Whether some line of the log holds `text`.
  bool HasLogged(std::string_view text) const;

 private:
  std::vector<std::string> faults;
  std::vector<std::string> logLines;
  LogRedirect logRedirect;

 protected:
  TemporaryFolder folder;
  Files files;
  Engine engine;
  Node& scene;
};

}  // namespace peel
