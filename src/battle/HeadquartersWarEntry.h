#pragma once
// The attacking side's entry into the headquarters war as the way-in pop-up chose it:
// 0 directly, 1 with the siege cart, 2 with the ballista. Nothing off the war maps or
// without a battle scene.
void EnterHeadquartersWarWithCart(int Choice);
