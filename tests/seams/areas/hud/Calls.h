// Areas the check of not-built areas reads: "hud" is a folder here, the others are not.
void Places() {
  NotBuilt("hud", "the own panel");
  NotBuilt("features/skills", "a family that has no folder");
  Ask(TShownAsked{}, "nowhere",
      "a helper's area");
  Tell(TTold{}, "hud", Format("%d", 1));
  d.RestNotBuilt(7, "OnSeven", "gone");
  // NotBuilt("commented", "a comment is no call");
}
