#!/bin/bash
# One part of a corpus search: task K of a job array of N tasks searches the K-th of N
# runs of the file list (in its order, as even as they go) and writes PARTS/part-K.json.
#
#   sbatch --array=0-$((N - 1)) search-part.sbatch FILE_LIST PARTS SEARCH_OPTION...
#
# submit.sh submits it with the merge job after it; see README.md.
#SBATCH --job-name=tarnvale-search
#SBATCH --cpus-per-task=4
#SBATCH --mem=2G
#SBATCH --output=tarnvale-search-%A_%a.log
set -euo pipefail

if [ $# -lt 3 ]; then
    echo "usage: sbatch --array=0-N1 search-part.sbatch FILE_LIST PARTS SEARCH_OPTION..." >&2
    exit 2
fi
list=$1
parts=$2
shift 2
cli=${TARNVALE_CLI:-tarnvale-cli}
task=${SLURM_ARRAY_TASK_ID:?run as a task of a job array (sbatch --array)}
count=${SLURM_ARRAY_TASK_COUNT:?run as a task of a job array (sbatch --array)}

mkdir -p "$parts"
part=$(printf '%s/part-%05d' "$parts" "$task")
# Lines first*count/lines .. : task K takes the files whose line number L (0-based,
# blank lines left out) gives L * count / lines = K.
grep -v '^[[:space:]]*$' "$list" | awk -v task="$task" -v count="$count" \
    '{ line[NR - 1] = $0 } END { for (i = 0; i < NR; i++) if (int(i * count / NR) == task) print line[i] }' \
    > "$part.files"
if [ ! -s "$part.files" ]; then
    echo "task $task of $count: no files (more tasks than files in $list)" >&2
    exit 1
fi
# Index files go to node-local scratch when the cluster gives one.
export TMPDIR=${SLURM_TMPDIR:-${TMPDIR:-/tmp}}
"$cli" search -q --format json -o "$part.json" --files-from "$part.files" "$@"
