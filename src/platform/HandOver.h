#pragma once
// A lock-protected hand-over from a worker thread to the main thread: the worker puts
// items as it makes them, the main thread takes what has arrived once a frame. Neither
// side ever waits for the other beyond the short lock.
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

template <class T>
class THandOver {
 public:
  void Put(T item) {
    std::lock_guard<std::mutex> lock(FLock);
    FItems.push_back(std::move(item));
  }

  // The oldest item, or false when none is waiting.
  bool Take(T& item) {
    std::lock_guard<std::mutex> lock(FLock);
    if (FItems.empty()) return false;
    item = std::move(FItems.front());
    FItems.pop_front();
    return true;
  }

  // Everything waiting, oldest first.
  std::vector<T> TakeAll() {
    std::deque<T> items;
    {
      std::lock_guard<std::mutex> lock(FLock);
      items.swap(FItems);
    }
    return std::vector<T>(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  }

  size_t Count() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FItems.size();
  }

  void Clear() {
    std::lock_guard<std::mutex> lock(FLock);
    FItems.clear();
  }

 private:
  mutable std::mutex FLock;
  std::deque<T> FItems;
};
