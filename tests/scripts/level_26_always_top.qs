# Always picking the top candidate: with this seed the first right piece is
# elsewhere, the criminal walks away and not one is jailed.
seed 26
launch
set level_26_launch 1
play 26
wait 9
tap 100 70
wait 5
expect scene CalcScoreLayer
expect key level_26_score 0
expect key level_26_rank 6
