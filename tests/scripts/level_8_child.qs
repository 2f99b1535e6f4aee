# An arrow thrown at the child on the board (its pixels decide, so this run
# draws): the child cries and the round ends on the mistake screen.
render on
seed 8
launch
set level_8_launch 1
play 8
tap 320 520
wait 1
expect sound level_8_cry.mp3
wait 3
expect scene InstantOutLayer
expect key level_8_score ""
