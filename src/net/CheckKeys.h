#pragma once
// The key state behind the requests' check bytes (the session key schedule, or a
// test's fake), apart from the request builder that reads it: a fake needs only this.
#include <cstdint>

// Where the check bytes come from: by default the client's session key schedule
// with the own role's birth record; tests put a fake state in its place.
class ICheckKeys {
 public:
  virtual ~ICheckKeys() = default;
  virtual int Modulus() const = 0;            // M; 0 before the first seed
  virtual uint8_t CheckByte(int k) const = 0;  // accessor k (1..12)
  // The running value the session check reduces: the first double accumulator.
  virtual double RunningValue() const = 0;
};
