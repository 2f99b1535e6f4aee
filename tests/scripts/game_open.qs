# Any registered screen opens by its class name, with its argument.
launch
open LoadingScene 2
expect scene LoadingScene
wait 0.3
expect scene ArcadeMenuLayer
open WinLayer 1
expect scene WinLayer
open IntroLayer
print scene
