# Level 15 is outside the list and opens only by its name. The bot swings as
# the mallet passes the middle of a thin heel and clears all five in 11
# seconds on the clock, the 0.8 s before the tally included: the top grade.
seed 15
launch
set level_15_launch 1
play 15
bot on
expect scene LevelLayer15
wait 12
expect scene LevelLayer15
wait 5
expect scene CalcScoreLayer
expect key level_15_score 11
expect key level_15_rank 0
expect key level_1_state ""
