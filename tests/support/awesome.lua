-- A plain desktop for the window manager awesome: a new window gets a title bar and the keyboard, and is not moved.
local awful = require("awful")
require("awful.autofocus")

awful.tag({"desktop"}, screen.primary, awful.layout.suit.floating)

client.connect_signal("manage", function(window)
    awful.titlebar(window, {size = 20})
    client.focus = window
end)

awesome.connect_signal("startup", function()
    io.open(os.getenv("HOME") .. "/ready", "w"):close()
end)
