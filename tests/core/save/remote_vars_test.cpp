/*
 * Registers variables with a default, overrides them and reads them back converted to the type the
 * caller asks for. An override is kept in SecurePrefs under RemoteVarsV2_ plus the variable's
 * name, so the tests can look at both sides. Relaunch begins a new run: registrations are gone and
 * Add must be called again, while kept overrides are still there to be picked up.
 */
#include "core/save/remote_vars.h"

#include "support/player_test.h"

namespace peel {
namespace {

using RemoteVarsTest = PlayerTest;

TEST_F(RemoteVarsTest, AForcedValueOutlivesTheRunUnlessTheVariableIsLocked) {
  RemoteVars::Add("timer", 5);
  EXPECT_EQ(RemoteVars::Get<int>("timer"), 5);
  // A default is never written to the save; an entry appears there only through an override.
  EXPECT_FALSE(SecurePrefs::HasKey("RemoteVarsV2_timer"));
  RemoteVars::ForceSet("timer", 5'000'000'000);

  Relaunch();
  RemoteVars::Add("timer", 5);
  EXPECT_EQ(RemoteVars::Get<int64_t>("timer"), 5'000'000'000);

  Relaunch();
  // Locking hides the kept override without deleting it, so the save still holds 5000000000 while
  // reads give 5. ForceSet still takes effect on a locked variable.
  RemoteVars::Add("timer", 5, /*lockToDefault=*/true);
  EXPECT_EQ(RemoteVars::Get<int>("timer"), 5);
  EXPECT_EQ(SecurePrefs::GetString("RemoteVarsV2_timer"), "5000000000");
  RemoteVars::ForceSet("timer", 7);
  EXPECT_EQ(RemoteVars::Get<int>("timer"), 7);
}

// A value of another kind, forced by the server or kept from it, costs only itself: it is reported,
// dropped from the save, and the default stands, whatever kind the default was given as.
TEST_F(RemoteVarsTest, AValueThatDoesNotReadAsItsKindIsReportedAndTheDefaultStands) {
  SecurePrefs::SetString("RemoteVarsV2_premiumEnabled", "lots");
  RemoteVars::Add("premiumEnabled", "1");
  RemoteVars::Add("timer", 5);
  RemoteVars::ForceSet("timer", 5'000'000'000);
  EXPECT_EQ(RemoteVars::Get<int64_t>("timer"), 5'000'000'000);

  EXPECT_TRUE(RemoteVars::IsOn("premiumEnabled"));
  // The kind is judged at the read: 5000000000 was fine as int64_t above but exceeds the int
  // range, so this read drops it.
  EXPECT_EQ(RemoteVars::Get<int>("timer"), 5);
  EXPECT_TRUE(HasLogged("Error reading remote variable: premiumEnabled"));
  EXPECT_TRUE(HasLogged("Error reading remote variable: timer"));
  for (const char* key : {"RemoteVarsV2_premiumEnabled", "RemoteVarsV2_timer"}) {
    EXPECT_FALSE(SecurePrefs::HasKey(key)) << key;
  }
  Relaunch();
  RemoteVars::Add("premiumEnabled", "1");
  EXPECT_TRUE(RemoteVars::IsOn("premiumEnabled"));
}

TEST_F(RemoteVarsTest, AKeptNumberThatIsNoNumberIsDroppedFromTheSaveAndTheDefaultStands) {
  SecurePrefs::SetString("RemoteVarsV2_timer", "lots");
  SecurePrefs::SetString("RemoteVarsV2_list", "lots");
  RemoteVars::Add("timer", 5);
  // With a string default any kept text is valid, so "lots" survives here while the int default of
  // timer rejects it.
  RemoteVars::Add("list", "1,1000");
  EXPECT_EQ(RemoteVars::Get<int>("timer"), 5);
  EXPECT_FALSE(SecurePrefs::HasKey("RemoteVarsV2_timer"));
  EXPECT_TRUE(HasLogged("Error reading saved value: RemoteVarsV2_timer"));
  EXPECT_EQ(RemoteVars::Get<std::string>("list"), "lots");
}

TEST_F(RemoteVarsTest, MisuseIsReportedAndChangesNothing) {
  RemoteVars::ForceSet("ghost", 1);
  EXPECT_TRUE(HasLogged("RemoteVars ghost does not exist."));
  EXPECT_FALSE(SecurePrefs::HasKey("RemoteVarsV2_ghost"));
  EXPECT_EQ(RemoteVars::Get<int>("ghost"), 0);

  RemoteVars::Add("list", "1,1000");
  EXPECT_THROW(RemoteVars::Add("list", "2"), std::logic_error);
  EXPECT_EQ(RemoteVars::Get<std::string>("list"), "1,1000");
}

TEST_F(RemoteVarsTest, LoadSkipsLockedIgnoredAndRefusedVariables) {
  RemoteVars::Add("open", 1);
  RemoteVars::Add("locked", 1, true, false);
  RemoteVars::Add("ignored", 1, false, true);
  RemoteVars::Add("refused", 1);
  // The first callback admits a variable by name, the second turns its current text into the new
  // one: "1" + "0" is kept as 10. The three others stay at 1, which reads as on.
  RemoteVars::Load([](const std::string& id) { return id != "refused"; },
                   [](const std::string&, const std::string& current) { return current + "0"; });
  EXPECT_EQ(SecurePrefs::GetInt("RemoteVarsV2_open"), 10);
  for (const char* id : {"locked", "ignored", "refused"}) EXPECT_TRUE(RemoteVars::IsOn(id)) << id;
}

}  // namespace
}  // namespace peel
