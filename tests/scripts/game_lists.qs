# The level list starts a tapped set and keeps its page; an arcade stop with
# four of page one played starts one of the other two; game over clears the run.
store fresh
set menu_launch 1
open MenuLayer
drag 480 600 100 600 0.5
wait 1
tap 171 812
expect scene ReadyLayer1
expect current 6
expect key scroll_offset "-640.000000"
seed 11
set arcade_1_rank 0
set arcade_3_rank 6
set arcade_20_rank 2
set arcade_13_rank 1
set arcade_reached 3
arcade 1
open ArcadeMenuLayer
wait 4
expect scene ReadyLayer1
expect sound select.mp3
open GameOverLayer
expect label "AVERAGE : B"
tap 320 100
expect scene IntroLayer
expect key arcade_reached 0
expect key arcade_failed 0
expect key arcade_13_rank ""
print scene
