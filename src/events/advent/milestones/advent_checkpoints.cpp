/*
 * Turns the list of milestones in the advent's JSON into checkpoint records, testing each entry as
 * it is read. The entries must match a fixed list of ids in number and order, and the points of
 * one entry set the lowest value allowed for the next, so the reading has to go from front to
 * back.
 */
#include "events/advent/milestones/advent_checkpoints.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "economy/reward_library.h"
#include "economy/reward_so_extensions.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

constexpr std::array<std::string_view, 4> Ids{"sock_1", "sock_2", "sock_3", "gift_1"};
constexpr int MostPoints = 1000;

bool HasCardPack(const RewardList& rewards) {
  bool found = false;
  RewardSOExtensions::ForEach(rewards, [&found](const RewardSO& reward, int) {
    found = found || dynamic_cast<const RewardGachaPackSO*>(&reward) != nullptr;
  });
  return found;
}

}  // namespace

std::vector<AdventCheckpoint> ReadAdventCheckpoints(const JsonReader& list) {
  const std::vector<JsonReader> items = list.Items();
  if (items.size() != Ids.size())
    list.Fail("must be the checkpoints sock_1, sock_2, sock_3, gift_1");
  std::vector<AdventCheckpoint> checkpoints;
  for (size_t index = 0; index < items.size(); ++index) {
    const JsonReader& item = items[index];
    item.AllowOnly({"id", "points", "prize", "rewards"});
    AdventCheckpoint& checkpoint = checkpoints.emplace_back();
    checkpoint.id = item["id"].Text();
    if (checkpoint.id != Ids[index]) item["id"].Fail(fmt::format("must be \"{}\"", Ids[index]));
    // Points must rise from entry to entry: after a checkpoint at 5 the range passed is 6 to 1000,
    // and for the first entry it is 1 to 1000.
    const int previous = index > 0 ? static_cast<int>(checkpoints[index - 1].requiredPoint) : 0;
    checkpoint.requiredPoint = static_cast<float>(item["points"].Int(previous + 1, MostPoints));
    checkpoint.prize = item["prize"].TextOr("");
    const bool isGiftBox = index + 1 == Ids.size();
    // One comparison catches both mistakes: a gift box with a picture and a sock without one.
    if (checkpoint.prize.empty() != isGiftBox) {
      item["prize"].Fail(isGiftBox ? "the gift box has no picture" : "a sock needs its picture");
    }
    checkpoint.rewards = RewardLibrary::Get().ReadList(item["rewards"]);
    if (HasCardPack(checkpoint.rewards)) item["rewards"].Fail("must not hold a card pack");
  }
  return checkpoints;
}

}  // namespace peel
