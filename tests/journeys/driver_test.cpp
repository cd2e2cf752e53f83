#include <gmock/gmock.h>

#include "engine/assets/bitmap.h"
#include "journeys/journey.h"

namespace peel {
namespace {

using testing::HasSubstr;
using TheDriver = Journey;

TEST_F(TheDriver, AnswersABadCommandWithAnErrorAndGoesOn) {
  Launch();
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command dance"},
      {"step", "missing"},
      {"step soon", "Expected a number"},
      {"step nan", "Expected a number"},
      {"tap buttonThatIsNot", "Nothing shows"},
      {"service weather fail", "weather"},
      {"service disk kill:0", "modes of disk"},
  };
  for (const auto& [command, error] : cases) {
    EXPECT_THAT(Try(command)["error"].Text(), HasSubstr(error)) << command;
  }
  EXPECT_EQ(Do({"step 0.5", "stats"})["frames"].Int(), 30);
  EXPECT_EQ(Do({"pause", "step 100", "stats"})["frames"].Int(), 0);
}

TEST_F(TheDriver, DrawsAPictureOfTheChosenSizeWithNoDisplay) {
  Launch({"--size", "320x200"});
  Do({"step 0.1", "shot " + folder.Path("shot.png")});
  const Bitmap picture = Bitmap::Decode(files.Read(folder.Path("shot.png")));
  EXPECT_EQ(picture.Width(), 320);
  EXPECT_EQ(picture.Height(), 200);
}

TEST_F(TheDriver, RefusesToLaunchOnABadConfigurationFile) {
  Launch({"--config", ConfigFile("{oops")});
  EXPECT_NE(Reap(), 0);
  EXPECT_THAT(GameLog(), HasSubstr("patch-1.json"));
  EXPECT_FALSE(files.Has(DevicePath("save.dat")));
}

}  // namespace
}  // namespace peel
