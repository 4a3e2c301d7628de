#!/usr/bin/env bash
# The developer login walked by hand, as the README's "Signing in by hand" prints it: the
# development server and the real client program, the client started with the options of the
# README's command and fed its walk at once on standard input. Checked from both sides' output.
# Usage: walk_test.sh DEV_SERVER CLIENT RES_DIR
set -uo pipefail
server=$1 client=$2 res=$3
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
d=$(mktemp -d)
spid= cpid= c2pid= c3pid=
cleanup() {
  [ -n "$cpid" ] && kill "$cpid" 2>/dev/null
  [ -n "$c2pid" ] && kill "$c2pid" 2>/dev/null
  [ -n "$c3pid" ] && kill "$c3pid" 2>/dev/null
  [ -n "$spid" ] && kill "$spid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$d"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for f in server client client2 client3; do
    [ -f "$d/$f.log" ] || continue
    echo "--- $f"; tail -n 80 "$d/$f.log"
  done
  exit 1
}
# Waits until the file has a line matching the pattern, at most 60 s.
await() {
  for _ in $(seq 600); do
    grep -qE -- "$2" "$1" && return 0
    sleep 0.1
  done
  fail "no line matching '$2' in $(basename "$1")"
}
# Waits until the file has N lines matching the pattern, at most 60 s.
await_count() {
  for _ in $(seq 600); do
    [ "$(grep -cE -- "$2" "$1")" -ge "$3" ] && return 0
    sleep 0.1
  done
  fail "fewer than $3 lines matching '$2' in $(basename "$1")"
}

# The README's section, and in it the block of the command and the block of the walk.
awk '/^### Signing in by hand$/ {on = 1; next} on && /^##/ {exit} on' "$top/README.md" >"$d/section.md"
block() { # block PATTERN: the fenced block of the section whose first line matches
  awk -v pat="$1" '
    /^```/ { if (inside) { if (keep) exit; inside = 0 } else { inside = 1; n = 0 } ; next }
    inside { n++; if (n == 1) keep = ($0 ~ pat); if (keep) print }
  ' "$d/section.md"
}
block '^scripts/run ' >"$d/command.txt"
block '^wait-open ' >"$d/walk.txt"
[ "$(wc -l <"$d/command.txt")" -eq 1 ] || fail "the README's section has no block of one scripts/run line"
[ -s "$d/walk.txt" ] || fail "the README's section has no walk block"
read -r -a readme_options <<<"$(sed 's#^scripts/run ##' "$d/command.txt")"
printf '%s\n' "${readme_options[@]}" | grep -qx -- '--local' || fail "the README's command has no --local"
grep -v '^#' "$top/scripts/dev-login.txt" | diff - "$d/walk.txt" >"$d/walk.diff" ||
  fail "scripts/dev-login.txt is not the README's walk: $(cat "$d/walk.diff")"

# A script that is not there is a start-up error, as a wrong option is; a wrong option, and a
# resource folder that is not there, name themselves and why, then the usage. So do the
# development server's wrong options.
"$client" --data "$d/none" --input "$d/no-such-script.txt" >"$d/missing.log" 2>&1
rc=$?
[ "$rc" -eq 2 ] || fail "a missing script exited $rc"
grep -q "no input script" "$d/missing.log" || fail "a missing script is not named"
wrong_option() { # wrong_option PROGRAM "OPTIONS|FIRST LINE"
  read -r -a args <<<"${2%%|*}"
  "$1" "${args[@]}" </dev/null >/dev/null 2>"$d/wrong.log"
  rc=$?
  [ "$rc" -eq 2 ] || fail "$(basename "$1") ${2%%|*} exited $rc"
  [ "$(sed -n 1p "$d/wrong.log")" = "${2#*|}" ] || fail "$(basename "$1") ${2%%|*} said: $(cat "$d/wrong.log")"
  sed -n 2p "$d/wrong.log" | grep -q '^usage: ' || fail "$(basename "$1") ${2%%|*} printed no usage after its reason"
}
for wrong in "--frobnicate|unknown option --frobnicate" "--platform Windows|--platform: one of windows, android, ios, linux" \
  "--frames ten|--frames: not a number: ten" "--res /nonexistent/res|no resource folder /nonexistent/res"; do
  wrong_option "$client" "$wrong"
done
for wrong in "--frobnicate|unknown option --frobnicate" "--game-port|--game-port: a value is missing" \
  "--web-port 70000|--web-port: out of range 0-65535: 70000" "--game-port 1.9|--game-port: not a whole number: 1.9" \
  "--game-port 0x4A80|--game-port: not a number: 0x4A80" "--web-port nan|--web-port: not a number: nan"; do
  wrong_option "$server" "$wrong"
done
# A channel file given that is not one, or cannot be read, is named with what is wrong with it,
# before the game starts: no script error, no word of the shipped channel.json.
printf 'not json' >"$d/bad.json"
for given in "$d/bad.json|channel file $d/bad.json: not JSON (parse error at line 1, column 2" \
  "$d|channel file $d: cannot be read: Is a directory" "$d/none.json|no channel file $d/none.json"; do
  "$client" --data "$d/none" --res "$res" --channel "${given%%|*}" </dev/null >"$d/channel.log" 2>&1
  rc=$?
  [ "$rc" -eq 2 ] || fail "--channel ${given%%|*} exited $rc"
  sed -n 1p "$d/channel.log" | grep -qF -- "${given#*|}" || fail "--channel ${given%%|*} said: $(cat "$d/channel.log")"
  sed -n 2p "$d/channel.log" | grep -q '^usage: ' || fail "--channel ${given%%|*} printed no usage after its reason"
  if grep -nE 'SCRIPT ERROR|traceback|channel\.json' "$d/channel.log"; then fail "--channel ${given%%|*} ran the game"; fi
done
# A phone platform keeps the SDK login, and says so.
"$client" --data "$d/phone" --res "$res" --platform android --dev-login --frames 5 </dev/null >"$d/phone.log" 2>&1 ||
  fail "the client on android exited $?: $(tail -n 20 "$d/phone.log")"
grep -q -- '--dev-login: a phone platform keeps the SDK login' "$d/phone.log" ||
  fail "--dev-login on android did not say that the SDK login stays"

# --local reaches the development server's own web port: one walk at a time on this machine.
exec 9>"${TMPDIR:-/tmp}/rpg-client-dev-walk.lock"
flock -w 200 9 || fail "another walk held port 19180 for 200 s"
mkfifo "$d/server.in" "$d/client.in" "$d/client2.in" "$d/client3.in"
"$server" --game-port 0 --web-port 19180 --res "$res" --seconds 300 <"$d/server.in" >"$d/server.log" 2>&1 &
spid=$!
exec 3>"$d/server.in"
for _ in $(seq 600); do
  grep -q '^game 127' "$d/server.log" && break
  kill -0 "$spid" 2>/dev/null || fail "the development server did not start (is port 19180 taken by another one?)"
  sleep 0.1
done
grep -q '^web http://127.0.0.1:19180$' "$d/server.log" || fail "the development server is not on port 19180"
# A second server on its ports is refused with the address and the option of the port.
game_port=$(sed -n 's/^game 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$d/server.log")
for busy in "--game-port 0 --web-port 19180|cannot listen on 127.0.0.1:19180 (--web-port): bind: Address already in use" \
  "--game-port $game_port --web-port 0|cannot listen on 127.0.0.1:$game_port (--game-port): bind: Address already in use"; do
  read -r -a args <<<"${busy%%|*}"
  "$server" "${args[@]}" --res "$res" --seconds 1 </dev/null >/dev/null 2>"$d/busy.log"
  rc=$?
  [ "$rc" -eq 1 ] || fail "a server on ports in use (${busy%%|*}) exited $rc"
  [ "$(cat "$d/busy.log")" = "${busy#*|}" ] || fail "a server on ports in use (${busy%%|*}) said: $(cat "$d/busy.log")"
done

# Starts a client as the README does, with a data folder of its own; NAME.in is its input.
start_client() { # start_client NAME DATA
  "$client" --data "$2" --res "$res" "${readme_options[@]}" <"$d/$1.in" >"$d/$1.log" 2>&1 &
}
# The client's shots so far: the lines of the N-th, "view" lines and widgets, up to its end.
shot_n() { # shot_n LOG N
  awk -v n="$2" '/^end of shot$/ { if (++k == n) exit; next } k == n - 1' "$1"
}

start_client client "$d/data"
cpid=$!
exec 4>"$d/client.in"
cat "$d/walk.txt" >&4
await "$d/client.log" '^end of shot$'
shot_n "$d/client.log" 1 | grep -q '^view LoginLoadingView$' || fail "the walk did not reach LoginLoadingView"
# In drawing order, the topmost last: the debug button, drawn over every window, after the
# loading screen.
views=$(shot_n "$d/client.log" 1 | sed -n 's/^view //p' | tr '\n' ' ')
case "$views" in
*"LoginLoadingView "*"DebugBtnView ") ;;
*) fail "the shot does not list the views bottom first: $views" ;;
esac
grep -q 'CS_ACCOUNT_LOGIN .*account: "dev-account-1"' "$d/server.log" || fail "no login of dev-account-1"
grep -q 'CS_ACCOUNT_SELECT_PLAYER .*player_id: 5000002' "$d/server.log" || fail "the second role was not the one chosen"
if grep -n '^error:' "$d/client.log"; then fail "the README's walk met errors"; fi

# What cannot be done says what was missing, a number that does not read names itself, and
# the script goes on. A view not open comes with those that are, so a misspelt name shows.
echo "tap LoginLoadingview btnStart" >&4
echo "tap LoginLoadingView noSuchWidget" >&4
echo "wait abc" >&4
echo "wait-open LoginLoadingView soon" >&4
await "$d/client.log" '^error: tap: the view LoginLoadingview is not open \(widget btnStart\); open: .*LoginLoadingView'
await "$d/client.log" '^error: tap: the widget noSuchWidget of the view LoginLoadingView does not exist'
await "$d/client.log" '^error: wait: not a number: abc$'
await "$d/client.log" '^error: wait-open: not a number: soon$'

# A drop at the loading screen: the client reconnects silently, names the selected role, the
# server restores the session, and the loading screen comes back.
echo drop >&3
await "$d/server.log" 'CS_ACCOUNT_RELOGIN .*player_id: 5000002'
await "$d/server.log" '^game connection 2 accepted'
echo "wait 60" >&4
echo "shot" >&4
await_count "$d/client.log" '^end of shot$' 2
shot_n "$d/client.log" 2 >"$d/after-drop.txt"
grep -q '^view LoginLoadingView$' "$d/after-drop.txt" ||
  fail "after the drop the screen holds no loading screen: $(grep '^view' "$d/after-drop.txt" | tr '\n' ' ')"

# A waiting wait-open holds the lines after it: the shot typed behind it prints after its end.
echo "wait-open NoSuchView 1" >&4
echo "shot" >&4
await_count "$d/client.log" '^end of shot$' 3
gave_up=$(grep -n '^error: wait-open: the view NoSuchView did not open' "$d/client.log" | cut -d: -f1)
shot3=$(awk '/^end of shot$/ { k++; next } k == 2 && /^view / { print NR; exit }' "$d/client.log")
[ -n "$gave_up" ] || fail "the wait-open did not give up on NoSuchView"
[ "$gave_up" -lt "$shot3" ] || fail "the shot behind the wait-open printed before the wait ended"
echo "quit" >&4
exec 4>&-
wait "$cpid"
rc=$?
cpid=
[ "$rc" -eq 0 ] || fail "the client exited $rc"

# A second walk on the same data folder logs in with the account it types, while another
# client on an account of its own walks beside it.
start_client client2 "$d/data"
c2pid=$!
exec 5>"$d/client2.in"
cat "$d/walk.txt" >&5
sed 's/^type dev-account-1$/type dev-account-2/' "$d/walk.txt" >"$d/walk3.txt"
start_client client3 "$d/data3"
c3pid=$!
exec 6>"$d/client3.in"
cat "$d/walk3.txt" >&6
await "$d/client2.log" '^end of shot$'
await "$d/client3.log" '^end of shot$'
shot_n "$d/client2.log" 1 | grep -q '^view LoginLoadingView$' || fail "the second walk did not reach LoginLoadingView"
shot_n "$d/client3.log" 1 | grep -q '^view LoginLoadingView$' || fail "the client beside it did not reach LoginLoadingView"
[ "$(grep -c 'CS_ACCOUNT_LOGIN .*account: "dev-account-1"' "$d/server.log")" -eq 2 ] ||
  fail "the second walk did not log in as dev-account-1: $(grep -o 'account: "[^"]*"' "$d/server.log" | tr '\n' ' ')"
grep -q 'CS_ACCOUNT_SELECT_PLAYER .*player_id: 5001002' "$d/server.log" || fail "the other account did not enter its own role"
grep -q 'accepted, beside 1 other' "$d/server.log" || fail "the two clients were not served side by side"
for c in client2 client3; do
  if grep -n '^error:' "$d/$c.log"; then fail "the walk of $c met errors"; fi
done

# The number of the other account's connection, from its login line, drops that client alone;
# the server's line that accepted it named the number with its commands.
n=$(sed -n 's/^game #\([0-9]*\) .*CS_ACCOUNT_LOGIN .*account: "dev-account-2".*/\1/p' "$d/server.log" | tail -n 1)
[ -n "$n" ] || fail "no login line names the connection of dev-account-2"
grep -q "^game connection $n accepted.*: drop $n, kick $n or close $n acts on it alone$" "$d/server.log" ||
  fail "the line that accepted connection $n does not give its number to the commands"
echo "drop $n" >&3
await "$d/server.log" "^command drop: the link of connection $n is reset$"
await "$d/server.log" 'CS_ACCOUNT_RELOGIN .*player_id: 5001002'
echo "wait 60" >&6
echo "shot" >&6
await_count "$d/client3.log" '^end of shot$' 2
shot_n "$d/client3.log" 2 | grep -q '^view LoginLoadingView$' || fail "the dropped client did not come back to its loading screen"
[ "$(grep -c 'command drop: the link of' "$d/server.log")" -eq 2 ] || fail "drop $n reset another link as well"
[ "$(grep -c 'CS_ACCOUNT_RELOGIN .*player_id: 5000002' "$d/server.log")" -eq 1 ] ||
  fail "the client beside it logged in again as well"
echo "quit" >&5
echo "quit" >&6
exec 5>&- 6>&-
wait "$c2pid" || fail "the second client exited $?"
c2pid=
wait "$c3pid" || fail "the client beside it exited $?"
c3pid=

for c in client client2 client3; do
  if grep -n '\[error\]' "$d/$c.log"; then fail "error lines in the log of $c"; fi
done
if grep -n 'refused' "$d/server.log"; then fail "a request's sign was refused"; fi
grep -q 'accepted' "$d/server.log" || fail "no signed request reached the server"
echo "the developer login walk passed"
