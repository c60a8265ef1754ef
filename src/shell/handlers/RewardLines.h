#pragma once
// Texts and records of the job and game-master messages: the notice of a failed job
// by its item, the top-ten board's entries.
#include <cstdint>
#include <string>
#include <vector>

#include "net/PayloadReader.h"

inline std::string JobFailedText(uint16_t Item) {
  const auto in = [Item](uint16_t a, uint16_t b) { return Item >= a && Item <= b; };
  if (in(47001, 47036) || in(47091, 47114) || Item == 47163) return "代送镖局包裹失败！";
  if (in(47037, 47072) || in(47085, 47090) || in(47115, 47138) || in(47147, 47161)) return "保镖失败！";
  if (in(47073, 47084) || in(47139, 47146) || Item == 47162) return "代送驿站信件失败！";
  if (in(51019, 51054) || in(51204, 51209) || in(51283, 51320) || Item == 51501) return "保护雇主失败！";
  return std::string();
}

