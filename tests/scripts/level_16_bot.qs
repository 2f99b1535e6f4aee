# The bot presses the button under the lowest arrow 0.22 s after it comes
# down and wakes the volcano in 9 seconds on the clock, inside the top
# grade's 11.
seed 16
launch
set level_16_launch 1
play 16
bot on
expect scene LevelLayer16
wait 13
expect scene LevelLayer16
expect sound level_16_angry.mp3
wait 2
expect scene CalcScoreLayer
expect key level_16_score 9
expect key level_16_rank 0
