# The command line in each language from end to end: `LANGUAGE=xx zol --help` and
# `--history` speak the language, the system's failure texts in it too, and the
# desktop's order of languages is kept, English first meaning English.
#
#   command_line_languages.sh ZOL-BINARY TRANSLATIONS-DIR LANGUAGE...
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/script-messages.sh" "command line languages"

(($# >= 3)) || fail "usage: command_line_languages.sh ZOL-BINARY TRANSLATIONS-DIR LANGUAGE..."
zol=$1 translations=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A journal folder that is a file: --history fails with the system's "Not a directory".
touch "$work/state"
export LC_ALL=C.UTF-8 XDG_STATE_HOME=$work/state

# The translation of a text of a context, as the language's .ts has it.
translation() {
  python3 - "$1" "$2" "$3" <<'PYTHON'
import sys, xml.etree.ElementTree as ElementTree
path, context, source = sys.argv[1:]
for found in ElementTree.parse(path).getroot().iter("context"):
    if found.findtext("name") == context:
        for message in found.iter("message"):
            if message.findtext("source") == source:
                print(message.findtext("translation"))
PYTHON
}

description() { sed -n 2p; }
english_help=$(env -u LANGUAGE "$zol" --help | description)
english_history=$(env -u LANGUAGE "$zol" --history 2>&1 || true)
[[ $english_history == *"Not a directory" ]] || fail "--history in English: $english_history"

for language in "$@"; do
  help=$(LANGUAGE=$language "$zol" --help | description)
  [[ -n $help && $help != "$english_help" ]] || fail "$language: zol --help keeps the English line '$help'"
  history=$(LANGUAGE=$language "$zol" --history 2>&1 || true)
  system=$(translation "$translations/zol_$language.ts" SystemError "Not a directory")
  [[ -n $system && $history == *"$system" && $history != "$english_history" ]] ||
    fail "$language: zol --history says '$history', not ending in the system's '$system'"
done

[[ $(LANGUAGE=en_GB:de "$zol" --help | description) == "$english_help" ]] ||
  fail "LANGUAGE=en_GB:de: English first is not English"
[[ $(env -u LANGUAGE LC_ALL= LANG=de_DE.UTF-8 "$zol" --help | description) != "$english_help" ]] ||
  fail "LANG=de_DE.UTF-8 alone is not German"
say "ok: zol --help and --history speak $*, the system's texts too, English first meaning English"
