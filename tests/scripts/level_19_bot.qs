# The bot plays level 19 from the instruction card's play button to the
# tally: it reads where the monster will come down and slides the figure
# there, a reaction time late and no faster than a hand. With this seed the
# monster, ever faster, gets past it after 24 seconds on the counter (grade B,
# rank 2).
seed 1
launch
set level_19_launch 1
play 19
bot on
expect scene LevelLayer19
wait 27.7
expect nosound level_19_cry.mp3
wait 0.3
expect sound level_19_cry.mp3
expect sound level_19_fall.mp3
expect scene LevelLayer19
wait 1
expect scene CalcScoreLayer
expect key level_19_score 24
expect key level_19_rank 2
