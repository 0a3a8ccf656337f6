# fish completion for velorin-cli. docs/tests/test_completions.py checks these options
# against velorin-cli's --help texts.

set -l subcommands describe preview rename undo history edit auto-select commands
set -l listing preview rename edit
set -l commanding preview rename
set -l actions list show add remove import export

# The stored command names of the velorin-cli being completed, one per line.
function __velorin_cli_stored
    set -l program (commandline -opc)[1]
    $program commands list 2>/dev/null
end

function __velorin_cli_action_is
    set -l words (commandline -opc)
    test (count $words) -ge 3; and test "$words[2]" = commands; and contains -- $words[3] $argv
end

complete -c velorin-cli -f
complete -c velorin-cli -s h -l help -d 'Print the options and exit'
complete -c velorin-cli -n "not __fish_seen_subcommand_from $subcommands" -l version -d 'Print the version and exit'

complete -c velorin-cli -n "not __fish_seen_subcommand_from $subcommands" -a describe -d 'Describe a command text'
complete -c velorin-cli -n "not __fish_seen_subcommand_from $subcommands" -a preview -d 'Show every new name and status'
complete -c velorin-cli -n "not __fish_seen_subcommand_from $subcommands" -a rename -d 'Preview, then rename'
complete -c velorin-cli -n "not __fish_seen_subcommand_from $subcommands" -a undo -d 'Move back what a rename moved'
complete -c velorin-cli -n "not __fish_seen_subcommand_from $subcommands" -a history -d 'List the last renames'
complete -c velorin-cli -n "not __fish_seen_subcommand_from $subcommands" -a edit -d 'Change the names in a text editor'
complete -c velorin-cli -n "not __fish_seen_subcommand_from $subcommands" -a auto-select -d 'Print the pattern of the names'
complete -c velorin-cli -n "not __fish_seen_subcommand_from $subcommands" -a commands -d 'Work on the stored commands'

# Selection: preview, rename and edit.
complete -c velorin-cli -n "__fish_seen_subcommand_from $listing" -s r -l recursive -d 'Add files of subfolders too (=DEPTH levels)'
complete -c velorin-cli -n "__fish_seen_subcommand_from $listing" -l include -x -d 'Only add names that match this pattern'
complete -c velorin-cli -n "__fish_seen_subcommand_from $listing" -l exclude -x -d 'Do not add names that match this pattern'
complete -c velorin-cli -n "__fish_seen_subcommand_from $listing" -l folders -d 'Add the subfolders of each folder instead of its files'
complete -c velorin-cli -n "__fish_seen_subcommand_from $listing" -l sort -x -a 'old new folder size modified readonly taken old:desc new:desc folder:desc size:desc modified:desc readonly:desc taken:desc' -d 'Row order'
complete -c velorin-cli -n "__fish_seen_subcommand_from $listing" -l json -d 'Print one JSON object per line'
complete -c velorin-cli -n "__fish_seen_subcommand_from $listing" -F

# The command: preview and rename.
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -s e -l command -x -d 'A command text'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -l change-text -x -d 'Change Text: replace FIND by REPLACE'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -l change-number -x -d 'Change Number: add OFFSET'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -l pad -x -d 'With --change-number: pad to DIGITS digits'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -l strip -d 'With --change-number: remove leading zeros'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -l auto-text -x -d 'Auto Text: add TEXT'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -l position -x -a 'start replace end' -d 'With --auto-text: where the text goes'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -s s -l stored -x -a '(__velorin_cli_stored)' -d 'Use the stored command NAME'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -l regex -x -d 'Replace the first match of PATTERN by REPLACEMENT'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -l ignore-case -d 'With --regex: letters match in either case'
complete -c velorin-cli -n "__fish_seen_subcommand_from $commanding" -l global -d 'With --regex: replace every match'

complete -c velorin-cli -n "__fish_seen_subcommand_from rename edit" -l keep-going -d 'After a failed rename, go on with the other files'
complete -c velorin-cli -n "__fish_seen_subcommand_from edit" -s y -l yes -d 'Rename after the preview without asking'

complete -c velorin-cli -n "__fish_seen_subcommand_from undo" -l dry-run -d 'Say what would move back; move nothing'
complete -c velorin-cli -n "__fish_seen_subcommand_from undo history" -l json -d 'Print one JSON object per line'

complete -c velorin-cli -n "__fish_seen_subcommand_from auto-select" -l json -d 'Print the pattern and its command text as JSON'
complete -c velorin-cli -n "__fish_seen_subcommand_from auto-select" -l time-limit -x -d 'Stop searching after SECONDS'
complete -c velorin-cli -n "__fish_seen_subcommand_from auto-select" -F

complete -c velorin-cli -n "__fish_seen_subcommand_from commands; and not __fish_seen_subcommand_from $actions" -a "$actions"
complete -c velorin-cli -n "__velorin_cli_action_is show remove" -a '(__velorin_cli_stored)'
complete -c velorin-cli -n "__velorin_cli_action_is import export" -F
