# The bot steps out of each coming bear's lane 0.6 s after that bear is the
# next one, overlooking one bear in fifty: it dodges bear after bear until one
# it overlooked catches it.
seed 9
launch
set level_9_launch 1
play 9
bot on
expect scene LevelLayer9
wait 1800
expect scene WinLayer
expect key level_9_score 407
expect key level_9_rank 0
