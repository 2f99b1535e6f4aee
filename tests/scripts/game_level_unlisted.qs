# A level outside the list opens only by its name: it is stage play, takes
# the stage number after the list, and its tally keeps only its own best.
launch
arcade 1
level 15
expect arcade 0
expect current 24
expect label "Stage 25"
wait 1.6
expect scene ReadyLayer2
open CalcScoreLayer 7
expect key level_15_score 7
expect key level_15_rank 0
expect key coin_count 12
expect key level_1_state ""
expect key arcade_reached ""
print scene
