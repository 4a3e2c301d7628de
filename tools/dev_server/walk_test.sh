#!/usr/bin/env bash
# The developer login walked by hand, as a script: the development server and the real client
# program, the client driven through its standard input. Checked from both sides' output.
# Usage: walk_test.sh DEV_SERVER CLIENT RES_DIR
set -uo pipefail
server=$1 client=$2 res=$3
d=$(mktemp -d)
spid= cpid=
cleanup() {
  [ -n "$cpid" ] && kill "$cpid" 2>/dev/null
  [ -n "$spid" ] && kill "$spid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$d"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- server"; cat "$d/server.log"
  echo "--- client"; tail -n 80 "$d/client.log"
  exit 1
}
# Waits until the file has a line matching the pattern, at most 120 s.
await() {
  for _ in $(seq 1200); do
    grep -qE -- "$2" "$1" && return 0
    sleep 0.1
  done
  fail "no line matching '$2' in $(basename "$1")"
}

# A script that is not there is a start-up error, as a wrong option is.
"$client" --data "$d/none" --input "$d/no-such-script.txt" >"$d/missing.log" 2>&1
rc=$?
[ "$rc" -eq 2 ] || fail "a missing script exited $rc"
grep -q "no input script" "$d/missing.log" || fail "a missing script is not named"

mkfifo "$d/server.in" "$d/client.in"
"$server" --game-port 0 --web-port 0 --res "$res" --seconds 300 <"$d/server.in" >"$d/server.log" 2>&1 &
spid=$!
exec 3>"$d/server.in"
await "$d/server.log" '^game 127'
web=$(sed -n 's/^web //p' "$d/server.log")
key=$(sed -n 's/.*"devWebKey": *"\([^"]*\)".*/\1/p' "$res/dev.json")
sed -e "s#\"https://[a-z]*\.invalid\(/Index\)\{0,1\}\"#\"$web\1\"#g" -e "s#\"webKey\": *\"[^\"]*\"#\"webKey\": \"$key\"#" \
  "$res/channel.json" >"$d/channel.json"

"$client" --platform windows --data "$d/data" --res "$res" --channel "$d/channel.json" --dev-login --input - \
  <"$d/client.in" >"$d/client.log" 2>&1 &
cpid=$!
exec 4>"$d/client.in"
say() { echo "$*" >&4; }

say "wait-open LoginIntranetView 60"
say "tap LoginIntranetView editBoxAccount"
say "type dev-account-1"
say "key enter"
say "tap LoginIntranetView btnLogin"
say "wait-open LoginDetailView 60"
await "$d/server.log" 'pfRecommendSrvSingle.* accepted'
say "wait 30"
say "tap LoginDetailView btnStart"
await "$d/server.log" 'CS_ACCOUNT_LOGIN '
say "wait-open LoginSelectRoleView 60"
say "tap LoginSelectRoleView btnStart"
await "$d/server.log" 'CS_ACCOUNT_SELECT_PLAYER .*player_id: 5000001'
say "wait-open LoginLoadingView 60"
say "shot"
await "$d/client.log" '^view LoginLoadingView'
# What cannot be done says what was missing, and the script goes on.
say "tap NoSuchView btnStart"
say "tap LoginLoadingView noSuchWidget"
await "$d/client.log" '^error: tap: the view NoSuchView is not open \(widget btnStart\)'
await "$d/client.log" '^error: tap: the widget noSuchWidget of the view LoginLoadingView does not exist'

# A drop on the server: the client reconnects silently and names the selected role.
echo drop >&3
await "$d/server.log" 'CS_ACCOUNT_RELOGIN .*player_id: 5000001'
await "$d/server.log" '^game connection 2 accepted'
say "wait 30"
say "quit"
exec 4>&-
wait "$cpid"
rc=$?
cpid=
[ "$rc" -eq 0 ] || fail "the client exited $rc"
# The role stage counts its uses at error level by design; nothing else may log an error.
if grep -n '\[error\]' "$d/client.log" | grep -v 'ShowPlayerComponent--->>'; then
  fail "error lines in the client's log"
fi
if grep -n 'refused' "$d/server.log"; then fail "a request's sign was refused"; fi
grep -q 'accepted' "$d/server.log" || fail "no signed request reached the server"
echo "the developer login walk passed"
