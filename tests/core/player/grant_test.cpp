/*
 * Checks that a grant applies its mark, price and goods as one unit, saves once, and tells
 * listeners afterwards. The fixture replaces the save with a snapshot of the serialized store and
 * logs it in the same event list as the notices, so their order can be compared. Nested grants
 * share the outermost save, and a refusal or an exception leaves neither a save nor a notice.
 */
#include "core/player/grant.h"

#include <stdexcept>

#include "core/player/user_data.h"
#include "support/player_test.h"

namespace peel {
namespace {

/// The store as each save would have written it, and what happened around the saves.
class GrantTest : public PlayerTest {
 protected:
  GrantTest() {
    Grant::SetSave(Callback<>::Unowned([this] {
      saved = *SecurePrefs::Serialize();
      events.push_back("save");
    }));
  }
  // The save hook is static and captures this fixture, so a hook left in place would let a later
  // grant call into a destroyed object.
  ~GrantTest() override { Grant::SetSave(nullptr); }

  /// Whether the last save holds this flag, as the next launch would read it.
  bool SavedFlag(std::string_view key) {
    // The live store is set aside while the snapshot is read and then put back, so changes made
    // since the last save survive the check.
    const std::string now = *SecurePrefs::Serialize();
    SecurePrefs::Deserialize(saved);
    const bool value = SecurePrefs::GetBool(key);
    SecurePrefs::Deserialize(now);
    return value;
  }

  std::string saved;
  std::vector<std::string> events;
};

TEST_F(GrantTest, GoodsMarkAndPriceReachOneSaveBeforeAnyoneHearsOfThem) {
  UserData::AddKeys(50);
  const auto claim = [this] {
    return Grant("the gift")
        .Once("gift_claimed")
        .Take(Currency::Keys, 30)
        .Give([] { UserData::AddMoney(BigInteger(100)); })
        .Then([this] {
          events.push_back("popup");
          EXPECT_TRUE(SavedFlag("gift_claimed"));
        })
        .Commit();
  };
  ASSERT_TRUE(claim());
  EXPECT_EQ(events, (std::vector<std::string>{"save", "popup"}));
  // Reading the balances after a relaunch shows that they came through the store: 50 - 30 = 20
  // keys.
  Relaunch();
  EXPECT_EQ(UserData::Keys(), 20);
  EXPECT_EQ(UserData::Money(), BigInteger(100));

  events.clear();
  UserData::AddKeys(50);
  EXPECT_FALSE(claim()) << "a second claim of one mark";
  EXPECT_TRUE(events.empty());
  // The refused claim takes no price: 20 + 50 stays 70.
  EXPECT_EQ(UserData::Keys(), 70);
}

TEST_F(GrantTest, AShortBalanceOrAGivenMarkRefusesTheWholeGrant) {
  UserData::AddKeys(10);
  UserData::AddMoney(BigInteger(5));
  struct Case {
    const char* what;
    bool isGiven;
    Currency currency;
    int64_t price;
  };
  // The first Take of 1 key is affordable in every case, so it must not be charged when a later
  // step refuses. In the last case the total of 2 keys is affordable too, and the mark alone
  // refuses.
  for (const Case& refused : {Case{"keys short", false, Currency::Keys, 11},
                              Case{"money short", false, Currency::Money, 6},
                              Case{"given before", true, Currency::Keys, 1}}) {
    bool isChanged = false;
    EXPECT_FALSE(Grant(refused.what)
                     .Unless(refused.isGiven)
                     .Take(Currency::Keys, 1)
                     .Take(refused.currency, refused.price)
                     .Give([&] { isChanged = true; })
                     .Then([&] { isChanged = true; })
                     .Commit())
        << refused.what;
    EXPECT_FALSE(isChanged) << refused.what;
    EXPECT_EQ(UserData::Keys(), 10) << refused.what;
    EXPECT_EQ(UserData::Money(), BigInteger(5)) << refused.what;
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(GrantTest, AGrantInsideAnotherJoinsItsSaveAndItsNoticesFollowThatSave) {
  const auto nested = [this](std::string name) {
    return Grant(name)
        .Give([this, name] {
          SecurePrefs::SetBool(name, true);
          EXPECT_TRUE(Grant::IsGiving());
          Grant::AfterCommit([this, name] { events.push_back(name + " told"); });
        })
        .Then([this, name] { events.push_back(name + " shown"); })
        .Commit();
  };
  ASSERT_TRUE(Grant("the delivery")
                  .Give([&] {
                    // A nested commit reports success before anything has been saved, because its
                    // save is left to the outer grant.
                    EXPECT_TRUE(nested("first"));
                    EXPECT_TRUE(nested("second"));
                    EXPECT_EQ(events, std::vector<std::string>{}) << "nobody hears before the save";
                  })
                  .Then([this] { events.push_back("delivered"); })
                  .Commit());
  // Notices run in the order they were registered, so the outer one comes last, after those of
  // both inner grants.
  EXPECT_EQ(events, (std::vector<std::string>{"save", "first told", "first shown", "second told",
                                              "second shown", "delivered"}));
  EXPECT_TRUE(SavedFlag("first") && SavedFlag("second"));
  EXPECT_FALSE(Grant::IsGiving());

  events.clear();
  // With no grant open there is no save to wait for, so the notice runs immediately.
  Grant::AfterCommit([this] { events.push_back("at once"); });
  EXPECT_EQ(events, std::vector<std::string>{"at once"});
}

TEST_F(GrantTest, AGrantThatFailsAsItGivesIsNeitherSavedNorAnnounced) {
  const auto failing = [this] {
    Grant("the gift")
        .Give([this] {
          // The inner grant commits in full, but its notice was waiting for the outer save and is
          // dropped with it.
          Grant("inside").Give([] {}).Then([this] { events.push_back("inside shown"); }).Commit();
          throw std::runtime_error("broken reward");
        })
        .Then([this] { events.push_back("shown"); })
        .Commit();
  };
  EXPECT_THROW(failing(), std::runtime_error);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(Grant::IsGiving());

  // A grant after the failure shows that no giving state or queued notice was left behind.
  ASSERT_TRUE(Grant("the next").Give([] {}).Commit());
  EXPECT_EQ(events, std::vector<std::string>{"save"}) << "the failed one's notices are gone";
}

}  // namespace
}  // namespace peel
