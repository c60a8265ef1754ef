#pragma once
// The collection-bag controller of the game stage: what the server set aside for the
// player (up to 50 entries of an item and a count), claimed one entry per click, and
// refilled on request at most once a minute while the bag has room. The server decides
// what the bag holds; the client keeps the last list it received.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/StopWatch.h"

// One place as the server sends it: key (0 = empty), a field kept unused, the item
// number (low 16 bits used) and the count.
struct TBagHeldEntry {
  uint32_t Key = 0;
  uint32_t Second = 0;
  uint32_t Item = 0;
  uint32_t Count = 0;
  bool Held() const { return Key != 0 && Item != 0; }
  bool operator==(const TBagHeldEntry&) const = default;
};

// The held-entry list message (93/1/1 after its sub-codes): a has-list byte, a 16-bit
// count, then each record as a string field whose first 16 bytes (zero-filled when
// shorter) are the entry. Records past the end of the message are not there.
struct TBagListMessage {
  bool HasList = false;
  std::vector<TBagHeldEntry> Records;
};
TBagListMessage ReadCollectionBagList(const std::string& Payload);

class TSC_BackHandle {
 public:
  static constexpr int32_t kPlaces = 50, kLeastFree = 20;
  static constexpr uint32_t kRefreshMs = 60000, kClickMs = 2000;

  TSC_BackHandle();

  // The command panel: the window shows; the first opening of the stage asks for a
  // refill, later ones show the list kept.
  void Open();
  void Close();
  void RequestRefresh();
  // The refresh button: within 2,000 ms of its last accepted press it refuses.
  void RefreshPressed();
  void OnList(const std::string& Payload);
  void OnTaken(const std::string& Payload);
  void ShowList();
  // A left click on list row Row (0-based): the entry at place Row + 1 is asked for, one
  // click per 2,000 ms.
  void TakeClicked(int32_t Row);
  // "刷新时间:%d秒" while the minute runs, then "刷新时间:可刷新".
  std::string RefreshLine() const;

  int32_t FHeld = 0;
  std::array<TBagHeldEntry, kPlaces> FPlaces{};
  bool FFirstOpen = true;
  TscTime_New FRefreshWatch;
  TscTime_New FButtonWatch;
  TscTime_New FClickWatch;
};

// Created by the first entry into the game stage; lives to the end of the run.
inline TSC_BackHandle* wb_BackHandle = nullptr;
