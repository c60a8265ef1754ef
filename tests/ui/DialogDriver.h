#pragma once
// The shared dialogs driven headless: their pictures known to the recording painter
// (buttons opaque over their whole strip) before the shared interface makes them.
#include "UiDriver.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "support/FakeKeys.h"
#include "support/SentBytes.h"

class TDialogDriverTest : public TUiDriverTest {
 protected:
  TDialogDriverTest() {
    int no = 100;
    for (const char* key : {"add001", "add002", "add004", "add009", "add014", "yes001", "yes002", "yes003",
                            "crt007", "cls002"})
      Paint.Numbers[key] = no++;
    for (const char* key : {"yes001", "yes002", "cls002"}) Paint.Opaque[Paint.Numbers[key]] = {TRect{0, 0, 200, 40}};
  }
  // The texts drawn in the last frame that equal Text.
  std::vector<TRecordingPaint::TText> TextsOf(const std::string& text) const {
    std::vector<TRecordingPaint::TText> found;
    for (const auto& t : Paint.Texts)
      if (t.Text == text) found.push_back(t);
    return found;
  }
  // A press and release of the left button at (X, Y).
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
};

// A connection and a request builder installed for the test (serial step 1, no key
// state: requests without a check byte only), keeping what the toolkit queues.
struct TRequestBench {
  TRequestBench() {
    wb_Commute = &Commute;
    Sender.SetSerialStep(1);
    wb_MsgSender = Sender.get();
  }
  ~TRequestBench() {
    wb_MsgSender = nullptr;
    wb_Commute = nullptr;
  }
  std::vector<std::string> Sent() { return sender_test::TakeQueued(Commute); }
  Twb_Commute Commute;
  TOwnSender Sender;
};
