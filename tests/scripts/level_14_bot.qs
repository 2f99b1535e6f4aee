# The bot plays level 14 from the instruction card's play button to the
# tally, tapping a sign that makes each sum true 0.45 to 0.85 s after the
# card lands; its average of 644 ms is grade A, short of the top grade's 500.
seed 1
launch
set level_14_launch 1
play 14
bot on
expect scene LevelLayer14
wait 29
expect scene LevelLayer14
wait 1
expect scene CalcScoreLayer
expect key level_14_score 644
expect key level_14_rank 1
wait 8
expect scene WinLayer
