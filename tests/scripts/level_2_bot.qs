# The bot plays level 2 from the instruction card's play button to the
# tally; with this seed its six rounds average 568 clock units, an A.
seed 2
launch
set level_2_launch 1
play 2
bot on
expect scene LevelLayer2
wait 36
expect scene CalcScoreLayer
expect key level_2_score 568
expect key level_2_rank 1
