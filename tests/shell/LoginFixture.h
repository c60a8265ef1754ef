#pragma once
// The login stage with what the account messages touch: the main form (its server
// kinds), the keep-alive, the logs and a data folder whose files the checksums read,
// all in a folder of the test's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "net/KeySchedule.h"
#include "platform/Clock.h"
#include "shell/MainForm.h"
#include "shell/Ping.h"
#include "shell/stage/DataFileSums.h"
#include "support/TempFolder.h"
#include "ui/MessageForm.h"
#include "StageFixture.h"

class LoginFixture : public StageFixture {
 protected:
  void SetUp() override {
    SetClock(&FClock);
    CreateTestLogs();
    CreatePing();
    FSavedKeys = wb_KeySchedule;
    wb_KeySchedule = Twb_KeySchedule();
    FSavedFolder = wb_DataFolder;
    for (const char* name : DataSumFiles) {
      std::string real = name;
      for (char& c : real)
        if (c == '\\') c = '/';
      FTmp.Put(real, "data");
    }
    wb_DataFolder = FTmp.Client();
    FForm = std::make_unique<TForm1>();
    StageFixture::SetUp();
    GoTo(1);
    FErrorMark = AllErrorLines();
  }
  void TearDown() override {
    StageFixture::TearDown();
    FForm.reset();
    wb_DataFolder = FSavedFolder;
    wb_KeySchedule = FSavedKeys;
    FreePing();
    FreeLogs();
    SetClock(nullptr);
  }

  // A new controller in the stage, the logs and the main form kept.
  void Fresh(uint8_t stage) {
    StageFixture::TearDown();
    FForm = std::make_unique<TForm1>();
    StageFixture::SetUp();
    GoTo(1);
    if (stage != 1) GoTo(stage);
    FErrorMark = AllErrorLines();
  }
  // Dispatched as the tick does, with the requests it queues left in the queues.
  void Handle(uint8_t code, const std::string& payload) { Ctrl().DispatchServerMessage(code, payload); }
  // The error lines written since the controller was made (its start-up writes some
  // of its own: the test folder holds no pictures).
  int ErrorLines() const { return AllErrorLines() - FErrorMark; }
  static int AllErrorLines() {
    const std::string text = ErrorText();
    int n = 0;
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 1)) ++n;
    return n;
  }
  static std::string ErrorText() { return Slurp(wb_ErrorLog->FileName()); }
  // The shared box once the window queues ran: its text, or "" when none is shown.
  static std::string Box() {
    wb_MenuHandler->ProcessQueues();
    return wb_MessageForm->Visible ? wb_MessageForm->Caption : std::string();
  }
  static void PressOK() {
    wb_MessageForm->OK();
    wb_MenuHandler->ProcessQueues();
  }
  bool CredentialsWiped() const { return FCtrl->FAccount == "ytrgbfvedc" && FCtrl->FPassword == "qzmxwncbev"; }
  int ServerKinds() const {
    int bits = 0;
    for (size_t i = 0; i < 4; ++i)
      if (FForm->FServerKindFlags[i]) bits |= 1 << i;
    return bits;
  }

  // An accepted login answer: result 1, the seed, the name field, the second text,
  // seven bytes, the id, then Tail.
  static std::string Accepted(const std::string& name, const std::string& text, uint32_t id,
                              const std::string& tail = "") {
    std::string p = {1, 0x21, 0x43, 0x65, static_cast<char>(0x87)};
    p += static_cast<char>(name.size()) + name;
    p += static_cast<char>(text.size()) + text;
    p += Seven();
    for (int i = 0; i < 4; ++i) p.push_back(static_cast<char>(id >> (8 * i)));
    return p + tail;
  }
  static std::string Seven() { return std::string{6, 4, 5, 7, 3, 5, 5}; }

  TManualClock FClock{EncodeDateTime(2024, 3, 1, 10, 0, 0)};
  TTempFolder FTmp{TTempFolder::Enter{}};
  std::unique_ptr<TForm1> FForm;
  Twb_KeySchedule FSavedKeys;
  std::string FSavedFolder;
  int FErrorMark = 0;
};

inline const std::string kMarkerNewAccount = "%&wen!elor*#";
inline const std::string kMarkerNoCharacter = "%&wen!elor*2";
inline const std::string kMarkerSetPasswords = "%&wen!elor*3";
