#pragma once
// The global pointer to an object of a folder above the world that the world sees
// through a base of its own (T derives from Base): setting the global also points the
// world's pointer *Mirror at the same object, or at null, so that the two never
// disagree, whoever sets them (the stage, a test). Reads behave as the plain pointer.
template <class T, class Base, Base** Mirror>
class TLinkedGlobal {
 public:
  TLinkedGlobal() = default;
  TLinkedGlobal(const TLinkedGlobal&) = default;
  TLinkedGlobal& operator=(T* Object) {
    FObject = Object;
    *Mirror = Object;
    return *this;
  }
  TLinkedGlobal& operator=(const TLinkedGlobal& Other) { return *this = Other.FObject; }
  operator T*() const { return FObject; }
  T* operator->() const { return FObject; }

 private:
  T* FObject = nullptr;
};
