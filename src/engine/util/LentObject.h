#pragma once
// An object of the game made when it is first needed and freed when it is over, both
// here and only here, and lent to its global pointer in between: the pointer is null
// exactly while there is none.
#include <memory>

template <class T>
class TLentObject {
 public:
  explicit TLentObject(T*& Global) : FGlobal(Global) {}
  TLentObject(const TLentObject&) = delete;
  TLentObject& operator=(const TLentObject&) = delete;

  // The object, made now if there is none.
  T& Make() {
    if (!FObject) FObject = std::make_unique<T>();
    FGlobal = FObject.get();
    return *FObject;
  }
  void Free() {
    FObject.reset();
    FGlobal = nullptr;
  }

 private:
  T*& FGlobal;
  std::unique_ptr<T> FObject;
};
