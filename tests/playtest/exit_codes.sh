#!/usr/bin/env bash
# Every other script trusts that a playtest which does not hold says so. Takes the playtest program.
playtest=$1
status=0

check() {
  local code=$1 message=$2 script=$3 output
  output=$(printf '%b' "$script" | "$playtest" run - "${@:4}" 2>&1)
  if (($? != code)) || [[ $output != *"$message"* ]]; then
    printf 'Wanted exit code %s and "%s" from\n%b\nbut got\n%s\n' "$code" "$message" "$script" "$output"
    status=1
  fi
}

check 0 'SETTING_LANG string VI' 'start # a comment\n\nkeys' --lang VI
check 1 '-:2: expect no scene Loading' 'start\nexpect no scene Loading'
check 1 'it is 5' 'set a int 5\nexpect key a 6'
check 1 'in vain' 'until popup Nothing'
check 1 'On screen in scene' 'start\ntap nothing'
# A notice has no close button, so the way to a battle stays shut, and the popup is named.
returning='set FIRST_TIME_OPEN int 1\nset TUTORIAL_GAMEPLAY int 1\nset TUTORIAL_RETREAT int 1\n'
returning+='set FIRST_TIME_VISITING_HOME int 1\nset BOUGHT_PACK_1 int 1\nset BOUGHT_PACK_2 int 1\n'
check 1 'PopupNotification stands in the way of the battle' \
  "${returning}start\nuntil scene HomeLanscape\ntap HomeManager/pvp\nbattle story 1"
check 2 '-:1: dance' 'dance'
check 2 'condition' 'expect no wonder'
check 2 'before start' 'start\nset a int 1'
check 2 'quote' 'type "open'
check 2 '--size' '' --size 12
exit $status
