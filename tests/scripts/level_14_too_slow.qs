# Nobody answers level 14: the first card's clock reaches 2000 ms and the
# round is lost on the spot.
seed 1
launch
set level_14_launch 1
play 14
expect scene LevelLayer14
wait 5.1
expect label 1984
wait 0.1
expect label 2000
expect scene LevelLayer14
wait 1.3
expect scene InstantOutLayer
