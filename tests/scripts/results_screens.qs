# The result screens through the real program: browsing wraps at both ends,
# and a run's retry replays the level until the fourth failure.
launch
current 23
open WinLayer 0
tap 570 1061
expect current 0
tap 230 1061
expect current 23
expect scene WinLayer
current 0
arcade 1
set arcade_failed 3
open FailLayer ""
wait 0.7
tap 320 678
expect scene ReadyLayer1
set arcade_failed 4
open FailLayer ""
wait 0.7
tap 320 678
expect scene FailLayer
arcade 0
set arcade_failed 0
open InstantOutLayer 1
tap 470 75
expect scene ReadyLayer1
print scene
