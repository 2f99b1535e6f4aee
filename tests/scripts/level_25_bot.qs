# The bot strikes back what it saw, in order, and now and then (one strike in
# fifty) its memory slips: seven sequences repeated, a B.
seed 25
launch
set level_25_launch 1
play 25
bot on
expect scene LevelLayer25
wait 200
expect scene WinLayer
expect key level_25_score 7
expect key level_25_rank 2
