# The board's child is hit-tested on its pixels, so this run draws. The bot
# waits for each arrow to land and throws where the next target will be when
# the arrow gets there; it takes all fifteen, nearly all in the bullseye.
render on
seed 8
launch
set level_8_launch 1
play 8
bot on
expect scene LevelLayer8
wait 3
expect label "Round"
wait 15
expect scene LevelLayer8
wait 3
expect scene CalcScoreLayer
expect key level_8_score 8500
expect key level_8_rank 1
