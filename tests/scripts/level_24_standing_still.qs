# Level 24 played without touching the screen: the catcher stays in the
# middle and takes only what happens to fall into it; the third miss comes
# within the first wave and the level is failed.
seed 1
launch
set level_24_launch 1
play 24
expect scene LevelLayer24
wait 7.5
expect scene LevelLayer24
wait 1
expect scene CalcScoreLayer
expect key level_24_score 2
expect key level_24_rank 6
