#pragma once
// What the windows that stand in for the control panel (the ship control window, the
// ship warehouse, the compact ship menu of a ferry ride) share of it: a channel button
// shown with the panel's list, channel and caption (the first channel without a
// panel), and a chat line whose Enter hands the line to the panel, which sends it under
// its rules (the line is cleared only when the panel sent and cleared its own), and
// whose history keys step the panel's history. Nothing happens without a panel.
class Twb_DlgButton;
class Twb_Editor;
class Twb_GrBasic;

Twb_DlgButton* NewPanelChannelButton(Twb_GrBasic* Parent, bool GameMaster);
void MirrorChatEnter(Twb_Editor& Line);
void MirrorChatHistory(Twb_Editor& Line, bool Back);
