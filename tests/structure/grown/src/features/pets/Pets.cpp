// A feature that sends through the global sender twice and reads the global role once.
void Feed() {
  if (wb_MsgSender && wb_Role1) SendFeed(*wb_MsgSender);
}
