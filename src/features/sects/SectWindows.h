#pragma once
// What the sect messages ask of the sect's windows (the main window with its merge
// entry, the rules, the member list, the features and the notes). The sect module
// fills the main window's part (the sect menu); the other windows come with their own
// work, and until then each of their calls names its place in the register of what is
// not built.
#include <cstdint>
#include <string>

#include "engine/util/NotBuilt.h"

// The merge as the main window read it from the merge data: whether one is under
// way, its agreeing votes and the sect's member count.
struct TSectMergeState {
  bool UnderWay = false;
  uint32_t AgreeingVotes = 0;
  uint32_t Members = 0;
};

class TSectWindows {
 public:
  virtual ~TSectWindows() = default;
  // The main window's merge entry was chosen and it waits for the server's merge data.
  virtual bool MainWaitsForMergeData() {
    NotBuilt("features/sects", "the sect main window's merge entry");
    return false;
  }
  // The main window reads the merge data block and tells what it holds.
  virtual TSectMergeState TakeMergeData(const std::string& Block) {
    NotBuilt("features/sects", "the sect main window's merge data (" + std::to_string(Block.size()) + " bytes)");
    return {};
  }
  virtual void CloseMain() { NotBuilt("features/sects", "closing the sect main window"); }
  // The member list (rights 1 lets the master manage it, 2 only shows it); a window
  // that is up already keeps what it shows.
  virtual void ShowMembers(uint8_t Rights, const std::string& Payload) {
    NotBuilt("features/sects", "the sect member window (rights " + std::to_string(Rights) + ", " +
                                   std::to_string(Payload.size()) + " bytes)");
  }
  virtual void ShowRules(uint8_t Rights, const std::string& Record) {
    NotBuilt("features/sects", "the sect rules window (rights " + std::to_string(Rights) + ", " +
                                   std::to_string(Record.size()) + " bytes)");
  }
  // The feature values the server sent (191/20).
  virtual void ShowFeatures(const std::string& Data) {
    NotBuilt("features/sects", "the sect features window (" + std::to_string(Data.size()) + " bytes)");
  }
  // The own sect was just founded with the preset line of its features.
  virtual void ShowFoundingFeatures(uint8_t Preset) {
    NotBuilt("features/sects", "the sect features window (preset " + std::to_string(Preset) + ")");
  }
  virtual void ShowNotes(const std::string& Text) {
    NotBuilt("features/sects", "the sect notes window (" + std::to_string(Text.size()) + " bytes)");
  }
};

// The sect windows in force: the ones installed, else the sect module's, else the ones
// whose calls are not built.
TSectWindows& SectWindows();
// Installs them (null: back to the sect module's); the caller keeps them alive while
// they are installed.
void SetSectWindows(TSectWindows* Windows);
// The sect module's own, set once at start-up.
void SetBuiltSectWindows(TSectWindows* Windows);
