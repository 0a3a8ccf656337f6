# fish completion for velorin, the desktop program. docs/tests/test_completions.py checks
# the options against velorin --help.

# The desktop program's stored commands are those velorin-cli lists; a velorin run from a
# build asks the velorin-cli beside it.
function __velorin_stored
    set -l program (commandline -opc)[1]
    set -l cli velorin-cli
    string match -q '*/*' -- $program; and set cli (string replace -r '/[^/]*$' '/velorin-cli' -- $program)
    $cli commands list 2>/dev/null
end

complete -c velorin -s s -x -a '(__velorin_stored)' -d 'Make the stored command NAME current'
complete -c velorin -s e -x -d 'Make the command text COMMAND current'
complete -c velorin -l help -d 'Show the options and quit'
complete -c velorin -l version -d 'Show the version and quit'
complete -c velorin -l quit-after-paint -d 'Quit once the window has been painted (start-up timing)'
