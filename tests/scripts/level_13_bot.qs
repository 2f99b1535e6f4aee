# The bot plays level 13 from the instruction card's play button to the
# tally: it clears the twelve waves with this seed in 8 whole seconds on the
# clock, inside the top grade's 9, and never fires at an empty gallery.
seed 1
launch
set level_13_launch 1
play 13
bot on
expect scene LevelLayer13
wait 23.5
expect label 08
expect scene LevelLayer13
wait 0.5
expect scene CalcScoreLayer
expect key level_13_score 8
expect key level_13_rank 0
