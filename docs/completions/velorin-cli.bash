# bash completion for velorin-cli. docs/tests/test_completions.py checks these option
# lists against velorin-cli's --help texts.

# The program the user is completing for, so that a build's velorin-cli answers with the
# store it would use.
_velorin_cli_program() {
  local program=$1
  [[ $program == "~/"* ]] && program=$HOME/${program#"~/"}
  printf '%s' "$program"
}

# Stored command names, one per line from "velorin-cli commands list"; names may hold
# blanks, so each is offered quoted for the command line.
_velorin_cli_stored_names() {
  local program=$1 cur=$2 name typed
  typed=$cur
  # What was typed so far, without the quoting the user began.
  typed=${typed#[\'\"]}
  typed=${typed//\\/}
  while IFS= read -r name; do
    [[ -n $name && $name == "$typed"* ]] || continue
    COMPREPLY+=("$(printf '%q' "$name")")
  done < <("$program" commands list 2>/dev/null)
}

_velorin_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD-1]}
  local program
  program=$(_velorin_cli_program "$1")
  COMPREPLY=()

  local subcommands="describe preview rename undo history edit auto-select commands"
  local select_options="-r --recursive --include --exclude --folders"
  local command_options="-e --command --change-text --change-number --pad --strip --auto-text --position
    -s --stored --regex --ignore-case --global"
  local sort_keys="old new folder size modified readonly taken"

  # The subcommand is the first word after the program that is not an option.
  local i sub="" sub2=""
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ -z $sub ]]; then
      [[ ${COMP_WORDS[i]} == -* ]] || sub=${COMP_WORDS[i]}
    elif [[ $sub == commands && -z $sub2 && ${COMP_WORDS[i]} != -* ]]; then
      sub2=${COMP_WORDS[i]}
    fi
  done

  if [[ -z $sub ]]; then
    if [[ $cur == -* ]]; then
      mapfile -t COMPREPLY < <(compgen -W "-h --help --version" -- "$cur")
    else
      mapfile -t COMPREPLY < <(compgen -W "$subcommands" -- "$cur")
    fi
    return
  fi

  # Values of the options that take one; "--stored=NAME" splits at "=" into three words.
  local after_equals=""
  if [[ $prev == "=" && COMP_CWORD -ge 2 ]]; then
    prev=${COMP_WORDS[COMP_CWORD-2]}
    after_equals=yes
  fi
  case $sub:$prev in
    preview:-s | preview:--stored | rename:-s | rename:--stored)
      _velorin_cli_stored_names "$program" "$cur"
      return
      ;;
    preview:--sort | rename:--sort | edit:--sort)
      local key words=""
      for key in $sort_keys; do words+=" $key $key:desc"; done
      mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
      return
      ;;
    preview:--position | rename:--position)
      mapfile -t COMPREPLY < <(compgen -W "start replace end" -- "$cur")
      return
      ;;
    *:-e | *:--command | *:--change-number | *:--pad | *:--auto-text | *:--include | *:--exclude | *:--time-limit)
      return
      ;;
  esac
  # "--recursive=DEPTH" and the like: a value, never a path; so are both values of
  # --change-text and --regex.
  [[ -n $after_equals ]] && return
  case $prev:${COMP_WORDS[COMP_CWORD-2]} in
    --change-text:* | --regex:* | *:--change-text | *:--regex) return ;;
  esac

  local options=""
  case $sub in
    describe) options="" ;;
    history) options="--json" ;;
    preview) options="$select_options $command_options --sort --json" ;;
    rename) options="$select_options $command_options --sort --json --keep-going" ;;
    undo) options="--dry-run --json" ;;
    edit) options="$select_options --sort --json -y --yes --keep-going" ;;
    auto-select) options="--json --time-limit" ;;
    commands)
      if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "-h --help" -- "$cur")
        return
      fi
      if [[ -z $sub2 ]]; then
        mapfile -t COMPREPLY < <(compgen -W "list show add remove import export" -- "$cur")
        return
      fi
      case $sub2 in
        show | remove)
          # Only the one NAME argument.
          [[ $prev == "$sub2" ]] && _velorin_cli_stored_names "$program" "$cur"
          return
          ;;
        import | export)
          compopt -o filenames 2>/dev/null
          mapfile -t COMPREPLY < <(compgen -f -- "$cur")
          return
          ;;
      esac
      return
      ;;
    *) return ;;
  esac

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "-h --help $options" -- "$cur")
    return
  fi
  case $sub in
    preview | rename | edit | auto-select)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      ;;
  esac
}

complete -F _velorin_cli velorin-cli
