// A feature that sends through the global sender twice and reads the global role once,
// and registers one handler of its state, below the floor of two.
void Feed() {
  if (wb_MsgSender && wb_Role1) SendFeed(*wb_MsgSender);
}
void RegisterPets(TGameModule& m) {
  TStateHandlers<TPetsState> h(m);
  h.Sub<&TPetsState::OnFed>(183, 17);
}
