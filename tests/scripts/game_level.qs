# A level opens by its catalogue name: its position becomes current, the
# title card drops its lines and hands over to the instruction card.
launch
level 2
expect current 4
expect scene ReadyLayer1
expect sound dropStart.mp3
wait 0.5
expect sound dropTitle01.mp3
expect label "Stage 5"
wait 1.1
expect scene ReadyLayer2
print scene
