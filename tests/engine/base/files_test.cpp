#include "engine/base/files.h"

#include <gtest/gtest.h>

#include "support/test_paths.h"

namespace peel {
namespace {

struct FailingFiles : Files {
  using Files::Files;
  void BeforeStep(Step step, const std::string&) override {
    if (step == failing) throw FileError("The disk is full");
  }
  std::optional<Step> failing;
};

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
  const TemporaryFolder folder;
  FailingFiles files({.data = folder.Path("new/folder")});
  const std::string path = files.DataPath("save.dat");
  const std::string old("old\0bytes", 9);
  files.Write(path, old);

  using enum Files::Step;
  for (const Files::Step step : {Create, Write, Flush, Rename}) {
    files.failing = step;
    EXPECT_THROW(files.Write(path, "new"), FileError);
    EXPECT_EQ(files.Read(path), old);
    EXPECT_EQ(files.List(files.DataPath("")), std::vector<std::string>{"save.dat"});
  }
  files.failing.reset();
  files.Write(path, "new");
  EXPECT_EQ(files.Read(path), "new");
  EXPECT_THROW(files.Read(files.DataPath("")), FileError);
}

}  // namespace
}  // namespace peel
