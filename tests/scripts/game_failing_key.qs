# A saved value that differs stops the run at that line.
set coin_count 10
expect key coin_count "12"
expect key coin_count 10
