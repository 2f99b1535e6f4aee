# A player who stops every bomb as soon as it lands plays it safe and badly:
# about three and a half seconds are left on the average clock, a failing grade.
seed 1
launch
set level_17_launch 1
play 17
expect scene LevelLayer17
wait 2.1
tap 107 75
tap 322 75
tap 537 75
wait 1
tap 107 75
tap 322 75
tap 537 75
wait 1
tap 107 75
tap 322 75
tap 537 75
wait 1
tap 107 75
tap 322 75
tap 537 75
wait 1
expect scene CalcScoreLayer
expect key level_17_rank 6
wait 5
expect scene FailLayer
