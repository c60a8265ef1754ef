#pragma once
// A seam for the seam check (cmake/CheckSeams.cmake): the bodies at lines 14, 16, 18,
// 19, 20 and 34 neither work nor register, the others pass.
#include <string>

#include "engine/util/NotBuilt.h"

class ISeam {
 public:
  virtual ~ISeam() = default;
  virtual void Declared();
  virtual void Registers() { NotBuilt("hud", "registers"); }
  virtual int Works(int x) const { return x + 1; }
  virtual void Empty() {}
  // A constant answer; a comment does not excuse it.
  virtual bool Constant() const { return false; }
  // Default-made values and named constants are constants too.
  virtual std::string Made() const { return std::string(); }
  virtual int Named() const { return Kind::None; }
  virtual bool Multiline(int a) const {
    (void)a;
    return {};
  }
  virtual bool RegistersOnTwoLines(int a) const {
    NotBuilt("world", "two lines");
    return a > 0;
  }
  // Quiet default: answered empty where nothing is installed, on purpose.
  virtual std::string Quiet() const { return {}; }
};

class TFill final : public ISeam {
 public:
  void Empty() override {}
  bool Constant() const override { return Ready(); }
  void Registers() override;
};
