# A tap before any target comes up loses at once: the instant-out screen
# explains the mistake and nothing is saved.
seed 2
launch
set level_2_launch 1
play 2
expect scene LevelLayer2
wait 2.5
tap 100 60
wait 1.5
expect scene InstantOutLayer
expect key level_2_score ""
