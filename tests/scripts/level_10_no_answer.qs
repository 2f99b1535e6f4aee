# Nobody answers: the coach calls two directions and whistles 6.5 s in, the
# six seconds to answer run out and the tally fails the level with 0 series.
seed 10
launch
set level_10_launch 1
play 10
expect scene LevelLayer10
wait 6.6
expect sound levle_10_whistle.mp3
expect sound level_10_whistle.mp3
wait 5.8
expect scene LevelLayer10
wait 0.3
expect scene CalcScoreLayer
expect key level_10_score 0
expect key level_10_rank 6
