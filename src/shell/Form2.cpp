#include "shell/Form2.h"

#include <sstream>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "text/LocaleText.h"

TForm2::TForm2() { FormCreate(); }

void TForm2::FormCreate() {
  Button1Caption = "同意";
  Button2Caption = "不同意";
}

std::string TForm2::UnscrambleLine(const std::string& line) {
  std::string text = line;
  for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ 0x6D);
  return text;
}

std::string TForm2::AgreementFileName(int32_t languageType) {
  return languageType == 2 ? "agrees_gat.dat" : "agrees.dat";
}

bool TForm2::LoadAgreement(const std::string& fileName) {
  std::string data;
  if (!FileExists(fileName) || !ReadWholeFile(fileName, data)) return true;
  std::istringstream in(data);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Memo1.push_back(LocalText(UnscrambleLine(line)));
  }
  return true;
}

void TForm2::PlaceButtons(int32_t panelWidth) {
  Button1Left = panelWidth * 27 / 80;
  Button2Left = panelWidth * 29 / 50;
}

int TForm2::ShowModal() {
  const TTextDialog dialog{kCaption, Memo1, Button1Caption, Button2Caption, Button1Left, Button2Left};
  const int drawn = Host().TextDialog(dialog);
  if (drawn != 0) {
    ModalResult = drawn == IDOK ? 1 : 2;
    return ModalResult;
  }
  // A host without a window of its own (the headless run) answers a message box.
  std::string text;
  for (const std::string& line : Memo1) text += line + "\n";
  text += "\n" + LocalText("确定 = ") + Button1Caption + "    " + LocalText("取消 = ") + Button2Caption;
  ModalResult = Application->MessageBox(text, kCaption, MB_OKCANCEL) == IDOK ? 1 : 2;
  return ModalResult;
}
