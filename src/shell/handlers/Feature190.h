/*
 * Declares the handlers that RegisterFeatureHandlers binds to sub-codes of message 190. Those
 * bound to a range of sub-codes ask the reader's CurrentSubCode which one arrived. Forward
 * declarations are enough for both parameter types, since the handlers take them by reference.
 */
#pragma once
// The handlers of message 190's sub-codes that FeatureMessages.cpp registers.
class TStageContext;
class TPayloadReader;

void OnManuscriptArts(TStageContext& Stage, TPayloadReader& r);
void OnManuscriptsRemoved(TStageContext& Stage, TPayloadReader& r);
void OnArtLevelsScaled(TStageContext& Stage, TPayloadReader& r);
void OnGunLoaded(TStageContext& Stage, TPayloadReader& r);
void OnCoupleMessage(TStageContext& Stage, TPayloadReader& r);
void OnSlotMachinePrize(TStageContext& Stage, TPayloadReader& r);
void OnPlayerFound(TStageContext& Stage, TPayloadReader& r);
void OnCampingItemUsed(TStageContext& Stage, TPayloadReader& r);
void OnLifelongSectResult(TStageContext& Stage, TPayloadReader& r);
void OnSkillBonusEnded(TStageContext& Stage, TPayloadReader& r);
void OnInlayDone(TStageContext& Stage, TPayloadReader& r);
void OnItemGiven(TStageContext& Stage, TPayloadReader& r);
