#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace peel {

/// Names one listener of a signal, so that it can be removed by itself.
enum class Connection : uint64_t { None = 0 };

/// An event with listeners, called in the order they were connected. A listener is cut when its
/// owner dies. One added during a raise waits for the next; one removed during a raise is not
/// called. A listener's exception reaches whoever raised the signal.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  /// Listeners belong to the original: a copy starts with none.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) = delete;
  ~Signal() { DisconnectAll(); }

  /// `handler` is a function or one of the owner's methods.
  template <class Owner, class Handler>
  Connection Connect(Owner* owner, Handler&& handler) {
    return Connect(Callback<Args...>(owner, std::forward<Handler>(handler)));
  }

  Connection Connect(Callback<Args...> callback) {
    if (!list) list = std::make_shared<List>();
    list->Prune();
    const Connection connection{++list->lastConnection};
    list->listeners.push_back(
        std::make_unique<Listener>(Listener{std::move(callback), connection}));
    return connection;
  }

  /// For a listener that touches nothing that could die before the signal does.
  Connection ConnectUnowned(std::function<void(Args...)> function) {
    return Connect(Callback<Args...>::Unowned(std::move(function)));
  }

  void Disconnect(Connection connection) {
    CutIf([connection](const Listener& listener) { return listener.connection == connection; });
  }
  /// Removes every listener of one owner.
  void Disconnect(const Object* owner) {
    CutIf([owner](const Listener& listener) { return listener.callback.IsOwnedBy(owner); });
  }
  void DisconnectAll() {
    CutIf([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    if (!list) return false;
    for (const auto& listener : list->listeners) {
      if (listener->IsLive()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    if (!list) return;
    const Raising raising(list);
    const size_t count = raising.list->listeners.size();
    for (size_t i = 0; i < count; ++i) {
      const Listener& listener = *raising.list->listeners[i];
      if (listener.IsLive()) listener.callback.function(args...);
    }
  }

 private:
  struct Listener {
    Callback<Args...> callback;
    Connection connection;

    bool IsLive() const { return connection != Connection::None && callback; }
  };

  struct List {
    std::vector<std::unique_ptr<Listener>> listeners;  // Boxed: a running one must not move.
    uint64_t lastConnection = 0;
    int raises = 0;

    void Prune() {
      if (raises == 0) std::erase_if(listeners, [](const auto& each) { return !each->IsLive(); });
    }
  };

  // Shares the list, since a listener may destroy the signal itself.
  struct Raising {
    explicit Raising(std::shared_ptr<List> shared) : list(std::move(shared)) { ++list->raises; }
    ~Raising() { --list->raises; }
    std::shared_ptr<List> list;
  };

  template <class Test>
  void CutIf(Test test) {
    if (!list) return;
    for (const auto& listener : list->listeners) {
      if (test(*listener)) listener->connection = Connection::None;
    }
    list->Prune();
  }

  std::shared_ptr<List> list;
};

}  // namespace peel
