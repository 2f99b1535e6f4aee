# Nobody answers level 12: the first question's clock runs to 8000 and the
# round is lost on the spot.
seed 1
launch
set level_12_launch 1
play 12
expect scene LevelLayer12
wait 11.3
expect label 7936
wait 0.1
expect label 8000
expect scene LevelLayer12
wait 1.3
expect scene InstantOutLayer
