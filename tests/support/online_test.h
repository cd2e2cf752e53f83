#pragma once

#include <utility>

#include "engine/routine/routines.h"
#include "platform/local/device/local_alerts.h"
#include "support/empty_save.h"
#include "support/services_test.h"

namespace peel {

/// A test with every stand-in and a new player's save.
class OnlineTest : public ServicesTest {
 protected:
  OnlineTest() { UserData::Initialize(); }

  /// Runs frames until the task has its result.
  template <class T>
  T Await(Task<T> task) {
    return AnswerOf<T>(
        [&](Callback<T> done) { Routines::Get().Start(scene, Deliver(std::move(task), done)); });
  }

  /// Closes the alert on the screen with its first button, and answers "title: message".
  static std::string CloseAlert() {
    auto& alerts = static_cast<LocalAlerts&>(Alerts::Get());
    if (!alerts.Current()) return "";
    const std::string text = alerts.Current()->title + ": " + alerts.Current()->message;
    alerts.Choose(0);
    return text;
  }

 private:
  template <class T>
  static Routine Deliver(Task<T> task, Callback<T> done) {
    done(co_await task);
  }

  EmptySave save;
};

}  // namespace peel
