#!/bin/sh
# Usage: man_options.sh MAN_DIR PROGRAM...
# Every long option that PROGRAM --help names is described in MAN_DIR/<name>.6, where roff
# writes it as \-\-option; and the page has the sections a reader looks for.
set -u
man_dir=$1
shift
failures=0
for program in "$@"; do
  name=$(basename "$program")
  page=$man_dir/$name.6
  options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || { echo "man_options: $name --help names no option"; failures=1; }
  for option in $options; do
    roff=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    grep -q -- "$roff" "$page" || { echo "man_options: $page lacks $option"; failures=1; }
  done
  for section in SYNOPSIS OPTIONS "EXIT STATUS" FILES; do
    grep -q "^\.SH \"\{0,1\}$section" "$page" || {
      echo "man_options: $page has no $section section"
      failures=1
    }
  done
done
exit $failures
