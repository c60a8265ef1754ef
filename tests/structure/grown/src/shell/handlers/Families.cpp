// Two registrations of the shell's family files, at their figure; the tally's Add is
// no registration.
void RegisterFamilyHandlers(TDispatch& d) {
  d.AddSub(191, 1, "OnA", OnA);
  d.Add(57, "OnB", OnB);
  tally.Add(1, 2);
}
