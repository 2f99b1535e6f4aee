# The bot plays level 1 from the instruction card's play button to the
# tally; with this seed it ends on 76 hits, past the top grade's 60.
seed 1
launch
set level_1_launch 1
play 1
bot on
expect scene LevelLayer1
wait 16.8
expect label 0.2
expect label PTS
wait 0.2
expect scene CalcScoreLayer
expect key level_1_score 76
expect key level_1_rank 0
