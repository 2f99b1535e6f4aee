# The demo button counts taps and clicks each time.
size 750 1334
seed 1
expect scene DemoLayer
expect label "Tap the square"
expect nosound click.mp3

tap 320 568
wait 0.25
expect sound click.mp3
expect label "Tapped once"
expect nolabel "Tap the square"

clear sounds
tap 20 20
wait 0.5
expect nosound click.mp3
tap 400 650
expect label "Tapped 2 times"
print scene
