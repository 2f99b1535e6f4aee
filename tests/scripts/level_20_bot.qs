# The bot strikes each salesman about 0.47 s after he sets off, while he is in
# reach: it fends off almost every one of them in the 15 s.
seed 20
launch
set level_20_launch 1
play 20
bot on
expect scene LevelLayer20
wait 35
expect scene WinLayer
expect key level_20_score 29
expect key level_20_rank 0
