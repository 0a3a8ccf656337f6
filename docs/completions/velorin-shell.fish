# fish completion for velorin-shell. docs/tests/test_completions.py checks the commands and
# options against velorin-shell's --help texts.

set -l subcommands register unregister menu invoke popup install-integration

complete -c velorin-shell -f
complete -c velorin-shell -s h -l help -d 'Print the options and exit'
complete -c velorin-shell -n "not __fish_seen_subcommand_from $subcommands" -a register -d 'Register a context-menu extension'
complete -c velorin-shell -n "not __fish_seen_subcommand_from $subcommands" -a unregister -d 'Remove a context-menu extension'
complete -c velorin-shell -n "not __fish_seen_subcommand_from $subcommands" -a menu -d 'Print the context menu for the files after --'
complete -c velorin-shell -n "not __fish_seen_subcommand_from $subcommands" -a invoke -d 'Run the item at OFFSET for the files after --'
complete -c velorin-shell -n "not __fish_seen_subcommand_from $subcommands" -a popup -d 'Show the menu at the mouse'
complete -c velorin-shell -n "not __fish_seen_subcommand_from $subcommands" -a install-integration -d 'Add Velorin to the file managers'
complete -c velorin-shell -n "__fish_seen_subcommand_from menu" -l json -d 'Print the menu as JSON'
complete -c velorin-shell -n "__fish_seen_subcommand_from install-integration" -l user -d 'For this user'
complete -c velorin-shell -n "__fish_seen_subcommand_from install-integration" -l system -d 'For every user'
complete -c velorin-shell -n "__fish_seen_subcommand_from install-integration" -l remove -d 'Take Velorin out again'
complete -c velorin-shell -n "__fish_seen_subcommand_from register unregister menu invoke popup" -F
