# The bot plays level 12 from the instruction card's play button to the
# tally, answering every question rightly 0.7 to 1.5 s after it lands; its
# average of 1084 ms is grade A, short of the top grade's 900.
seed 1
launch
set level_12_launch 1
play 12
bot on
expect scene LevelLayer12
wait 31
expect scene LevelLayer12
wait 1
expect scene CalcScoreLayer
expect key level_12_score 1084
expect key level_12_rank 1
wait 8
expect scene WinLayer
