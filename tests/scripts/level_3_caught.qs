# A kiss while the teacher looks (her first look starts 4.5 s in) is caught:
# after her temper, the instant-out screen explains the mistake and nothing
# is saved.
seed 3
launch
set level_3_launch 1
play 3
expect scene LevelLayer3
wait 4.8
tap 320 60
wait 1.5
expect scene LevelLayer3
wait 1.5
expect scene InstantOutLayer
expect key level_3_score ""
