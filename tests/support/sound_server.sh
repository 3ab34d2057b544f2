# Sourced by the tests and benchmarks that play through a real sound server:
# a private PulseAudio daemon with one null sink (it plays to nowhere, and
# its monitor source hands back what was played), run as the user who runs
# the script, without a session bus or systemd. Everything it keeps (its
# socket, state, cookie) stays in DIR. sound_server_start exports what a
# client needs (PULSE_SERVER, a client configuration that never spawns a
# daemon of its own, SDL_AUDIODRIVER) and sets sound_server_pid.
source "$(dirname "${BASH_SOURCE[0]}")/require_commands.sh"
require_commands pulseaudio:pulseaudio pactl:pulseaudio-utils parec:pulseaudio-utils
sound_server_pid=""

sound_server_start() {   # DIR
  local dir=$1/pulse deadline
  mkdir -p "$dir/state"
  chmod 700 "$dir"
  printf 'autospawn = no\n' >"$dir/client.conf"
  export PULSE_CLIENTCONFIG=$dir/client.conf
  export PULSE_SERVER=unix:$dir/native
  # -n: no default script; -F /dev/null: nothing else either. The daemon
  # warns when it runs as root (in a container); it works all the same.
  HOME=$dir XDG_RUNTIME_DIR=$dir XDG_CONFIG_HOME=$dir PULSE_RUNTIME_PATH=$dir PULSE_STATE_PATH=$dir/state \
    pulseaudio --daemonize=no --exit-idle-time=-1 --system=false --use-pid-file=no -n -F /dev/null \
      -L "module-null-sink sink_name=null rate=44100" \
      -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
      --log-target=file:"$dir/server.log" >/dev/null 2>&1 &
  sound_server_pid=$!
  deadline=$((SECONDS + 15))
  while [ $SECONDS -lt $deadline ] && kill -0 "$sound_server_pid" 2>/dev/null; do
    if pactl info >/dev/null 2>&1; then
      export SDL_AUDIODRIVER=pulseaudio
      return 0
    fi
    sleep 0.05
  done
  echo "the sound server did not answer:" >&2
  cat "$dir/server.log" >&2 2>/dev/null || true
  sound_server_stop
  return 1
}

sound_server_stop() {
  [ -n "$sound_server_pid" ] || return 0
  kill "$sound_server_pid" 2>/dev/null || true
  wait "$sound_server_pid" 2>/dev/null || true
  sound_server_pid=""
}

# The streams playing on the server now, one index a line.
sound_server_streams() {
  pactl list short sink-inputs 2>/dev/null | cut -f1
}

# CPU ticks (utime+stime, 1/100 s) a process has used so far.
cpu_ticks() {   # PID
  awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0
}
