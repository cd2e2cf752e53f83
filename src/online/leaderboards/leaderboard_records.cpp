/*
 * Turns JSON about leaderboards and tournaments into plain structs. Leaderboards and tournaments
 * both begin with the shared base data and then add their own fields. Fields read with a fallback
 * may be absent; presence is tested where absence has to stay distinct or a nested object may be
 * left out. Ids keep their application prefix and times stay in Unix seconds until a getter
 * converts them.
 */
#include "online/leaderboards/leaderboard_records.h"

#include "engine/base/clock.h"
#include "online/leaderboards/server_rpc.h"

namespace peel {
namespace {

std::string WithoutApplicationPrefix(std::string id) {
  // An empty id yields the bare prefix, which must not be empty itself: find would match it at the
  // same place for ever.
  const std::string prefix = LongServerId("");
  // Removes the prefix wherever it occurs, not just at the front. With a prefix of "ab", "abxab"
  // becomes "x". The search resumes at the cut, so "aabb" ends as "ab".
  for (size_t at = id.find(prefix); at != id.npos; at = id.find(prefix, at)) {
    id.erase(at, prefix.size());
  }
  return id;
}

// An absent value becomes the enumerator 0. The enum has to run from 0 to `last` without gaps, and
// a new enumerator at its end must also be passed by the callers.
template <class Enum>
Enum ReadEnum(const JsonReader& json, Enum last) {
  return static_cast<Enum>(json.IsPresent() ? json.Int(0, static_cast<int>(last)) : 0);
}

TournamentMetadata ReadTournamentMetadata(const JsonReader& json) {
  TournamentMetadata metadata{.subGroups = json["subGroups"].BoolOr(false)};
  if (const JsonReader regions = json["allowedRegions"]; regions.IsPresent()) {
    metadata.allowedRegions = {regions["countries"].TextsOrNone(),
                               regions["subRegions"].TextsOrNone()};
  }
  return metadata;
}

}  // namespace

LeaderboardRecord LeaderboardRecord::Read(const JsonReader& json) {
  return {json["OwnerId"].TextOr(""), json["Rank"].IntOr(0), json["Username"].TextOr(""),
          json["Score"].IntOr(0), json["IsSeparator"].BoolOr(false)};
}

LeaderboardRecordList LeaderboardRecordList::Read(const JsonReader& json) {
  LeaderboardRecordList page{.nextCursor = json["nextCursor"].TextOr(""),
                             .prevCursor = json["prevCursor"].TextOr("")};
  if (json["records"].IsPresent()) page.records = ReadEach<LeaderboardRecord>(json["records"]);
  return page;
}

std::string LeaderboardBaseData::GetShortId() const { return WithoutApplicationPrefix(id); }

DateTime LeaderboardBaseData::UnixTimeStampToDateTime(int64_t seconds) {
  // The count is from the start of 1970 in UTC, and the answer is in local time.
  return Clock::Get().ToLocal(DateTime::FromUnixSeconds(seconds));
}

LeaderboardBaseData LeaderboardBaseData::Read(const JsonReader& json) {
  // Values go in by position, not by name. Their order has to match the struct's, and two
  // neighbouring texts would change places without a compile error.
  return {json["id"].TextOr(""),
          json["title"].TextOr(""),
          json["description"].TextOr(""),
          json["category"].IntOr(0),
          json["authoritative"].BoolOr(false),
          ReadEnum(json["sortOrder"], LeaderboardSortOrder::Desc),
          ReadEnum(json["operator"], LeaderboardOperator::Decr)};
}

LeaderboardData LeaderboardData::Read(const JsonReader& json) {
  LeaderboardData data{LeaderboardBaseData::Read(json)};
  // Here the time is an object with a "Seconds" field, while a tournament's createTime is a plain
  // number, so the two are read apart.
  if (json["createTime"].IsPresent()) data.createTime = json["createTime"]["Seconds"].Int64Or(0);
  if (const JsonReader metadata = json["metadata"]; metadata.IsPresent()) {
    data.metadata = {metadata["groupId"].TextOr(""), metadata["resetScheduleName"].TextOr(""),
                     metadata["title"].TextOr(""), metadata["description"].TextOr("")};
  }
  return data;
}

LeaderboardGroup LeaderboardGroup::Read(const JsonReader& json) {
  return {json["id"].TextOr(""), ReadEach<LeaderboardData>(json["subLeaderboards"])};
}

DateTime TournamentData::GetEndTime() const {
  // A tournament without an end answers with the largest tick count, which puts it after real end
  // times in a comparison.
  return endTime ? UnixTimeStampToDateTime(*endTime) : DateTime::FromTicks(INT64_MAX);
}

TournamentData TournamentData::Read(const JsonReader& json) {
  TournamentData data{LeaderboardBaseData::Read(json)};
  data.createTime = json["createTime"].Int64Or(0);
  data.startTime = json["startTime"].Int64Or(0);
  // Left unset when absent, which GetEndTime takes as no end. A fallback of 0 would mean an end in
  // 1970.
  if (json["endTime"].IsPresent()) data.endTime = json["endTime"].Int64();
  data.startActive = json["startActive"].Int64Or(0);
  data.endActive = json["endActive"].Int64Or(0);
  data.canEnter = json["canEnter"].BoolOr(false);
  data.size = json["size"].Int64Or(0);
  data.maxSize = json["maxSize"].Int64Or(0);
  data.duration = json["duration"].Int64Or(0);
  if (json["metadata"].IsPresent()) data.metadata = ReadTournamentMetadata(json["metadata"]);
  return data;
}

std::string TournamentEndedMessage::GetShortTournamentId() const {
  return WithoutApplicationPrefix(tournamentId);
}

TournamentEndedMessage TournamentEndedMessage::Read(const JsonReader& json) {
  return {json["rank"].IntOr(0), json["score"].IntOr(0), json["tournamentId"].TextOr("")};
}

}  // namespace peel
