# The bot plays level 1 from the instruction card's play button; with this
# seed it ends on 75 hits, past the top grade's 60.
seed 1
launch
set level_1_launch 1
play 1
bot on
expect scene LevelLayer1
wait 16.8
expect label 0.2
expect label 075
expect label PTS
