#!/bin/sh
# scripts/run refuses bad arguments before it starts a server, and --help starts nothing:
#   run_script_test.sh SCRIPTS_RUN BUILD_DIR
run=$1
export BRIMBLE_BIN_DIR=$2
export XDG_DATA_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
failed=0

# expect CODE TEXT -- ARGS...: the script exits with CODE, prints TEXT, and starts no stand-in.
expect() {
  code=$1 text=$2
  shift 3
  out=$("$run" "$@" 2>&1)
  got=$?
  if [ "$got" -ne "$code" ]; then
    echo "run $*: exit code $got, not $code"; failed=1
  fi
  case "$out" in *"$text"*) ;; *) echo "run $*: never said: $text"; echo "$out"; failed=1 ;; esac
  case "$out" in *"stand-in"*"listening"* | *"started the local stand-in"*)
    echo "run $*: started the stand-in"; failed=1 ;; esac
  if [ -e "$XDG_DATA_HOME/brimble-standin/standin.log" ]; then
    echo "run $*: the stand-in wrote a log"; failed=1
  fi
}

expect 0 "usage: brimble" -- --help
expect 2 "--frames needs a value" -- --frames
expect 2 "--frames needs a value" -- --headless --frames --press x
expect 2 "the scenes are match, widgets" -- --scene nope
expect 2 "unknown option \"--bogus\"" -- --bogus
expect 2 "--server needs an http:// or https:// address" -- --server localhost:5000
exit $failed
