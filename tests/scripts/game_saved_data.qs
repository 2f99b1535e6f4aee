# Saved data and the play state through the game's own commands.
lang ko
launch
expect scene IntroLayer
# The home screen has made the first launch's grant.
expect key coin_count 10
set coin_count 12
expect key coin_count 12
setint soundSwitch 1
expect int soundSwitch 1
current 24
expect current 0
current -1
expect current 23
arcade 1
expect arcade 1
wait 0.5
expect scene IntroLayer
print keys
