# bot needs a running mini-game.
launch
bot on
