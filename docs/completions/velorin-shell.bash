# bash completion for velorin-shell. docs/tests/test_completions.py checks the commands
# and options against velorin-shell's --help texts.

_velorin_shell() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  COMPREPLY=()
  local i sub="" paths=""
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} == -- ]]; then
      paths=yes
    elif [[ -z $sub && ${COMP_WORDS[i]} != -* ]]; then
      sub=${COMP_WORDS[i]}
    fi
  done

  # After "--" every word is a path.
  if [[ -n $paths ]]; then
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    return
  fi
  if [[ -z $sub ]]; then
    if [[ $cur == -* ]]; then
      mapfile -t COMPREPLY < <(compgen -W "-h --help" -- "$cur")
    else
      mapfile -t COMPREPLY < <(compgen -W "register unregister menu invoke popup install-integration" -- "$cur")
    fi
    return
  fi

  local options=""
  case $sub in
    menu) options="--json --" ;;
    invoke | popup) options="--" ;;
    install-integration) options="--user --system --remove" ;;
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "-h --help $options" -- "$cur")
    return
  fi
  case $sub in
    register | unregister)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      ;;
  esac
}

complete -F _velorin_shell velorin-shell
