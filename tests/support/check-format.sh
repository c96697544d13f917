#!/bin/sh
# The sources keep the look .clang-format gives them: every C++ file of the tree as clang-format
# would write it. To mend: clang-format -i FILE (or every file: git ls-files '*.cpp' '*.h' |
# xargs clang-format -i).
#
#   check-format.sh SOURCE_DIR CLANG_FORMAT
set -eu
src=$1 format=$2
cd "$src"
if [ -e .git ]; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
bad=
for f in $files; do
    "$format" --style=file "$f" | cmp -s - "$f" || bad="$bad $f"
done
if [ -n "$bad" ]; then
    echo "FAIL: not as .clang-format writes them (clang-format -i to mend):$bad" >&2
    exit 1
fi
echo "every C++ file is as .clang-format writes it"
