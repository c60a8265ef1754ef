#pragma once
// The trade data of the game stage: the shop made when the stage begins, and the
// mail lists and the controllers of a money-house visit, a secure trade and an
// auction, made on first use; all freed when the game is left.
void CreateTradeObjects();
void FreeTradeObjects();
