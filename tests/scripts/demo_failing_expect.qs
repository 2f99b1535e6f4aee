tap 320 568
wait 0.1
expect label "Tapped 5 times"
expect scene DemoLayer
