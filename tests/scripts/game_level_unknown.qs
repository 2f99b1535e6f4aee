# A name outside the catalogue is a script error.
launch
level 99
