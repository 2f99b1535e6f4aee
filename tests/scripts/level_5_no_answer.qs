# Nobody taps: the first answer window runs out, only the egg's cup is
# lifted, "Game" / "Over" shows and the tally fails the level with 0 wins.
seed 2
launch
set level_5_launch 1
play 5
expect scene LevelLayer5
wait 18.8
expect label Game
expect label Over
wait 2
expect scene CalcScoreLayer
expect key level_5_score 0
expect key level_5_rank 6
