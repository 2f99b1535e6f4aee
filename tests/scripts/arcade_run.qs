# A whole arcade run on level 1: one pass, four failures, the continue
# prompt declined, the game-over screen, and home, which ends the run.
seed 3
set first_launch 1
set level_1_launch 1
set coin_count 9
launch
arcade 1

# A pass: the bot plays, the tally counts it and the arcade screen follows.
play 1
bot on
wait 28
expect key arcade_reached 1
expect key arcade_best 1
expect key arcade_1_rank 0
expect key arcade_failed ""
expect key coin_count 11
expect scene ArcadeMenuLayer

# Four failures: no taps at all, so nothing is hit.
play 1
wait 22
expect scene FailLayer
expect key arcade_failed 1
expect key arcade_1_rank 6
play 1
wait 22
expect key arcade_failed 2
play 1
wait 22
expect key arcade_failed 3
play 1
wait 22
expect scene FailLayer
expect key arcade_failed 4
expect key arcade_reached 1

# Retry now asks to continue for 10 coins (the pass paid 2, so there are 11);
# the player declines.
tap 320 678
wait 0.5
expect scene FailLayer
tap 190 338
wait 0.5
expect scene GameOverLayer
expect label "AVERAGE : F"
expect label "REACHED STAGE"

# Home ends the run and keeps the best stage; the only level played last
# failed, so the average grade is F.
tap 320 100
wait 0.5
expect key arcade_failed 0
expect key arcade_reached 0
expect key arcade_1_rank ""
expect key arcade_1_score ""
expect key arcade_best 1
expect key coin_count 11
print scene
