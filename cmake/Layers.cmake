# The layers of src/, lowest first. One entry a layer; the folders of one entry share
# it. The base tier (platform to ui) runs strictly one way; the game tier may call
# within itself; shell (stage controller, main form, server message handlers) is at
# the top. A folder may include its own layer and those below it, never one above:
# cmake/CheckLayers.cmake checks every include of src/ against this order.
set(WB_LAYERS
    "platform"
    "engine"
    "text"
    "net"
    "ui"
    "world scene items hud battle features"
    "shell")
