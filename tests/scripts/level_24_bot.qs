# The bot plays level 24 from the instruction card's play button to the
# tally: it slides the catcher under the brief that lands first, with a
# player's reaction time, finger speed and aim. With this seed it catches 176
# briefs (grade A, rank 1) and misses its third early in the fastest wave.
seed 1
launch
set level_24_launch 1
play 24
bot on
expect scene LevelLayer24
wait 107
expect scene LevelLayer24
expect label 176
expect label PTS
wait 2
expect scene CalcScoreLayer
expect key level_24_score 176
expect key level_24_rank 1
