// The manager's timed marks on single characters and the couple embrace: it sets a
// mark's bit and fields (the character's drawing then runs and ends it), and puts
// one or two characters on a ring to float.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FrameClock.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"
#include "world/Role.h"

namespace {

constexpr int32_t kRingRadius = 30;
constexpr int32_t kOtherFloatSeconds = 10000;
constexpr int32_t kEmbraceCursor = 54;

// An 8-bit picture of an archive, key colour 0 transparent; an empty picture when the
// archive or the key is missing, so that it is not looked for again.
std::unique_ptr<Twb_Mem8bit> LoadMarkPicture(const char* Archive, const std::string& Key) {
  auto pic = std::make_unique<Twb_Mem8bit>();
  Twb_MrgFile file(Archive);
  const int entry = file.IndexOf(Key);
  if (entry >= 0) pic->LoadFromMrg(file, entry);
  pic->SetKeyFlags(1);
  pic->SetKeyColor(0);
  return pic;
}

void LoadOnce(std::unique_ptr<Twb_Mem8bit>& Slot, const char* Archive, const std::string& Key) {
  if (!Slot) Slot = LoadMarkPicture(Archive, Key);
}

// The role value a float lasts on: spirit for a woman's figure, essence for a man's.
uint16_t& FloatValueOf(Twb_Role& Role, const Twb_Man& Man) {
  return (Man.GetFigure() & 0x80) ? Role.FSpirit : Role.FEssence;
}

int32_t FloatSecondsOf(const Twb_Man& Man) {
  if (!wb_Role1) return 0;
  return FloatValueOf(*wb_Role1, Man) / 50;
}

// What every mark start does: its bit set, the frames from the first, now, and the
// kind of the projectile last launched.
void StartMark(Twb_Man& Man, uint8_t Bit, uint8_t Variant) {
  Man.FMarks |= Bit;
  Man.FMarkFrame = 0;
  Man.FMarkTime = wb_NowTime;
  Man.FMarkSteps = 0;
  Man.FMarkKind = Variant;
}

// The point a character floats from: its sea position on a ship.
std::pair<int32_t, int32_t> FloatPoint(const Twb_Man& Man, bool OnShip) {
  return OnShip ? std::pair{Man.FSeaX, Man.FSeaY} : std::pair{Man.GetX(), Man.GetY()};
}

}  // namespace

TRingPoints Twb_ManManager::RingPoints(uint16_t X, uint16_t Y) { return RingPointsAround(X, Y, kRingRadius); }

void Twb_ManManager::SetHeartRing(int32_t Index, uint16_t X, uint16_t Y) {
  Twb_Man* man = GetByIndex(Index);
  if (!man) return;
  const TRingPoints ring = RingPoints(X, Y);
  for (size_t i = 0; i < 8; ++i)
    man->FRing[i] = Twb_Man::TRingPoint{static_cast<uint16_t>(ring.X[i]), static_cast<uint16_t>(ring.Y[i])};
}

void Twb_ManManager::StartYearMark(int32_t Index) {
  Twb_Man* man = GetByIndex(Index);
  if (!man) return;
  LoadOnce(FYearPics[0], "pic\\ItemNpc1.mrg", "year9201");
  LoadOnce(FYearPics[1], "pic\\ItemNpc1.mrg", "year9202");
  StartMark(*man, 1, FEffectVariant);
  man->FMarkLift = FEffectVariant == 1 ? 125 : 100;
  man->FMarkInterval = FEffectVariant == 1 ? 250 : 180;
}

void Twb_ManManager::StartSkillMark(int32_t Index) {
  Twb_Man* man = GetByIndex(Index);
  if (!man) return;
  LoadOnce(FSkillPics[0], "pic\\KongFu.mrg", "029");
  LoadOnce(FSkillPics[1], "pic\\KongFu.mrg", "076");
  LoadOnce(FSkillPics[2], "pic\\KongFu.mrg", "086");
  LoadOnce(FSkillPics[3], "pic\\KongFu3.mrg", "187");
  StartMark(*man, 16, FEffectVariant);
  if (FEffectVariant >= 1 && FEffectVariant <= 4) {
    man->FMarkLift = 0;
    man->FMarkInterval = 80;
  }
}

void Twb_ManManager::StartAuraEffect(int32_t Id) {
  Twb_Man* man = GetByIndex(IndexOfId(Id));
  if (!man) return;
  LoadOnce(FAuraPic, "pic\\KongFu3.mrg", "199");
  StartMark(*man, 4, FEffectVariant);
  man->FMarkLift = 0;
  man->FMarkInterval = 180;
}

void Twb_ManManager::StopAuraEffect(int32_t Index) {
  if (Twb_Man* man = GetByIndex(Index)) man->FMarks = static_cast<uint8_t>(man->FMarks & ~4u);
}

void Twb_ManManager::StartHearts(int32_t Index) {
  Twb_Man* man = GetByIndex(Index);
  if (!man) return;
  LoadOnce(FHeartPics[0], "pic\\ItemNpc1.mrg", "mLheart2");
  LoadOnce(FHeartPics[1], "pic\\ItemNpc1.mrg", "mLheart1");
  man->FMarks |= 2;
  const auto [x, y] = FloatPoint(*man, man->FOnShipId != 0);
  SetHeartRing(Index, static_cast<uint16_t>(x - kRingRadius), static_cast<uint16_t>(y));
  // It starts on the east point, where it stands, and goes round north first.
  man->SetX(man->FRing[6].X);
  man->SetY(man->FRing[6].Y);
  man->FGoalX = man->FRing[7].X;
  man->FGoalY = man->FRing[7].Y;
  man->FLegStartX = man->FSavedX = x;
  man->FLegStartY = man->FSavedY = y;
  man->SetAction(6, 0, 8, 100);
  man->FRingFrame = 0;
  man->FFloatStart = wb_NowTime;
  man->FRingFrameMs = 100;
  man->FRingIndex = 7;
  man->FDir = 2;
  man->FFloatHeight = 0;
  man->FRingSpeed = 255;
  man->FRingDrawn = 1;
  man->FFloatSeconds = man == FOwnMan ? FloatSecondsOf(*man) : kOtherFloatSeconds;
  man->FLanding = 0;
  man->FFloating = 0;
  man->FRingFrameTime = wb_NowTime;
  man->FFrameTime = wb_NowTime;
  man->FLegStartTime = wb_NowTime;
}

void Twb_ManManager::StopHearts(int32_t Index) {
  Twb_Man* man = GetByIndex(Index);
  if (!man) return;
  man->FMarks = static_cast<uint8_t>(man->FMarks & ~2u);
  man->FSavedX = man->FSavedY = 0;
  man->FRingFrame = 0;
  man->FFloatStart = 0;
  man->FRingFrameMs = 0;
  man->FRingIndex = 0;
  man->FFloatHeight = 0;
  man->FRingSpeed = 0;
  man->FFloatSeconds = 0;
  man->FLanding = 0;
  man->FFloating = 0;
  man->FRingFrameTime = 0;
  man->FRingDrawn = 0;
}

void Twb_ManManager::StartCoupleEmbrace(int32_t IdA, int32_t IdB) {
  int32_t ia = IndexOfId(IdA), ib = IndexOfId(IdB);
  // a names the partner already floating, when one is.
  if (!(GetByIndex(ia) && (GetByIndex(ia)->FMarks & 2))) std::swap(ia, ib);
  Twb_Man* a = GetByIndex(ia);
  Twb_Man* b = GetByIndex(ib);
  if (!a || !b || a == b) return;
  if ((a->FMarks & 2) && (b->FMarks & 2)) return;
  if (!(a->FMarks & 2)) StartHearts(ia);
  b->FRing = a->FRing;
  const Twb_Man::TRingPoint& west = a->FRing[2];
  if (a->FOnShip) {
    b->FSeaX = west.X;
    b->FSeaY = west.Y;
    b->FLegStartX = b->FSavedX = b->FSeaX;
    b->FLegStartY = b->FSavedY = b->FSeaY;
  } else {
    b->SetX(west.X);
    b->SetY(west.Y);
    b->FLegStartX = b->FSavedX = b->GetX();
    b->FLegStartY = b->FSavedY = b->GetY();
  }
  b->FGoalX = a->FRing[3].X;
  b->FGoalY = a->FRing[3].Y;
  b->SetAction(6, 0, 8, 100);
  b->FRingDrawn = 0;
  b->FRingFrame = 3;
  b->FFloatStart = wb_NowTime;
  b->FRingFrameMs = 60;
  b->FRingIndex = 3;
  b->FDir = 7;
  b->FFloatHeight = 0;
  b->FRingSpeed = 255;
  b->FLegStartTime = wb_NowTime;
  if (b == FOwnMan) {
    b->FFloatSeconds = FloatSecondsOf(*b);
    Twb_Cursor::LoadCursorFile(kEmbraceCursor, "cursor\\Cur25_02.ani");
    if (wb_Cursor) {
      wb_Cursor->SetKind(kEmbraceCursor);
      wb_Cursor->SetActionMode(1);
    }
  } else if (a == FOwnMan) {
    b->FFloatSeconds = a->FFloatSeconds;
  } else {
    b->FFloatSeconds = kOtherFloatSeconds;
  }
  // The couple floats as long as the shorter of the two.
  const int32_t seconds = std::min(a->FFloatSeconds, b->FFloatSeconds);
  a->FFloatSeconds = b->FFloatSeconds = seconds;
  b->FLanding = 0;
  b->FMarks |= 2;
  b->FRingFrameTime = wb_NowTime;
  b->FFrameTime = wb_NowTime;
  a->FFloatStart = wb_NowTime;
  a->FRingFrame = 0;
  a->FRingFrameTime = wb_NowTime;
  a->FFloating = 1;
  b->FFloating = 1;
}

void Twb_ManManager::EndCoupleEmbrace(int32_t IdA, int32_t IdB) {
  const int32_t index[2] = {IndexOfId(IdA), IndexOfId(IdB)};
  int landing = 0;
  for (const int32_t i : index) {
    Twb_Man* m = GetByIndex(i);
    if (!m || !(m->FMarks & 2)) continue;
    const auto [x, y] = FloatPoint(*m, m->FOnShip != 0);
    m->FLegStartX = x;
    m->FLegStartY = y;
    m->FGoalX = x;
    m->FGoalY = y + m->FFloatHeight;
    m->FLegStartTime = wb_NowTime;
    m->FRingSpeed = 101;
    m->FLanding = 1;
    ++landing;
  }
  if (landing == 2) return;
  // A partner has gone: whoever is left stops at once.
  for (const int32_t i : index) {
    Twb_Man* m = GetByIndex(i);
    if (!m) continue;
    if (m == FOwnMan) {
      if (m->FFloating && wb_Role1) FloatValueOf(*wb_Role1, *m) = 0;
      if (wb_Cursor) wb_Cursor->Reset();
    }
    StopHearts(i);
  }
}
