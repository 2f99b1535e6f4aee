# The bot traps each mouse 0.2 to 0.26 s after it bolts: five turns at 678 ms
# on average, inside the top grade's 720.
seed 23
launch
set level_23_launch 1
play 23
bot on
expect scene LevelLayer23
wait 60
expect scene WinLayer
expect key level_23_score 678
expect key level_23_rank 0
