# The bot swings as the mallet passes the middle of a heel, at its first
# chance each time, and clears the stack in 5 seconds: the top grade.
seed 7
launch
set level_7_launch 1
play 7
bot on
expect scene LevelLayer7
wait 6
expect scene LevelLayer7
expect sound level_7_foot_down.mp3
wait 3
expect scene CalcScoreLayer
expect key level_7_score 5
expect key level_7_rank 0
