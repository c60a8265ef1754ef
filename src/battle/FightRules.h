#pragma once
// The small helpers the command rules of the battle share: ranges and lists of values,
// and the one-line notice (colour 0) a refusal gives.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "hud/NoteForm.h"

namespace fight_rules {

inline bool In(int32_t V, int32_t Low, int32_t High) { return V >= Low && V <= High; }

inline bool OneOf(int32_t V, std::initializer_list<int32_t> List) {
  return std::find(List.begin(), List.end(), V) != List.end();
}

inline void Notice(const std::string& Text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(Text, 0);
}

}  // namespace fight_rules
