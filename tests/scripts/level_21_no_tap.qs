# Nobody taps: the first line runs off the meter and, 0.3 s later, the round
# is lost at once on the time-out screen.
seed 21
launch
set level_21_launch 1
play 21
wait 3.5
expect scene LevelLayer21
wait 4
expect scene InstantOutLayer
expect label "Too late! Stop the line before it runs off."
expect key level_21_score ""
