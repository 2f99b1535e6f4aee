# A whole party of four on one phone, every player a bot of another skill,
# from the start through every pass card, turn, tally and standings to the
# podium. The standings follow from the rounds' results.
set first_launch 1
launch
party start 4 3 20261225
party bot 1 1
party bot 2 0.7
party bot 3 0.4
party bot 4 1
expect scene ReadyLayer1
party run pass
expect label "Pass the phone to Player 1"
party run tally
expect scene PartyTallyLayer
party run standings
expect label "Standings"
party run podium
expect scene PartyPodiumLayer
expect key party_progress ""
# The same bot at the same skill meets the same draws: players 1 and 4 tie
# every round.
print party
