# The start-up scripts' rounds: each round runs MEASURE BINARY TITLE for every pair
# given, in their order on odd rounds and the other way on even ones, so that neither
# always runs first, and prints the round's results on one line in the pairs' order.
#   in_turns 3 time_to program К-07 bare Bare -> three lines "ours peer"
in_turns() {
    local rounds=$1 measure=$2 round step at
    shift 2
    local -a pairs=("$@") results
    local count=$((${#pairs[@]} / 2))
    for ((round = 1; round <= rounds; round++)); do
        results=()
        for ((step = 0; step < count; step++)); do
            at=$((round % 2 ? step : count - 1 - step))
            results[at]=$("$measure" "${pairs[2 * at]}" "${pairs[2 * at + 1]}") || exit 1
        done
        echo "${results[*]}"
    done
}
