# The bot remembers each face and picks the missing piece 0.8 to 1.4 s after
# the board fills; one pick in about seventeen slips to the next slot. With
# this seed it jails 16 criminals, past the top grade's 15.
seed 26
launch
set level_26_launch 1
play 26
bot on
expect scene LevelLayer26
wait 300
expect scene WinLayer
expect key level_26_score 16
expect key level_26_rank 0
