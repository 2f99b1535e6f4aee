# The bot plays level 17 from the instruction card's play button to the
# tally, stopping every clock once it reads a quarter second or less; with
# this seed the average left is 0.23 s, a passing grade.
seed 1
launch
set level_17_launch 1
play 17
bot on
expect scene LevelLayer17
wait 27
expect scene CalcScoreLayer
expect key level_17_score 0.23
expect key level_17_rank 1
wait 8
expect scene WinLayer
