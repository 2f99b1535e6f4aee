# The bot stops every sweeping line in the max zone, within about 12 ms of its
# middle: six full throws, 600 points, and the tally gets 60.
seed 21
launch
set level_21_launch 1
play 21
bot on
expect scene LevelLayer21
wait 30
expect scene WinLayer
expect key level_21_score 60
expect key level_21_rank 0
