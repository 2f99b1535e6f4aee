# The bot taps each match 0.36 s after it shows and lets every mismatch go:
# ten matches at 336 ms on average, inside the top grade's 400.
seed 22
launch
set level_22_launch 1
play 22
bot on
expect scene LevelLayer22
wait 55
expect scene WinLayer
expect key level_22_score 336
expect key level_22_rank 0
