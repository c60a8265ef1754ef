// The fixed item-number lists that classify special items and equipment holes.
#include <initializer_list>

#include "engine/tables/ItemTable.h"

namespace {

struct TRange {
  uint16_t First, Last;
};

// Both ends belong to a range, so a single number is written as a range with equal ends.
bool InAny(uint16_t n, std::initializer_list<TRange> ranges) {
  for (const TRange& r : ranges)
    if (n >= r.First && n <= r.Last) return true;
  return false;
}

}  // namespace

// The lists are tried in turn and do not overlap, so their order does not affect the result. 12183
// lies in 12181..12185 and gives 3, 12187 gives 2, and 12186 is in no list and gives -1.
int GetSpecialItemKind(uint16_t n) {
  if (InAny(n, {{11178, 11178}, {12179, 12179}, {13103, 13103}, {14093, 14093}, {15117, 15117}, {18118, 18118},
                {23053, 23053}, {24045, 24045}, {24086, 24086}, {26098, 26099}}))
    return 1;
  if (InAny(n, {{11186, 11186}, {12187, 12187}, {13111, 13111}, {14101, 14101}, {15125, 15125}, {18126, 18126}}))
    return 2;
  if (InAny(n, {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099}, {15119, 15123}, {18120, 18124}}))
    return 3;
  if (InAny(n, {{61811, 61812}, {61831, 61832}, {61851, 61855}})) return 4;
  if (InAny(n, {{44119, 44121}})) return 5;
  // The four numbers of this kind stand in the switch of GetBonusItemOrder alone, so a change
  // there changes both answers.
  if (GetBonusItemOrder(n) != 0) return 6;
  return -1;
}

int GetBonusItemOrder(uint16_t n) {
  switch (n) {
    case 25086: return 1;
    case 26103: return 2;
    case 22097: return 3;
    case 27176: return 4;
    default: return 0;
  }
}

// Works from ranges fixed in the code and not from the hole file, so it can answer before any
// table is loaded. 34926 falls in 34926..34931 and gives class 4 with limit 2; 34489 lies in the
// gap between 34488 and 34501 and gives 0 with limit 0.
int GetEquipHoleClass(uint16_t n, int& holeLimit) {
  struct TClassRange {
    int Class, Holes;
    uint16_t First, Last;
  };
  static const TClassRange ranges[] = {
      {1, 1, 34481, 34488}, {1, 1, 34501, 34508}, {1, 1, 34521, 34528}, {1, 1, 34908, 34913},
      {2, 1, 34541, 34548}, {2, 1, 34561, 34568}, {2, 1, 34581, 34588}, {2, 1, 34914, 34919},
      {3, 1, 34601, 34608}, {3, 1, 34621, 34628}, {3, 1, 34641, 34648}, {3, 1, 34920, 34925},
      {4, 2, 34661, 34668}, {4, 2, 34681, 34688}, {4, 2, 34701, 34708}, {4, 2, 34926, 34931},
      {5, 2, 34721, 34728}, {5, 2, 34741, 34748}, {5, 2, 34761, 34768}, {5, 2, 34932, 34937},
      {6, 2, 34781, 34788}, {6, 2, 34801, 34808}, {6, 2, 34821, 34828}, {6, 2, 34938, 34943},
      {7, 3, 34841, 34848}, {7, 3, 34861, 34868}, {7, 3, 34881, 34888}, {7, 3, 34944, 34949},
      {8, 3, 34361, 34363}, {8, 3, 34381, 34383}, {8, 3, 34401, 34403}, {8, 3, 34421, 34423},
      {8, 3, 34441, 34443}, {8, 3, 34461, 34463},
  };
  for (const TClassRange& r : ranges)
    if (n >= r.First && n <= r.Last) {
      holeLimit = r.Holes;
      return r.Class;
    }
  // The limit is written on this path too, so the caller's variable does not keep an old value.
  holeLimit = 0;
  return 0;
}
