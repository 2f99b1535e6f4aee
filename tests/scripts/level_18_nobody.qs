# Nobody answers: the first fan waits until the clock passes 9981 (588 ticks,
# about 19.6 s) and the round ends at once on the time-out screen.
seed 18
launch
set level_18_launch 1
play 18
wait 21
expect scene LevelLayer18
wait 1
expect scene InstantOutLayer
expect label "You kept the fan waiting too long!"
expect key level_18_score ""
