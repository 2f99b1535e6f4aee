# Nobody touches level 17: wave one's right clock runs out, the bomb goes off
# and the round is lost on the spot.
seed 1
launch
set level_17_launch 1
play 17
expect scene LevelLayer17
wait 7
expect scene LevelLayer17
expect sound level_17_beforeExplod.mp3
expect sound level_17_bombExplod.mp3
wait 3
expect scene InstantOutLayer
