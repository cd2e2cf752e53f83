#include "engine/base/files.h"

#include <gtest/gtest.h>

#include "support/test_paths.h"

namespace peel {
namespace {

struct FailingFiles : Files {
  using Files::Files;
  void BeforeStep(Step step, const std::string&) override {
    if (step == Step::Read) return;
    steps.push_back(step);
    if (step == failing || std::ssize(steps) == failingStep) throw FileError("The disk is full");
  }
  std::optional<Step> failing;
  int failingStep = 0;  ///< Counted from 1, as the driver's disk counts them.
  std::vector<Step> steps;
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

// A save and then its copy, as the hub writes them: a failure at any step of the save leaves
// both as they were, and one in the copy's steps leaves the new save and the old copy.
TEST(Files, ABatchReplacesItsFilesInTurnAndAFailureLeavesTheFilesAfterItUntouched) {
  const TemporaryFolder folder;
  FailingFiles files({.data = folder.Path("data")});
  const std::string save = files.DataPath("save.dat");
  const std::string copy = files.DataPath("copy.dat");
  const auto writeBoth = [&](std::string_view bytes) {
    Files::Batch batch(files);
    batch.Write(save, bytes);
    batch.Write(copy, bytes);
  };
  writeBoth("old");
  using enum Files::Step;
  EXPECT_EQ(files.steps, (std::vector{Create, Write, Flush, Rename, Create, Write, Flush, Rename}));

  for (int step = 1; step <= 8; ++step) {
    files.steps.clear();
    files.failingStep = step;
    EXPECT_THROW(writeBoth("new"), FileError);
    EXPECT_EQ(files.Read(save), step <= 4 ? "old" : "new") << "failed at step " << step;
    EXPECT_EQ(files.Read(copy), "old") << "failed at step " << step;
    EXPECT_EQ(files.List(files.DataPath("")), (std::vector<std::string>{"copy.dat", "save.dat"}));
    files.failingStep = 0;
    writeBoth("old");
  }
}

}  // namespace
}  // namespace peel
