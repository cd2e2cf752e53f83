#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/big_integer.h"
#include "engine/base/callback.h"

namespace peel {

/// What a grant can cost.
enum class Currency { Keys, Money };

/// One thing given or taken (a purchase, a video's pay, a claim, a gift, a milestone, a price), as
/// one step that a kill leaves wholly done or wholly undone. The goods, the mark that they were
/// given and the price change the store together and reach the disk in one save; only then do the
/// popups, services, analytics events and screens that it names hear of it. A path says what it
/// grants and nothing about the order:
///
///   Grant("advent_day")
///       .Unless(UserData::IsAdventClaimed(day))   // given before: nothing happens at all
///       .Take(Currency::Keys, price)              // short: nothing happens at all
///       .Give([&] { UserData::AddClaimedAdventOrnament(index, day); })
///       .Then([this] { ShowOrnament(index); })
///       .Commit();
///
/// While a grant gives, the hub's saves wait for its own. A grant committed inside another's Give
/// joins it: its changes go into that grant's save, and its notices follow that save. So a store
/// delivery, whose listeners each commit their goods, still reaches the disk in one save.
class Grant {
 public:
  /// `name` is what the log calls it.
  explicit Grant(std::string_view name);
  Grant(const Grant&) = delete;
  Grant& operator=(const Grant&) = delete;

  /// Refuses the whole grant when its mark says that it was given.
  Grant& Unless(bool isGiven);
  /// A flag of the store as its mark: refused while the flag is set, and set with the goods.
  Grant& Once(std::string_view flagKey);
  /// The price, taken with the goods; a balance short of it refuses the whole grant.
  Grant& Take(Currency currency, const BigInteger& amount);
  /// A change of the store: the goods, or the mark that they were given. Changes run in order.
  Grant& Give(std::function<void()> change);
  /// Hears of the grant once it is on disk: a popup, a service, an analytics event, a screen. It
  /// may run after Commit has returned (when this grant joined another), so it captures by value.
  Grant& Then(std::function<void()> notice);

  /// Carries the grant out. False, with nothing changed and nobody told, when it was refused.
  bool Commit();

  /// Runs `notice` after the save of the grant that is giving now, or at once when none is; it
  /// captures by value, as Then's do.
  static void AfterCommit(std::function<void()> notice);
  /// Whether a grant is changing the store, so that a save now would write half of it.
  static bool IsGiving() { return depth > 0; }
  /// How a grant writes the store to disk: the hub's save. Without one, a grant only changes the
  /// store, as in a test of a single feature.
  static void SetSave(Callback<> save);

 private:
  struct Price {
    Currency currency;
    BigInteger amount;
  };

  bool IsRefused() const;
  void Apply();

  std::string name;
  bool isGiven = false;
  std::string flagKey;
  std::vector<Price> prices;
  std::vector<std::function<void()>> changes;
  std::vector<std::function<void()>> notices;

  static inline int depth = 0;
  /// The notices of the outermost grant and of every grant that joined it, in order.
  static inline std::vector<std::function<void()>> pending;
  static inline Callback<> save;
};

}  // namespace peel
