# A swing while the mallet rides high lands on the foot: the foot turns,
# falls over, and the round ends on the mistake screen.
seed 7
launch
set level_7_launch 1
play 7
wait 3.85
tap 320 70
wait 0.5
expect sound level_7_hit_foot.mp3
wait 4
expect scene InstantOutLayer
expect label "Ouch! You hit the foot. Aim for the heels."
expect key level_7_score ""
