#include "engine/base/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
// both as they were, and one in the copy's steps leaves the new save and the old copy. Nothing
// else in the folder holds what either held: a temporary kept for the next write is empty.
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
  const auto leftOver = [&] {
    std::vector<std::string> full;
    for (const std::string& name : files.List(files.DataPath(""))) {
      const std::string path = files.DataPath(name);
      if (path != save && path != copy && !files.Read(path).empty()) full.push_back(name);
    }
    return full;
  };
  writeBoth("first");
  files.steps.clear();
  writeBoth("old");
  using enum Files::Step;
  EXPECT_EQ(files.steps, (std::vector{Create, Write, Flush, Rename, Create, Write, Flush, Rename}));
  EXPECT_EQ(leftOver(), std::vector<std::string>{});

  for (int step = 1; step <= 8; ++step) {
    files.steps.clear();
    files.failingStep = step;
    EXPECT_THROW(writeBoth("new"), FileError);
    EXPECT_EQ(files.Read(save), step <= 4 ? "old" : "new") << "failed at step " << step;
    EXPECT_EQ(files.Read(copy), "old") << "failed at step " << step;
    EXPECT_EQ(leftOver(), std::vector<std::string>{}) << "failed at step " << step;
    files.failingStep = 0;
    writeBoth("old");
    EXPECT_EQ(leftOver(), std::vector<std::string>{});
  }
}

// A rename drops only the name: another name of the old file keeps its bytes, and a folder in the
// file's place stays and fails the write.
TEST(Files, ABatchLeavesWhatElseStandsInAFilesPlaceAsARenameWould) {
  const TemporaryFolder folder;
  Files files({.data = folder.Path("data")});
  const std::string save = files.DataPath("save.dat");
  const std::string otherName = files.DataPath("other.dat");
  files.Write(save, "old");
  ASSERT_EQ(link(save.c_str(), otherName.c_str()), 0);
  for (const std::string_view bytes : {"new", "newer"}) Files::Batch(files).Write(save, bytes);
  EXPECT_EQ(files.Read(save), "newer");
  EXPECT_EQ(files.Read(otherName), "old");

  const std::string inTheWay = files.DataPath("folder.dat");
  files.Write(JoinPath(inTheWay, "inside"), "kept");
  EXPECT_THROW(Files::Batch(files).Write(inTheWay, "new"), FileError);
  EXPECT_EQ(files.Read(JoinPath(inTheWay, "inside")), "kept");
}

}  // namespace
}  // namespace peel
