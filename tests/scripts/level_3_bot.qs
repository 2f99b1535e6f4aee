# The bot plays level 3 from the instruction card's play button to the
# tally, kissing only while the teacher writes; with this seed it ends on
# 192 points, a B.
seed 3
launch
set level_3_launch 1
play 3
bot on
expect scene LevelLayer3
wait 21.8
expect scene LevelLayer3
wait 0.2
expect scene CalcScoreLayer
expect key level_3_score 192
expect key level_3_rank 2
