/*
 * Checks the application's main loop, its timer, and the order in which units and forms are set up
 * and taken down. The ApplicationTest cases use the fixture's manual clock, so tick times compare
 * exactly; the last test waits on the real clock. Halt travels as a THalt exception: it leaves
 * start-up or a handler at once, and the caller then runs DestroyForms before FinalizeUnits.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/DXTimer.h"
#include "platform/HostNull.h"
#include "support/Headless.h"

namespace {

struct TClockAndHost : THeadlessTest {
};

using ApplicationTest = TClockAndHost;

TEST_F(ApplicationTest, ManualClockDrivesOneTimerTickPer20Ms) {
  TApplication app;
  // The timer is never handed to app, yet app.Step() fires it.
  TDXTimer timer;
  std::vector<uint32_t> at;
  timer.OnTimer = [&](int lag) {
    EXPECT_EQ(lag, 1);
    at.push_back(GetTickCount());
  };
  timer.SetInterval(20);
  const uint32_t start = GetTickCount();
  timer.SetEnabled(true);
  while (GetTickCount() - start <= 1000) app.Step();
  // The loop still steps at exactly 1000 ms, so ticks fall at 20, 40 and so on up to 1000: 1000 /
  // 20 = 50.
  ASSERT_EQ(at.size(), 50u);
  EXPECT_EQ(at[0] - start, 20u);
  for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 20u);
}

TEST_F(ApplicationTest, TimerLateByTwoIntervalsFiresOnceWithLag) {
  TApplication app;
  TDXTimer timer;
  std::vector<int> lags;
  timer.OnTimer = [&](int lag) { lags.push_back(lag); };
  timer.SetEnabled(true);
  clock.Advance(45);
  // 45 ms hold two whole 20 ms intervals, which arrive as one call with lag 2. The remaining 5 ms
  // make no further tick due, so the second call returns false.
  EXPECT_TRUE(timer.FireIfDue(GetTickCount()));
  EXPECT_FALSE(timer.FireIfDue(GetTickCount()));
  EXPECT_EQ(lags, std::vector<int>{2});
}

struct TRecordingForm : TForm {
  // Not owned: the vector must outlive the application, because FormDestroy still writes to it.
  std::vector<std::string>* log;
  bool haltInCreate;
  TRecordingForm(std::vector<std::string>* l, bool h) : log(l), haltInCreate(h) {}
  void FormCreate() override {
    log->push_back("create");
    // Halt throws, so the line after it never reaches the log when haltInCreate is set.
    if (haltInCreate) Halt(3);
    log->push_back("after halt");
  }
  void FormDestroy() override { log->push_back("destroy"); }
};

TEST_F(ApplicationTest, HaltInStartUpRunsDestroyAndFinalisationInReverse) {
  std::vector<std::string> log;
  int exitCode = -1;
  {
    TApplication app;
    app.AddUnit("a", [&] { log.push_back("init a"); }, [&] { log.push_back("fini a"); });
    app.AddUnit("b", [&] { log.push_back("init b"); }, [&] { log.push_back("fini b"); });
    try {
      app.InitializeUnits();
      // FormCreate throws out of this call and Run is never reached. The form is still known to
      // app, since "destroy" appears in the log.
      app.CreateForm<TRecordingForm>(&log, true);
      app.Run();
    } catch (const THalt& h) {
      exitCode = h.ExitCode;
    }
    // Forms go before units, so a form can still use its units in FormDestroy; the units then
    // finish last to first.
    app.DestroyForms();
    app.FinalizeUnits();
  }
  EXPECT_EQ(exitCode, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"init a", "init b", "create", "destroy", "fini b", "fini a"}));
}

TEST_F(ApplicationTest, HaltDuringUnitSetUpFinalisesOnlyWhatStarted) {
  std::vector<std::string> log;
  TApplication app;
  app.AddUnit("a", [&] { log.push_back("init a"); }, [&] { log.push_back("fini a"); });
  // Unit b halts inside its own set-up but still gets its finaliser, so a finaliser must cope with
  // a half-done set-up. Unit c was never begun and gets none.
  app.AddUnit("b", [&] { Halt(1); }, [&] { log.push_back("fini b"); });
  app.AddUnit("c", [&] { log.push_back("init c"); }, [&] { log.push_back("fini c"); });
  EXPECT_THROW(app.InitializeUnits(), THalt);
  app.FinalizeUnits();
  EXPECT_EQ(log, (std::vector<std::string>{"init a", "fini b", "fini a"}));
}

TEST_F(ApplicationTest, ExceptionInHandlerIsDroppedAndLogged) {
  TApplication app;
  std::vector<std::string> errors;
  app.ErrorLogger = [&](const std::string& s) { errors.push_back(s); };
  bool after = false;
  app.Guard([&] {
    throw std::runtime_error("boom");
    after = true;
  });
  EXPECT_FALSE(after);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  // THalt is the exception Guard lets through; were it dropped like the others, a handler could
  // not end the program.
  EXPECT_THROW(app.Guard([] { Halt(2); }), THalt);
}

TEST_F(ApplicationTest, FrameLimitEndsTheLoop) {
  TApplication app;
  TDXTimer timer;
  timer.CountsFrames = true;
  timer.SetEnabled(true);
  app.SetFrameLimit(50);
  const uint32_t start = GetTickCount();
  app.Run();
  EXPECT_EQ(app.FramesRun(), 50u);
  EXPECT_GE(GetTickCount() - start, 50u * 20u);
  // The fiftieth frame falls at 1000 ms, and the loop ends before a further 20 ms interval has
  // passed.
  EXPECT_LT(GetTickCount() - start, 51u * 20u);
}

// A source over a pipe: it has an event while a byte waits in the pipe.
class TPipeSource final : public IEventSource {
 public:
  explicit TPipeSource(bool active) : FActive(active) { EXPECT_EQ(pipe(FFds), 0); }
  ~TPipeSource() override {
    close(FFds[0]);
    close(FFds[1]);
  }
  void Poll(int) override {}
  bool Active() const override { return FActive; }
  bool AddWaitHandles(std::vector<TWaitHandle>& handles) const override {
    ++Asked;
    // No test byte is ever written to the pipe, so this handle never becomes ready and cannot cut
    // the wait short.
    handles.push_back(TWaitHandle{FFds[0], true, false});
    return true;
  }
  // Counts the calls; mutable because AddWaitHandles is const.
  mutable int Asked = 0;

 private:
  bool FActive;
  int FFds[2];
};

TEST(ApplicationWaitTest, OneWaitWatchesEveryActiveSource) {
  // On the real clock the loop waits on its sources between frames.
  THostNull host;
  SetHost(&host);
  {
    TApplication app;
    TPipeSource idle(false), first(true), second(true);
    app.AddEventSource(&idle);
    app.AddEventSource(&first);
    app.AddEventSource(&second);
    TDXTimer timer;
    timer.SetInterval(1000);
    timer.SetEnabled(true);
    // An inactive source ahead of the others neither ends the wait early (the loop
    // would spin) nor keeps the later ones from being watched.
    const uint64_t start = Clock().MonotonicMs();
    app.Step();
    EXPECT_GE(Clock().MonotonicMs() - start, 3u);
    EXPECT_EQ(idle.Asked, 0);
    // One call for each active source in one Step: their handles go into a common wait, not one
    // wait after another.
    EXPECT_EQ(first.Asked, 1);
    EXPECT_EQ(second.Asked, 1);
  }
  SetHost(nullptr);
}

}  // namespace
