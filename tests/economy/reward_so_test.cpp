/*
 * Checks rewards from their JSON form to their effect on the player: claiming, copying with other
 * amounts, random choice, pictures, avatar unlocks and the refusal of bad data. Read turns JSON
 * into a reward through the library, and Claim then changes UserData, where the tests look for the
 * result.
 */
#include "economy/reward_so.h"

#include <gmock/gmock.h>

#include "economy/gem_icon.h"
#include "economy/reward_library.h"
#include "economy/reward_so_extensions.h"
#include "engine/base/json_reader.h"
#include "engine/base/random.h"
#include "online/profile/avatar_so.h"
#include "support/player_test.h"

namespace peel {
namespace {

using RewardTest = PlayerTest;

// A list becomes a bundle, an object a single reward, and a bare string names a reward that the
// library already holds.
std::shared_ptr<RewardSO> Read(std::string_view json) {
  return RewardLibrary::Get().Read(JsonReader::Parse(json, "test.json"));
}

TEST_F(RewardTest, ABundlePaysEveryKindAndOnlyMoneyAnnouncesItself) {
  std::string heard;
  UserData::onKeysAdded.Connect(&scene, [&] { heard += "keys"; });
  UserData::onMoneyChanged.Connect(&scene, [&] { heard += "money"; });
  const int compasses = UserData::Powerup(PowerupType::Compass);

  Read(R"([{"keys": 5}, {"money": 5000000000}, [{"compass": 2}, "rewardCompass"], {"crowns": 4},
           {"rarePack": 1}])")
      ->Claim();

  EXPECT_EQ(UserData::Keys(), 5);
  // Five billion does not fit 32 bits, so this also guards the width of the amount along the way.
  EXPECT_EQ(UserData::Money(), 5'000'000'000);
  // The nested list pays 2 and the library's compass reward 1, hence 3.
  EXPECT_EQ(UserData::Powerup(PowerupType::Compass), compasses + 3);
  EXPECT_EQ(UserData::Crowns(), 4);
  // One "money" and no "keys": a claim of keys raises no event of its own here.
  EXPECT_EQ(heard, "money");
}

TEST_F(RewardTest, ChangedAmountsAreCopiesThatLeaveTheSourceAlone) {
  const auto source = Read(R"([{"keys": 5}, {"money": 100}])");
  RewardSO::Multiply(*source, 3)->Claim();
  RewardSO::CopyRewardWithNewAmount(*source, 2)->Claim();
  source->Claim();
  EXPECT_EQ(UserData::Keys(), 15 + 2 + 5);
  EXPECT_EQ(UserData::Money(), 300 + 2 + 100);
  // Multiplying a bundle changes its parts, while the bundle's own amount stays 1.
  EXPECT_EQ(RewardSO::Multiply(*source, 3)->Amount(), 1);

  const BigInteger huge = BigInteger::Pow(10, 30);
  EXPECT_EQ(RewardSO::Multiply(RewardMoneySO(7), huge)->BigIntegerAmount(), huge * 7);
}

TEST_F(RewardTest, ARandomRewardFavoursItsFirstEntryByOneAndKeepsItsDraw) {
  const RewardRandomSO pick({{Read(R"({"keys": 1})"), 2}, {Read(R"({"keys": 100})"), 3}});
  for (uint64_t seed = 0; seed < 40; ++seed) {
    Random random(seed);
    pick.Randomize(random);
    // A second generator with the same seed repeats the draw. With chances of 2 and 3, the draws
    // 0, 1 and 2 go to the first entry, one more than its chance.
    EXPECT_EQ(pick.Reward()->Amount(), Random(seed).Range(0, 6) <= 2 ? 1 : 100);
  }
  // Claiming does not draw again: 20 claims pay the last picked reward 20 times.
  for (int claim = 0; claim < 20; ++claim) pick.Claim();
  EXPECT_EQ(UserData::Keys(), 20 * pick.Reward()->Amount());
}

TEST_F(RewardTest, EveryKindHasAPictureAndKeysTurnIntoGems) {
  const auto all = Read(R"([{"keys": 1}, {"money": 1}, {"crowns": 1}, {"hint": 1}, {"compass": 1},
      {"bookmark": 1}, {"commonPack": 1}, {"rarePack": 1}, {"epicPack": 1}, {"cosmetic": "a"},
      {"noAdsHours": 1}, {"noAdsForever": true}, []])");
  RewardSOExtensions::ForEach(*all->As<RewardBundleSO>(), [](const RewardSO& reward, int index) {
    EXPECT_NE(reward.IconRewardPopUp(), GemIcon()) << index;
  });

  const auto keys = Read(R"({"keys": 1, "icon": "ui/video"})");
  // From here on keys appear as gems, even where the data names an icon of its own; the size is
  // still that of the named icon.
  UserData::Hooks().isLinearFtueEnabled = [] { return true; };
  EXPECT_EQ(keys->IconRewardItem(), GemIcon());
  EXPECT_EQ(keys->IconRewardPopUp(), GemIcon());
  EXPECT_EQ(keys->IconRewardItemSize(), ui::ArtSprite("video")->PixelSize());
}

TEST_F(RewardTest, TournamentAvatarsUnlockSinglyAndOthersOnlyAsPacks) {
  AvatarSO catalogue;
  catalogue.avatarPacks = {{.packId = "tournament_1", .avatars = {{"lion"}}},
                           {.packId = "pets", .avatars = {{"cat"}}}};
  // An avatar of the tournament pack unlocks by its own id but not by its pack's, and the pets are
  // the other way round.
  for (const auto& [id, unlocks] :
       {std::pair{"lion", true}, {"pets", true}, {"cat", false}, {"tournament_1", false}}) {
    catalogue.Unlock(id);
    EXPECT_EQ(UserData::IsAvatarItemUnlocked(id), unlocks) << id;
  }
}

TEST_F(RewardTest, BadDataIsRefused) {
  // In turn: no kind, an unknown name, a misspelt kind, a zero amount, two kinds at once, a
  // missing picture, no entries to draw from, and an entry without a reward.
  for (const char* json : {"{}", R"("nobody")", R"({"kyes": 1})", R"({"keys": 0})",
                           R"({"keys": 1, "hint": 1})", R"({"keys": 1, "icon": "ui/none"})",
                           R"({"random": []})", R"({"random": [{"chance": 1}]})"}) {
    EXPECT_THROW(Read(json), DataError) << json;
  }
}

}  // namespace
}  // namespace peel
