tap 320 568
# a typo below stops the run before the tap happens
wiat 1
