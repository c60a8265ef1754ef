#pragma once
// One queued effect of a map event: its kind, its parameters and the lists the event
// system fills (text lines, events, replies, choices).
#include <cstdint>
#include <vector>

class TFep_Effect {
 public:
  struct TReply {
    int32_t Text = -1;
    int32_t Event = -1;
  };
  struct TChoice {
    uint16_t Key = 0;
    int32_t Text = -1;
  };

  uint8_t FKind = 0;     // 0..35
  int32_t FEvent = -1;   // index of the event in the map's event pack
  int32_t FP1 = 0;       // text, shop, service, small-game selector or sub-service
  int32_t FP2 = 0;       // an event number or a sub-option
  int32_t FMap = 0, FX = 0, FY = 0;
  uint8_t FDir = 0;
  int32_t FObjectIndex = 0;  // the map object a fight or an answer is about
  int32_t FAnswer = 0;
  int32_t FFightNo = 0;
  uint8_t FFightFlag = 0;
  std::vector<int32_t> FLines;   // text numbers, -1 an empty line
  std::vector<int32_t> FEvents;  // event numbers
  std::vector<TReply> FReplies;
  std::vector<TChoice> FChoiceList;
  std::vector<int32_t> FChoices;
};
