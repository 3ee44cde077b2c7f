#!/bin/sh
# Usage: layers.sh SOURCE-FOLDER
# Includes point one way: app > meta > game > toolkit > engine, but for meta/backend, which the game may use. Inside the
# engine, the content and what it builds on learn from the host only what the host tells them.
set -u
cd "$1"
found=0
check() {
    # Files under $1 may include nothing under the folders that follow.
    folder=$1
    shift
    for above in "$@"; do
        if grep -rn --include='*.h' --include='*.cpp' "#include \"$above/" "$folder" | grep -v '"meta/backend/'; then
            found=1
        fi
    done
}
check engine toolkit game meta app
check toolkit game meta app
check game meta app
check meta app
check engine/core engine/host
check engine/types engine/host
check engine/assets engine/host
[ "$found" = 0 ] || { echo "These includes point the wrong way"; exit 1; }
