#pragma once
// The item messages that reach a running battle's units and the worn firearm or kite:
// 189/20 (effect numbers), 185/29 (character state flags), 190/18 (item marks age),
// 190/22 (firearm replaced) and 190/23 (kite replaced). Their families register them.
class TPayloadReader;
class TStageContext;

void OnUnitEffectNumbers(TStageContext& Stage, TPayloadReader& r);
void OnCharacterStateFlags(TStageContext& Stage, TPayloadReader& r);
void OnUnitItemMarksAged(TStageContext& Stage, TPayloadReader& r);
void OnFirearmReplacedMessage(TStageContext& Stage, TPayloadReader& r);
void OnKiteReplacedMessage(TStageContext& Stage, TPayloadReader& r);
