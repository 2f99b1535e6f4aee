# Mashing the button, a swing every 0.3 s wherever the mallet is: a heel
# tilts, the next knock-out topples the foot or a swing lands on it, and the
# round ends on the instant-out screen with nothing saved.
seed 15
launch
set level_15_launch 1
play 15
wait 2
tap 320 70
wait 0.3
tap 320 70
wait 0.3
tap 320 70
wait 0.3
tap 320 70
wait 0.3
tap 320 70
wait 0.3
tap 320 70
wait 0.3
wait 4
expect scene InstantOutLayer
expect key level_15_score ""
expect key level_15_rank ""
