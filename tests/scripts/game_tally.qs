# A top-rank stage result on level 1: saved at once, counted up, paid, and
# handed to the win screen eight seconds into the tally.
launch
set coin_count 4
current 0
open CalcScoreLayer 62
expect scene CalcScoreLayer
expect key level_1_score 62
expect key level_1_rank 0
expect label Calculating...
wait 1.6
expect nolabel Calculating...
wait 5.9
expect label 62
expect label HITS
expect sound scoreGrade6.mp3
expect sound getGradeS.mp3
expect sound chainDrop.mp3
expect sound hiScore01.mp3
expect key coin_count 6
wait 2.2
print scene
