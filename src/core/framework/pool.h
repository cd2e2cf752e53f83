#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace peel {

/// A stack of idle items that are reused instead of made anew. The last one back is the first out.
template <class T>
class Pool {
 public:
  using Step = std::function<void(const T&)>;

  /// `onGet` runs on each item handed out, `onRecycle` on each put away and `onDispose` on each
  /// that is idle when the pool is disposed.
  Pool(std::function<T()> constructor, Step onGet, Step onRecycle, Step onDispose)
      : constructor(std::move(constructor)),
        onGet(std::move(onGet)),
        onRecycle(std::move(onRecycle)),
        onDispose(std::move(onDispose)) {}

  /// Makes `count` idle items ahead of need.
  void Fill(int count) {
    for (int i = 0; i < count; ++i) Recycle(constructor());
  }

  /// An idle item, or a new one when there is none.
  T Get() {
    T item = bin.empty() ? constructor() : Pop();
    if (onGet) onGet(item);
    return item;
  }

  /// Takes an item back. Each item is recycled once per `Get`.
  void Recycle(T item) {
    if (onRecycle) onRecycle(item);
    bin.push_back(std::move(item));
  }

  /// Lets go of every idle item; those handed out are not touched.
  void Dispose() {
    while (!bin.empty()) {
      const T item = Pop();
      if (onDispose) onDispose(item);
    }
  }

  /// The idle items, the next one out last.
  std::vector<T>& Bin() { return bin; }

 private:
  T Pop() {
    T item = std::move(bin.back());
    bin.pop_back();
    return item;
  }

  std::function<T()> constructor;
  Step onGet;
  Step onRecycle;
  Step onDispose;
  std::vector<T> bin;
};

}  // namespace peel
