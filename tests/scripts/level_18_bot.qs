# The bot answers each fan 0.35 s after it starts walking in: fifteen fans
# served at 170 on the clock on average, inside the top grade's 210.
seed 18
launch
set level_18_launch 1
play 18
bot on
expect scene LevelLayer18
wait 40
expect scene WinLayer
expect key level_18_score 170
expect key level_18_rank 0
