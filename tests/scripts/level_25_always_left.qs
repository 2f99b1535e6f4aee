# Striking the left kid whatever was shown: the first turn's sequence starts
# elsewhere with this seed, so the first strike is wrong and no set counts.
seed 25
launch
set level_25_launch 1
play 25
wait 5
tap 100 70
wait 3
expect scene CalcScoreLayer
expect key level_25_score 0
expect key level_25_rank 6
