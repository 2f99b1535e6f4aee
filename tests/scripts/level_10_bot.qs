# The bot plays level 10 from the instruction card's play button to the
# tally: it repeats 35 series, the last 21 of them six calls long, before
# its memory slips; the tally saves 35, an S.
seed 10
launch
set level_10_launch 1
play 10
bot on
expect scene LevelLayer10
wait 350
expect scene LevelLayer10
wait 2
expect scene CalcScoreLayer
expect key level_10_score 35
expect key level_10_rank 0
