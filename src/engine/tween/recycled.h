#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace peel {

/// Keeps the blocks of freed tweens, sequences, their lists and callbacks for the next ones of
/// their kind and size, so that a widget that starts a tween each time it changes allocates nothing
/// once it has run. Each thread keeps its own; a kind keeps at most `Kept` blocks.
template <class T>
class RecycledAllocator {
 public:
  using value_type = T;

  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) {
    std::vector<Block>& kept = Blocks().kept;
    if (closed) return New(count);
    // The latest of its size: a vector grows through the same sizes each time.
    for (auto block = kept.rbegin(); block != kept.rend(); ++block) {
      if (block->count != count) continue;
      void* memory = block->memory;
      kept.erase(std::next(block).base());
      return static_cast<T*>(memory);
    }
    return New(count);
  }
  void deallocate(T* memory, std::size_t count) {
    std::vector<Block>& kept = Blocks().kept;
    if (closed || kept.size() >= Kept) return ::operator delete(memory);
    if (kept.empty()) kept.reserve(Kept);
    kept.push_back({memory, count});
  }

  template <class U>
  bool operator==(const RecycledAllocator<U>& /*other*/) const {
    return true;
  }

 private:
  static constexpr std::size_t Kept = 64;

  struct Block {
    void* memory;
    std::size_t count;
  };

  static T* New(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T))); }

  struct Shelf {
    Shelf() = default;
    Shelf(const Shelf&) = delete;
    Shelf& operator=(const Shelf&) = delete;
    ~Shelf() {
      closed = true;
      for (const Block& block : kept) ::operator delete(block.memory);
    }
    std::vector<Block> kept;
  };
  /// Set once the thread's shelf is gone: what is freed after it goes back to the heap.
  static inline thread_local bool closed = false;

  static Shelf& Blocks() {
    thread_local Shelf shelf;
    return shelf;
  }
};

/// `std::make_shared` on recycled blocks.
template <class T, class... Arguments>
std::shared_ptr<T> MakeRecycled(Arguments&&... arguments) {
  return std::allocate_shared<T>(RecycledAllocator<T>(), std::forward<Arguments>(arguments)...);
}

}  // namespace peel
