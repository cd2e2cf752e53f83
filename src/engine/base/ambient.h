#pragma once

#include <typeinfo>

namespace peel {

[[noreturn]] void ThrowMissingAmbient(const std::type_info& type);

/// Base of an engine system or outside service that the whole program shares. Whoever assembles
/// the program (the game, the driver, a test) constructs the implementation it wants; for as long
/// as that lives, everyone else reaches it through `T::Get()`.
template <class T>
class Ambient {
 public:
  /// The current one. Throws when none has been constructed.
  static T& Get() {
    if (!current) [[unlikely]]
      ThrowMissingAmbient(typeid(T));
    return static_cast<T&>(*current);
  }
  static bool Exists() { return current != nullptr; }

  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

 protected:
  // A newer one stands in for an older one until it goes, so a test can swap in its own.
  Ambient() : previous(current) { current = this; }
  ~Ambient() {
    Ambient** link = &current;
    while (*link != this) link = &(*link)->previous;
    *link = previous;
  }

 private:
  static inline Ambient* current = nullptr;
  Ambient* previous;
};

}  // namespace peel
