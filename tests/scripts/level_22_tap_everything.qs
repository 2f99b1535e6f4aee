# Tapping every card as soon as it shows: the first card that does not match
# ends the round on the mistake screen.
seed 22
launch
set level_22_launch 1
play 22
wait 2.1
tap 320 70
wait 2.7
tap 320 70
wait 2.7
tap 320 70
wait 2.7
tap 320 70
wait 2.7
tap 320 70
wait 2.5
expect scene InstantOutLayer
expect sound bad.mp3
