/*
 * Checks that the saved records turn into JSON and back without changing their stored form, and
 * that bad input is reported precisely. One helper compares the text before and after a round
 * trip; the other tests cover missing fields, refused values and data that JSON cannot hold
 * directly.
 */
#include <gtest/gtest.h>

#include "core/player/records.h"

namespace peel {
namespace {

// The comparison is exact, so the sample must already have the writer's form: no spaces, fields in
// stored order, and whole floats written as 1.0.
template <Record T>
void ExpectRoundTrip(std::string_view json) {
  EXPECT_EQ(ToJson(FromJson<T>(json)), json);
}

TEST(RecordTest, KeepsTheStoredNamesAndOrder) {
  ExpectRoundTrip<LevelInfo>(
      R"({"placedStickers":[3,1],"bookmarkedStickers":[],"hintRVCount":1,"compassRVCount":2,)"
      R"("bookmarkRVCount":3,"shuffledSpawnIndexList":[2],"score":4,"gameTimer":1.5,)"
      R"("reviveCount":5,"camPosition":{"x":1.0,"y":-2.25,"z":-10.0},"orthoSize":6.5})");
  ExpectRoundTrip<LevelTreeInfo>(
      R"({"placedStickers":[1],"placedPositions":[-1,4],"bookmarkedStickers":[0],)"
      R"("camPosition":{"x":0.0,"y":0.5,"z":0.0},"orthoSize":2.0})");
  ExpectRoundTrip<BuildingInfo>(
      R"({"completedLevel":1,"stickerLevelIndexList":[4,2,-1],"claimedCompletedLevelReward":2})");
  ExpectRoundTrip<GachaInfo>(
      R"({"collectedCards":[{"id":"a","cityLevel":1,"quantity":2,"isNew":true,"linearLevel":3}],)"
      R"("collectedSpecialItems":[],"equippedSpecialItem":{"id":"b","level":1,"cityLevel":2,)"
      R"("linearLevel":3,"upgradeQuantity":4,"isNew":true}})");
  ExpectRoundTrip<PerksInfo>(
      R"({"lastEquippedSpecialItemId":"a","placedStickerCount":1,"hintUsedCount":2,)"
      R"("nextBoosterReward":3})");
  // The stamp does not fit in 32 bits, so a narrower field would fail here.
  ExpectRoundTrip<AdventInfo>(
      R"({"hasAdventLevelOpened":true,"claimedAdventOrnaments":[1],"claimedStamp":[5000000000]})");
  ExpectRoundTrip<ProfileData>(
      R"({"displayName":"Zoë \"Z\"","avatarId":"a","frameId":"f","updateTime":"t"})");
  ExpectRoundTrip<TLOProgressInfoWithMissionId>(
      R"({"expiredTimestamp":5000000000,"step":1,"missionID":2,"missionAttempt":3})");
  ExpectRoundTrip<TLEProgressInfoWithMissionId>(R"({"progressAmount":12,"missionID":3,"step":1})");
}

TEST(RecordTest, MissingAndUnknownFieldsAreNoError) {
  // Empty text counts as a record with no fields and gives the defaults.
  EXPECT_EQ(ToJson(FromJson<TLOProgressInfo>("")), R"({"expiredTimestamp":0,"step":0})");
  // An unknown field is skipped, and null counts as a missing list.
  const auto info = FromJson<LevelInfo>(R"({"later":{},"score":9,"placedStickers":null})");
  EXPECT_EQ(info.score, 9);
  EXPECT_TRUE(info.placedStickers.empty());
}

TEST(RecordTest, AnErrorNamesItsSourceAndField) {
  // The largest unsigned 64-bit number must be refused and not wrap to -1. List positions in the
  // message start at 0.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"score":1)", "key: parse error"},
      {R"({"score":2147483648})", "key: score must be at most"},
      {R"({"score":18446744073709551615})", "key: score must be at most"},
      {R"({"placedStickers":[1,"2"]})", "key: placedStickers[1] must be a whole number"},
      {R"({"camPosition":{"y":"up"}})", "key: camPosition.y must be"},
  };
  for (const auto& [json, message] : cases) {
    try {
      FromJson<LevelInfo>(json, "key");
      // Reached only if the bad text was accepted without an exception.
      ADD_FAILURE() << json;
    } catch (const DataError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
    }
  }
}

TEST(RecordTest, WhateverIsWrittenLoadsAgain) {
  LevelInfo info;
  // JSON has no NaN, so the value comes back as 0 and the record still loads.
  info.orthoSize = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(FromJson<LevelInfo>(ToJson(info)).orthoSize, 0);
  // The byte C3 opens a two-byte UTF-8 character that never ends. It must not stop the record from
  // being written or the other fields from loading.
  EXPECT_EQ(FromJson<ProfileData>(ToJson(ProfileData{"Zo\xC3", "a", "", ""})).avatarId, "a");
}

}  // namespace
}  // namespace peel
