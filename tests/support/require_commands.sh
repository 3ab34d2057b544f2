# Sourced by the shell tests. A test calls require_commands first with every
# outside command it runs; when one is not installed it stops there with one
# line that names the command and the Debian package that brings it, instead
# of failing later somewhere inside another tool (CPack, an X client).
require_commands() {   # COMMAND:PACKAGE ...
  local need command package missing=()
  for need in "$@"; do
    command=${need%%:*}
    package=${need#*:}
    command -v "$command" >/dev/null 2>&1 || missing+=("$command (package $package)")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local IFS=,
  echo "missing command:${missing[*]/#/ }; scripts/install-deps.sh installs it" >&2
  exit 1
}
