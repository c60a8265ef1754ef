#pragma once
// A session that grew: five members of its own (two of one line, the nested struct
// once, a map whose type holds commas), none of its inline bodies, nested fields,
// enum or static counted.
#include <map>
#include <string>

class TDevSession {
 public:
  enum class TStage { Login, World };
  bool Ending() const { return FEnding; }
  void Reset() {
    FEnding = false;
    FCount = 0;
  }
  static constexpr int kLimit = 3;

 private:
  bool FEnding = false;
  int FCount = 0, FSeen{1};
  struct THost {
    int Life = 0;
    bool Placed = false;
  } FHost;
  std::map<int, std::pair<int, int>> FLives;  // one member, commas inside its type
};
