# The bot plays level 5 from the instruction card's play button to the tally:
# it follows every swap it sees and taps the cup it tracked the egg to, but
# fast swaps can slip past it. With this seed it wins 12 rounds (grade A,
# rank 1) and loses the thirteenth.
seed 2
launch
set level_5_launch 1
play 5
bot on
expect scene LevelLayer5
wait 125
expect scene LevelLayer5
expect label 12
expect label PTS
wait 4
expect scene CalcScoreLayer
expect key level_5_score 12
expect key level_5_rank 1
