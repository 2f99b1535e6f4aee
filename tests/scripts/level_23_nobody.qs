# Nobody presses: the first mouse bolts 6 s after the start and gets away
# 0.7 s later, and the round ends on the time-out screen.
seed 23
launch
set level_23_launch 1
play 23
wait 5.9
expect scene LevelLayer23
wait 2.5
expect scene InstantOutLayer
expect label "It got away! Trap each mouse faster."
