# The bot presses the button under the lowest arrow a fifth of a second after
# it comes down and wakes the volcano in 10 seconds on the clock, inside the
# top grade's 11.
seed 16
launch
set level_16_launch 1
play 16
bot on
expect scene LevelLayer16
wait 14.5
expect scene LevelLayer16
expect sound level_16_angry.mp3
wait 2
expect scene CalcScoreLayer
expect key level_16_score 10
expect key level_16_rank 0
