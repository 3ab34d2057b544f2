#!/usr/bin/env bash
# Formats the C++ sources (src tools tests bench apps, without generated/)
# in place with the house style in .clang-format. With --check it changes
# nothing, lists the files that are not formatted and exits 1 if there are
# any. CLANG_FORMAT names another clang-format (default: clang-format).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
clang_format=${CLANG_FORMAT:-clang-format}
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
mapfile -t files < <(find src tools tests bench apps -type f \( -name '*.cpp' -o -name '*.h' \) \
                       -not -path '*/generated/*' | sort)
if [ "$check" = 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 "$clang_format" -i
  exit 0
fi
# One run over all files; its messages name each file that would change.
status=0
report=$(printf '%s\0' "${files[@]}" | xargs -0 "$clang_format" --dry-run -Werror 2>&1) || status=$?
if [ "$status" != 0 ]; then
  unformatted=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
  if [ -z "$unformatted" ]; then
    printf '%s\n' "$report" >&2   # clang-format itself failed
  else
    echo "not formatted (bash scripts/format.sh formats them):" >&2
    printf '  %s\n' $unformatted >&2
  fi
  exit 1
fi
