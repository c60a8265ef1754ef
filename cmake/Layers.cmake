# The layers of src/, lowest first. One entry a layer; the folders of one entry share
# it. Two tiers, each running one way: the base tier (platform to ui), then the game
# tier from the world model up to shell (stage controller, main form, server message
# handlers) at the top. The feature families run one way too: items (bag, item rules
# and pickers) under battle (the fight) under hud (the always-on windows) under
# features (one folder a family). A folder may include its own layer and those below
# it, never one above: cmake/CheckLayers.cmake checks every include of src/ against
# this order, with the upward includes still listed in cmake/LayersBaseline.txt let
# through (that list may only shrink).
set(WB_LAYERS
    "platform"
    "engine"
    "text"
    "net"
    "ui"
    "world"
    "scene"
    "items"
    "battle"
    "hud"
    "features"
    "shell")

# The feature families of src/features, lowest first: a family may include the
# families before it, never one after it, and no two families include each other.
# cmake/CheckFeatureOrder.cmake checks every include between them against this order,
# with the upward includes still listed in cmake/FeatureOrderBaseline.txt let through
# (that list may only shrink). Families that share nothing keep their alphabetical place.
set(WB_FEATURE_ORDER
    "boards"
    "gm"
    "guardians"
    "lanterns"
    "outdoor"
    "pets"
    "weddings"
    "orgs"
    "chance"
    "children"
    "crafting"
    "sects"
    "ships"
    "martial"
    "mall"
    "trade"
    "contests"
    "houses"
    "minigames")
