# Sourced first by scripts/windows.sh and scripts/web.sh, which make Zorvik
# for another platform in stages. It goes to the source folder ($here),
# sources what both need and gives them the runner. A platform script then
# declares the array `stages` (their names, in order), a function stage_NAME
# for each and a function `set_up` (what every stage needs), and ends with
#   run_stages "$@"
# which checks the names given, runs set_up, then the stages named, or all,
# in order, and prints how long each took.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
source scripts/packages.sh
source scripts/qt_from_source.sh

# wine and the caches live under the home, which a bare CI environment may not name.
: "${HOME:=$(getent passwd "$(id -u)" | cut -d: -f6)}"
export HOME

run_stages() {
    local chosen=("$@") stage started
    [ ${#chosen[@]} -gt 0 ] || chosen=("${stages[@]}")
    # A misspelt stage stops the run before the first stage, not after it.
    for stage in "${chosen[@]}"; do
        [[ " ${stages[*]} " == *" $stage "* ]] || { echo "unknown stage: $stage (the stages: ${stages[*]})" >&2; exit 2; }
    done
    set_up
    for stage in "${chosen[@]}"; do
        started=$SECONDS
        "stage_$stage"
        echo "($stage: $((SECONDS - started)) s)"
    done
}

# print_left_out PLATFORM: what tests/left_out.txt leaves out there, and why.
print_left_out() {
    echo "left out (tests/left_out.txt):"
    awk -v platform="$1" '/^[a-z]/ {
        n = split($1, platforms, ",")
        for (i = 1; i <= n; ++i)
            if (platforms[i] == platform) {
                name = $2
                sub(/^[^ ]+ +[^ ]+ +/, "")
                printf "  %s: %s\n", name, $0
            }
    }' tests/left_out.txt
}
