#pragma once
// The money house and bank, the escort and post-office jobs, mail, the resource
// store and the bird button.
#include <cstdint>
#include <span>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// Refused with a notice while the own role's money is locked (MoneyLock 1).
void SendOpenBank(Twb_MsgSender& s, uint8_t moneyLock);
void SendBankMoney(Twb_MsgSender& s, int kind, int64_t amount);
void SendBankMoneyTo(Twb_MsgSender& s, int kind, int64_t amount, const std::string& text);
void SendBankItem(Twb_MsgSender& s, int kind, int item, int word, int b, int n);
void SendBankQuery(Twb_MsgSender& s, int a, int b, int c);
void SendEscortCommand(Twb_MsgSender& s, int kind);
void SendEscortTake(Twb_MsgSender& s, int a, int b, int c);
void SendEscortReceive(Twb_MsgSender& s);
void SendEscortItems(Twb_MsgSender& s, const std::string& text, int a, int b, int c, int d);
void SendEscortText(Twb_MsgSender& s, const std::string& text);
void SendJobTake(Twb_MsgSender& s, int kind, int64_t id);
void SendPostWork(Twb_MsgSender& s, int a, int b, int c);
void SendMail(Twb_MsgSender& s, const std::string& a, const std::string& b);
void SendMailText(Twb_MsgSender& s, const std::string& text);
void SendReadMail(Twb_MsgSender& s, std::span<const uint8_t> indexes);
void SendMailDelete(Twb_MsgSender& s, std::span<const uint8_t> bytes);
void SendStoreText2(Twb_MsgSender& s, const std::string& text);
void SendStoreText10(Twb_MsgSender& s, const std::string& text);
void SendBirdCall(Twb_MsgSender& s);
// The collection bag: a refill for that many free places (C1 01 03), and the held
// entry of that key at place 1..50 taken (C1 01 02).
void SendCollectionBagRefresh(Twb_MsgSender& s, uint8_t freePlaces);
void SendCollectionBagTake(Twb_MsgSender& s, uint32_t key, uint8_t place);
