# Nobody strikes: every salesman gets through, the points stay at 0 and the
# tally opens 2 s after the clock runs out, on the fail screen.
seed 20
launch
set level_20_launch 1
play 20
wait 20.5
expect scene LevelLayer20
wait 5
expect scene FailLayer
expect key level_20_score 0
expect key level_20_rank 6
