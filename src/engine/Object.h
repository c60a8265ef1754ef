#pragma once
// The root of the objects that are handled by reference without knowing their kind:
// the window stack's hover and modal owner may be a widget or a figure on the map.
class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
};
