#pragma once

#include <algorithm>
#include <vector>

namespace peel {

/// Hears the events of one type, from AddListener until RemoveListener or its own end.
template <class T>
class EventListener {
 public:
  virtual void OnEventInvoked(const T& event) = 0;

 protected:
  ~EventListener();
};

/// An event bus on which an event's type decides who hears it.
class EventManager {
 public:
  EventManager() = delete;

  template <class T>
  static void AddListener(EventListener<T>& subscriber) {
    if (!SubscriptionExist(subscriber)) listeners<T>.push_back(&subscriber);
  }

  template <class T>
  static void RemoveListener(EventListener<T>& subscriber) {
    std::erase(listeners<T>, &subscriber);
  }

  /// A listener added meanwhile is reached too.
  template <class T>
  static void Invoke(const T& event) {
    for (size_t i = 0; i < listeners<T>.size(); ++i) listeners<T>[i] -> OnEventInvoked(event);
  }

  template <class T>
  static bool SubscriptionExist(const EventListener<T>& subscriber) {
    return std::count(listeners<T>.begin(), listeners<T>.end(), &subscriber) > 0;
  }

 private:
  template <class T>
  static inline std::vector<EventListener<T>*> listeners;
};

template <class T>
EventListener<T>::~EventListener() {
  EventManager::RemoveListener(*this);
}

}  // namespace peel
