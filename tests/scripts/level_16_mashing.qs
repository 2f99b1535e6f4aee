# Mashing the left button matches only the left arrows: every other arrow
# empties the meter again, so a minute later the volcano still sleeps.
seed 16
launch
set level_16_launch 1
play 16
wait 2.5
tap 100 70
tap 100 70
tap 100 70
tap 100 70
tap 100 70
tap 100 70
tap 100 70
tap 100 70
expect sound level_16_false.mp3
wait 60
expect scene LevelLayer16
expect nosound level_16_angry.mp3
