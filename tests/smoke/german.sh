# The command line in German from end to end, once its translation is complete:
# `LANGUAGE=de zol --help` speaks German, Qt's words and the program's own alike.
#
#   german.sh ZOL-BINARY ZOL_DE.TS
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/script-messages.sh" "german"

(($# == 2)) || fail "usage: german.sh ZOL-BINARY ZOL_DE.TS"
zol=$1 ts=$2
if grep -q 'type="unfinished"' "$ts"; then
  say "skipped: $ts is not complete yet"
  exit 77
fi

export LC_ALL=C.UTF-8
english=$(env -u LANGUAGE "$zol" --help)
german=$(LANGUAGE=de "$zol" --help)
grep -q "Optionen" <<<"$german" || fail "zol --help gives no Optionen: $german"
description=$(sed -n 2p <<<"$english")
! grep -qxF -- "$description" <<<"$german" || fail "zol --help keeps the English line '$description': $german"
say "ok: LANGUAGE=de zol --help speaks German"
