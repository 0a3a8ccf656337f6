# bash completion for velorin, the desktop program. docs/tests/test_completions.py checks
# the options against velorin --help.

_velorin() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD-1]}
  COMPREPLY=()
  case $prev in
    -s | /s)
      # The desktop program keeps its stored commands in the store velorin-cli lists;
      # a velorin run from a build asks the velorin-cli beside it.
      local cli=velorin-cli name typed
      [[ $1 == */* ]] && cli=${1%/*}/velorin-cli
      [[ $cli == "~/"* ]] && cli=$HOME/${cli#"~/"}
      typed=${cur#[\'\"]}
      typed=${typed//\\/}
      while IFS= read -r name; do
        [[ -n $name && $name == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
      done < <("$cli" commands list 2>/dev/null)
      return
      ;;
    -e | /e) return ;;
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "-s -e --help --version --quit-after-paint" -- "$cur")
    return
  fi
  compopt -o filenames 2>/dev/null
  mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}

complete -F _velorin velorin
