# Nobody moves: the player's bear stays in the middle lane, and with this
# seed the first bear comes up that lane and catches it: 0 bears, a fail.
seed 1
launch
set level_9_launch 1
play 9
wait 15
expect scene LevelLayer9
wait 60
expect scene FailLayer
expect key level_9_rank 6
expect key level_9_score 0
