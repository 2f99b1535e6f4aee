# The bot keeps the beer in from the instruction card's play button until
# its tiring hand lets the glass go; it lasts 90 seconds on
# the clock, past the top grade's 60.
seed 4
launch
set level_4_launch 1
play 4
bot on
expect scene LevelLayer4
wait 60
expect scene LevelLayer4
wait 120
expect key level_4_score 90
expect key level_4_rank 0
