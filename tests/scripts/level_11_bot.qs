# The bot plays level 11 from the instruction card's play button to the
# tally, tapping the matching tiles 0.4 to 0.6 s after each deal with 0.1 s
# between fingers and never tapping a deal without a match; with this seed
# it averages 372, grade A, short of the top grade's 300.
seed 1
launch
set level_11_launch 1
play 11
bot on
expect scene LevelLayer11
wait 28.5
expect scene LevelLayer11
wait 1
expect scene CalcScoreLayer
expect key level_11_score 372
expect key level_11_rank 1
wait 8
expect scene WinLayer
