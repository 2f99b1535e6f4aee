# Every text the game shows from its data files and string table fits where
# it is drawn: the title and instruction cards, the loss explanations and the
# result lines of every level, then the prompts, the alert, the store and the
# other screens. The test runs it once per language and screen shape (it adds
# the lang and aspect lines).
launch
# level 1
level 1
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 0
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 3
level 3
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 1
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 20
level 20
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 2
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 13
level 13
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 3
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 2
level 2
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 4
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 6
level 6
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 5
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 24
level 24
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 6
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 16
level 16
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 7
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 7
level 7
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 8
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 19
level 19
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 9
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 8
level 8
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 10
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 4
level 4
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 11
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 21
level 21
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 12
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 18
level 18
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 13
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 5
level 5
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 14
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 17
level 17
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 15
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 12
level 12
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 16
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 10
level 10
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 17
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 25
level 25
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 18
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 11
level 11
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 19
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 14
level 14
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 20
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 23
level 23
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 21
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 22
level 22
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 22
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# level 26
level 26
wait 1.4
expect textsfit
wait 0.3
expect scene ReadyLayer2
expect textsfit
current 23
open InstantOutLayer 0
wait 1.5
expect textsfit
open InstantOutLayer 1
wait 1.5
expect textsfit
open FailLayer 0
wait 1
expect textsfit
# screens and prompts
open CalcScoreLayer 0
wait 1
expect textsfit
open WelcomeLayer
wait 1
expect textsfit
open UseKeyHintLayer
wait 1
expect textsfit
set key_count 0
open BuyKeyHintLayer
wait 1
expect textsfit
arcade 1
open ArcadeContinueLayer
wait 1
expect textsfit
arcade 0
open IAPLayer
open ExchangeConfirmLayer
wait 1
expect textsfit
open IAPLayer
wait 0.5
expect textsfit
open IAPLayer 2000
wait 0.5
expect textsfit
open ShopLayer
wait 0.5
expect textsfit
open IntroLayer
wait 1
expect textsfit
open ModeLayer
wait 0.5
expect textsfit
open MenuLayer
wait 0.5
expect textsfit
open WinLayer 0
wait 1
expect textsfit
set arcade_passed 7
arcade 1
open GameOverLayer
wait 1
expect textsfit
arcade 0
print scene
