/*
 * Checks the avatar and frame catalogues twice over: first the data that ships with the game, then
 * small JSON texts written in the tests. Reading turns JSON into a catalogue or throws DataError,
 * and the lookups on the result answer with a fallback picture for an id they do not know. Store
 * packs are read last, since they are matched against both catalogues.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "core/theme/art.h"
#include "engine/base/json_reader.h"
#include "online/profile/avatar_so.h"
#include "online/profile/profile_store_packs.h"
#include "store/packs/store_packs.h"
#include "support/engine_test.h"

namespace peel {
namespace {

using ProfileCatalogueTest = EngineTest;

AvatarSO Avatars(std::string_view json) {
  return AvatarSO::Read(JsonReader::Parse(json, "profile.json"));
}

FrameSO Frames(std::string_view json) {
  return FrameSO::Read(JsonReader::Parse(json, "profile.json"));
}

TEST_F(ProfileCatalogueTest, TheGameHasEveryKindOfPriceAndTheDefaults) {
  const AvatarSO& avatars = AvatarSO::Get();
  std::set<int32_t> packPrices;
  // Folds prices above zero into 1, so that 0, 5, 9 and -1 become {-1, 0, 1}. Any other negative
  // price would stay in the set and fail the comparison.
  for (const AvatarPackSO& pack : avatars.avatarPacks)
    packPrices.insert(pack.keyPrice > 0 ? 1 : pack.keyPrice);
  EXPECT_EQ(packPrices, (std::set<int32_t>{-1, 0, 1}));
  for (int n = 1; n <= 6; ++n) {
    const std::string id = "avatar_basic_" + std::to_string(n);
    // An unknown id gives the default picture, so a different one shows that the id is really
    // listed.
    EXPECT_NE(avatars.GetAvatarSprite(id), avatars.defaultAvatar) << id;
  }
  EXPECT_TRUE(std::ranges::any_of(avatars.avatarPacks, &AvatarPackSO::IsTournamentPack));

  const FrameSO& frames = FrameSO::Get();
  std::set<int32_t> framePrices;
  for (const FrameSO::Frame& frame : frames.frames)
    framePrices.insert(frame.keyPrice > 0 ? 1 : frame.keyPrice);
  EXPECT_EQ(framePrices, (std::set<int32_t>{-1, 0, 1}));

  const auto packs = ProfileStorePacks();
  EXPECT_FALSE(packs.empty());
}

TEST_F(ProfileCatalogueTest, LooksUpPicturesWithTheirFallbacks) {
  // The second avatar has no id and takes the last part of its icon's path, "crown".
  const AvatarSO avatars = Avatars(R"({"defaultAvatar": "icons/coin", "avatarPacks": [
      {"packId": "basic", "packName": "Basic", "keyPrice": 0,
       "avatars": [{"id": "avatar_basic_1", "icon": "icons/key"}, {"icon": "icons/crown"}]}]})");
  EXPECT_EQ(avatars.GetAvatarSprite("avatar_basic_1"), ui::IconSprite("key"));
  EXPECT_EQ(avatars.GetAvatarSprite("crown"), ui::IconSprite("crown")) << "named after its picture";
  EXPECT_EQ(avatars.GetAvatarSprite("nobody"), ui::IconSprite("coin"));

  const FrameSO frames = Frames(R"([{"id": "frame_default", "icon": "icons/coin", "keyPrice": 0},
      {"id": "frame_gold", "icon": "icons/crown", "keyPrice": 5}])");
  // An empty, blank or unknown id gets the picture of frame_default, so a profile that names a
  // frame this catalogue lacks can still be drawn.
  for (const char* id : {"", " ", "frame_default", "frame_from_a_newer_game"}) {
    EXPECT_EQ(frames.GetFrameSprite(id), ui::IconSprite("coin")) << id;
  }
  EXPECT_EQ(frames.GetFrameSprite("frame_gold"), ui::IconSprite("crown"));
}

TEST_F(ProfileCatalogueTest, ReadsIdsOutOfTheAccountText) {
  // The text is a row of name=value parts, each closed by a semicolon. A part that is absent reads
  // as an empty id.
  EXPECT_EQ(AvatarSO::GetIDFromAvaFrameURL("avatar=a1;frame=f2;"), "a1");
  EXPECT_EQ(FrameSO::GetIDFromAvaFrameURL("avatar=a1;frame=f2;"), "f2");
  EXPECT_EQ(AvatarSO::GetIDFromAvaFrameURL(""), "");
  EXPECT_EQ(FrameSO::GetIDFromAvaFrameURL("avatar=a1;"), "");
  // Parts are found by what they contain.
  EXPECT_EQ(FrameSO::GetIDFromAvaFrameURL("avatar=frame_fan;frame=f2;"), "frame_fan");
}

TEST_F(ProfileCatalogueTest, RefusesBadData) {
  // Wraps one more pack into a catalogue that is otherwise valid, so a refusal can be laid to the
  // added pack alone.
  const auto Pack = [](std::string_view pack) {
    return R"({"defaultAvatar": "icons/coin", "avatarPacks": [{"packId": "basic", "packName": "B",
        "keyPrice": 0, "avatars": [{"id": "avatar_basic_1", "icon": "icons/key"}]}, )" +
           std::string(pack) + "]}";
  };
  // Refused in turn: a pack id used twice, a pack id equal to an avatar's id, a price below -1, a
  // pack without avatars, an icon that does not exist, and a whole catalogue that lacks the basic
  // pack with avatar_basic_1.
  for (
      const std::string& json :
      {Pack(
           R"({"packId": "basic", "packName": "Again", "keyPrice": 0, "avatars": [{"id": "x", "icon": "icons/key"}]})"),
       Pack(
           R"({"packId": "avatar_basic_1", "packName": "Clash", "keyPrice": 0, "avatars": [{"id": "x", "icon": "icons/key"}]})"),
       Pack(
           R"({"packId": "p", "packName": "Cheap", "keyPrice": -2, "avatars": [{"id": "x", "icon": "icons/key"}]})"),
       Pack(R"({"packId": "p", "packName": "Empty", "keyPrice": 0, "avatars": []})"),
       Pack(
           R"({"packId": "p", "packName": "Blind", "keyPrice": 0, "avatars": [{"id": "x", "icon": "icons/none"}]})"),
       std::string(
           R"({"defaultAvatar": "icons/coin", "avatarPacks": [{"packId": "p", "packName": "P",
            "keyPrice": 0, "avatars": [{"id": "x", "icon": "icons/key"}]}]})")}) {
    EXPECT_THROW(Avatars(json), DataError) << json;
  }
  // Valid but for the absence of frame_default, which the frame lookup falls back on.
  EXPECT_THROW(Frames(R"([{"id": "frame_gold", "icon": "icons/coin", "keyPrice": 0}])"), DataError);

  // The store writes "avatar.pets" where the catalogue writes "avatar_pets". This pack gives that
  // store id an item to match.
  const AvatarSO avatars =
      Avatars(Pack(R"({"packId": "avatar_pets", "packName": "Pets", "keyPrice": 9,
      "avatars": [{"id": "cat", "icon": "icons/key"}]})"));
  const FrameSO frames =
      Frames(R"([{"id": "frame_default", "icon": "icons/coin", "keyPrice": 0}])");
  // Matches the given ids against the game's real store packs but against the two small catalogues
  // above, so which items count as listed is decided in this test.
  const auto Read = [&](std::string_view ids) {
    return ReadProfileStorePacks(JsonReader::Parse(ids, "profile.json"), StorePacks::Get(), avatars,
                                 frames);
  };
  EXPECT_EQ(Read(R"(["avatar.pets"])").at(0)->id, "avatar.pets");
  // A pack that pays keys, one that is not sold for good, and one whose item is not listed.
  for (const char* ids : {R"(["keys.small"])", R"(["unlock.daily"])", R"(["frame.rainbow"])"}) {
    EXPECT_THROW(Read(ids), DataError) << ids;
  }
}

}  // namespace
}  // namespace peel
