# Nobody taps level 11: deals without a match come and go, the first one
# with a match runs its clock to 2000 and the round is lost for being slow.
seed 1
launch
set level_11_launch 1
play 11
expect scene LevelLayer11
wait 2.2
expect sound level_11_deal.mp3
wait 4.2
expect label 2000
expect scene LevelLayer11
wait 1
expect scene InstantOutLayer
