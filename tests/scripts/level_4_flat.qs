# A device left flat on the table: the glass runs away, the beer spills and
# the drinker falls within seconds; the tally grades it the lowest grade.
seed 4
launch
set level_4_launch 1
play 4
tilt 0 0 -1
expect scene LevelLayer4
wait 12
expect key level_4_score 3
expect key level_4_rank 6
