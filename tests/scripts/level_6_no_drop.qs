# Level 6 played without a tap: the game drops the first piece itself, the
# second slides for 15 s on its clock and the level ends with nothing
# dropped, a failed grade.
launch
set level_6_launch 1
play 6
expect scene LevelLayer6
wait 3.6
expect label 15.0
wait 15
expect label 0.0
expect sound level_6_wrong.mp3
expect scene LevelLayer6
wait 2
expect scene CalcScoreLayer
expect key level_6_score 0
expect key level_6_rank 6
