# A careless player on level 13: it shoots down the first wave with single
# taps, then fires once more at the empty gallery, which is an instant loss.
seed 1
launch
set level_13_launch 1
play 13
expect scene LevelLayer13
# Play starts 1.91 s in and the first wave stands at 2.0 s; this seed's
# first wave has two cups.
wait 2.2
tap 160 60
tap 480 60
expect sound level_13_gun.mp3
expect nosound whistle.mp3
tap 160 60
wait 0.9
expect scene LevelLayer13
expect sound whistle.mp3
wait 2
expect scene InstantOutLayer
expect key level_13_score ""
