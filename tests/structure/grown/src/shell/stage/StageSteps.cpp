// Two windows still freed by hand at leave; the one freed at the end of the run does
// not count.
void Twb_StageCtrl::LeaveGame() {
  FreeWindow(wb_A);
  FreeWindows(wb_B);
}

void Twb_StageCtrl::FreeStageObjects() {
  FreeWindow(wb_C);
}
