/*
 * Checks what happens to references, signals and callbacks when objects die or connections change
 * at awkward moments. Owners sit in optionals so that a test can end their lives at a chosen line,
 * and listeners record their calls in locals that outlive the signal.
 */
#include "engine/base/signal.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/ref.h"

namespace peel {
namespace {

struct Owner : Object {};

TEST(Ref, ReadsAsEmptyOnceItsObjectIsGoneEvenWhenTheSlotIsUsedAgain) {
  std::optional<Owner> first(std::in_place);
  const Ref<Owner> ref = *first;
  EXPECT_EQ(ref.Get(), &*first);

  first.reset();
  Owner second;
  // Without reuse of the slot the checks below would prove little: the reference must tell the new
  // object from the old one in the same place.
  ASSERT_EQ(second.Id().slot, ref.Id().slot);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_THROW(*ref, EmptyRefError);
}

TEST(Signal, CallsInOrderAndToleratesChangesDuringARaise) {
  Owner owner;
  Signal<> signal;
  std::string calls;
  Connection first{}, third{};
  first = signal.Connect(&owner, [&] {
    signal.Disconnect(first);
    signal.Disconnect(third);
    signal.Connect(&owner, [&] { calls += 'd'; });
    calls += 'a';
  });
  signal.Connect(&owner, [&] { calls += 'b'; });
  third = signal.Connect(&owner, [&] { calls += 'c'; });

  signal.Raise();
  EXPECT_EQ(calls, "ab");
  signal.Raise();
  // The first raise skips the third listener, cut before its turn, and the one added meanwhile.
  // The second raise calls what is left in order of connection, adding "bd".
  EXPECT_EQ(calls, "abbd");
}

TEST(Signal, CutsTheListenersOfAnOwnerThatDiesOrLeaves) {
  std::optional<Owner> dying(std::in_place);
  Owner leaving, staying;
  Signal<int> signal;
  int sum = 0;
  signal.Connect(&*dying, [&](int n) { sum += n; });
  signal.Connect(&leaving, [&](int n) { sum += 10 * n; });
  signal.Connect(&staying, [&](int n) { sum += 100 * n; });

  dying.reset();
  signal.Disconnect(&leaving);
  signal.Raise(2);
  EXPECT_EQ(sum, 200);
}

TEST(Signal, MayBeDestroyedByItsOwnListener) {
  auto signal = std::make_unique<Signal<>>();
  bool isLaterCalled = false;
  signal->ConnectUnowned([&] { signal.reset(); });
  signal->ConnectUnowned([&] { isLaterCalled = true; });
  signal->Raise();
  EXPECT_FALSE(isLaterCalled);
}

TEST(Signal, PassesAListenersExceptionToTheRaiser) {
  Signal<> signal;
  signal.ConnectUnowned([] { throw std::runtime_error("no"); });
  EXPECT_THROW(signal.Raise(), std::runtime_error);
  signal.DisconnectAll();
  EXPECT_NO_THROW(signal.Raise());
}

TEST(Callback, MayReplaceItselfWhileItRuns) {
  Owner owner;
  Callback<> callback;
  std::string seen;
  // A hundred characters are too long for the usual small-string buffer, so reading them after the
  // assignment would touch freed memory if the running function were destroyed at once.
  callback = {&owner, [&, kept = std::string(100, 'x')] {
                callback = nullptr;
                seen = kept;
              }};
  callback();
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_FALSE(callback);
}

}  // namespace
}  // namespace peel
