# The bot plays level 6 from the instruction card's play button to the tally:
# it taps when the sliding piece passes over the stack, a little early or late
# like a steady player. With this seed it stacks 33 pieces (grade A, rank 1)
# before the tower gives way.
seed 1
launch
set level_6_launch 1
play 6
bot on
expect scene LevelLayer6
wait 46
expect scene LevelLayer6
expect label 33
expect label PTS
wait 2
expect scene CalcScoreLayer
expect key level_6_score 33
expect key level_6_rank 1
