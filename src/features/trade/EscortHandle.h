#pragma once
// The escort agency (镖局) and the post office. The agency carries items from one
// player to another for a fee: the sender picks bag entries in the consignment
// window, pays and names the receiver; the receiver collects what waits in the
// receive window. Both offices hand out paid work: the player asks for jobs of a
// kind, takes one from the offered list and later delivers the work item it brings.
//
// One agency controller and one post-office controller at most, each lent to its
// global by the escort state of the session (EscortState.h) and freed when its flow
// ends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/trade/EscortRules.h"

class TSC_BodyGaurdItemForm;

// An item waiting at the agency for the player.
struct TSC_BodyGaurdSelfBoj {
  std::string Sender;
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

class TSC_BodyGaurdHandle {
 public:
  enum : uint8_t { kConsign = 1, kReceive = 2, kJobs = 3, kDeliver = 4 };
  // Left click takes one entry, right click asks how many.
  enum : uint8_t { kOneEntry = 1, kQuantity = 2 };

  explicit TSC_BodyGaurdHandle(uint8_t Mode);

  int32_t FReceiveState = -1;
  uint8_t FConsignCount = 0;
  uint8_t FMode;
  escort_rules::TEscortEntry FConsignItem;
  escort_rules::TEscortEntry FCargo;
  uint8_t FJobKind = 0;
  std::vector<TSC_BodyGaurdSelfBoj> FWaiting;
  std::vector<uint32_t> FRewards;
  // The bag entries chosen for consignment, in sending order.
  std::vector<escort_rules::TEscortEntry> FConsignList;
  uint8_t FClickMode = kOneEntry;

  // ---- Consigning and receiving ----
  void OpenConsignForm();
  // Asks the server for the items waiting (3E); the controller receives.
  void RequestReceiveItems();
  // Ends the flow of the mode: its window goes, and for modes 1 to 3 the controller.
  void Close();
  void ConsignItem(int Section, uint16_t Item, uint8_t Tag, uint16_t Value);
  // Puts every usable entry of the section with this item and value into the list.
  void CollectMatchingEntries(int Section, uint16_t Item, uint16_t Value);
  void QuantityEntered(bool Ok, int32_t Amount);
  void AskFee(uint16_t Item);
  void FeeAnswered(int32_t Reply);
  void NameEntered(bool Ok, const std::string& Name);
  void SendConsignment(const std::string& Name);
  // Message 73: the waiting items fill the receive window, shown modal.
  void ShowReceiveList(std::vector<TSC_BodyGaurdSelfBoj> Items);

  // ---- Jobs ----
  bool FindCargo();
  void JobMenu();
  void JobMenuAnswered(int32_t Reply);
  bool ValuableEscortAllowed();
  void ValuableJobMenu();
  void ValuableJobMenuAnswered(int32_t Reply);
  void RequestJobs(uint8_t Kind);
  // Message 77 with an escort kind: the offered jobs in the job list window.
  void ShowJobList();
  void DeliverCargo();
};

class TSC_PostOfficeHandle {
 public:
  // Makes the job window (not shown yet); the destructor takes it away.
  TSC_PostOfficeHandle();
  ~TSC_PostOfficeHandle();

  escort_rules::TEscortEntry FCargo;
  std::vector<uint32_t> FRewards;

  bool FindPostCargo();
  // Message 77 kind 1: the job window with one row per reward (not modal).
  void ShowJobs();
  void DeliverPost();
};

// The controllers made and freed through the session's escort state; null outside
// the world. Making the agency's replaces any that was there.
TSC_BodyGaurdHandle* MakeBodyGaurdHandle(uint8_t Mode);
TSC_BodyGaurdHandle* EnsureBodyGaurdHandle(uint8_t Mode);
void FreeBodyGaurdHandle();
TSC_PostOfficeHandle* EnsurePostOfficeHandle();
void FreePostOfficeHandle();

// The command panel's bag hot key, off while a consignment is under way.
void SetEscortBagKey(bool On);

// The ways in: the agency's consignment and receipt (a map event or the portable
// escort menu; the caller first asks the own role whether a request may go now), and
// the offices' job events by their effect number (3, 6, 11, 12, 26).
void OpenEscortConsignment();
void RequestEscortReceipt();
void RunEscortJobEffect(int32_t Effect);

// Server messages: 73's waiting items, 77's offered jobs by kind (1 the post office,
// 2..6 the agency), and the answers that end the offices' jobs (both controllers go,
// with any window of theirs).
void ShowEscortReceiveList(std::vector<TSC_BodyGaurdSelfBoj> Items);
void ShowEscortJobOffers(uint8_t Kind, std::vector<uint32_t> Rewards);
void FreeEscortJobObjects();
