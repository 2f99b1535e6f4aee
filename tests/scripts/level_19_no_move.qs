# Level 19 played without touching the screen: the figure stays in the
# middle, the sideways pull carries the falling monster past its edge, and
# the monster is down a second after it starts moving: a failed grade.
seed 1
launch
set level_19_launch 1
play 19
expect scene LevelLayer19
wait 2.9
expect nosound level_19_cry.mp3
wait 0.3
expect sound level_19_cry.mp3
wait 1
expect scene CalcScoreLayer
expect key level_19_score 1
expect key level_19_rank 6
