#!/bin/bash
# The layer check refuses an include that points up or sideways, in either spelling, and names its file and line; it
# lets the includes that point down pass. Usage: layers_test.sh SOURCE_DIR
set -euo pipefail

check=$(realpath "$1")/cmake/check_layers.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# A tree of one file per layer, each including only what lies below it.
lay_tree() {
    rm -rf app engine framework game host kit tools
    mkdir -p app engine/core framework/ui game/run game/devtools game/data game/menus/shell game/liveops game/progression host/common host/desktop kit tools/bench
    echo '#include <vector>' >engine/core/a.h
    echo '#include "engine/core/a.h"' >framework/ui/b.h
    printf '#include "framework/ui/b.h"\n#include <engine/core/a.h>\n' >game/run/c.cpp
    echo '#include "game/run/c.h"' >game/devtools/d.cpp
    echo '#include <SDL.h>' >host/common/e.cpp
    echo '#include "host/common/e.h"' >host/desktop/f.cpp
    echo '#include "game/run/c.h"' >tools/bench/g.cpp
    echo '#include "framework/ui/b.h"' >game/menus/shell/m.h
    printf '#include "game/progression/p.h"\n#include "game/data/ui/s.h"\n' >game/liveops/l.cpp
    printf '#include "game/menus/shell/m.h"\n#include "framework/ui/b.h"\n' >kit/k.cpp
    printf '#include "host/desktop/f.h"\n#include "kit/k.h"\n' >app/main.cpp
}

lay_tree
"$check" >log 2>&1 || { cat log; echo "FAILED: a tree that points only down was refused"; exit 1; }

# file, the line appended to it, and what the check must say.
cases=(
    'engine/core/a.h|#include "game/run/c.h"|engine/core/a.h:2: includes "game/run/c.h"'
    'engine/core/a.h|#include <game/run/c.h>|engine/core/a.h:2: includes "game/run/c.h"'
    'framework/ui/b.h|#  include <host/common/e.h>|framework/ui/b.h:2: includes "host/common/e.h"'
    'game/run/c.cpp|#include "game/devtools/d.h"|game/run/c.cpp:3: includes "game/devtools/d.h", but game/ may not'
    'game/data/x.h|#include "game/run/c.h"|game/data/x.h:1: includes "game/run/c.h"'
    'host/desktop/f.cpp|#include "host/headless/h.h"|host/desktop/f.cpp:2: includes "host/headless/h.h"'
    'tools/bench/g.cpp|#include "tools/gallery/s.h"|tools/bench/g.cpp:2: includes "tools/gallery/s.h"'
    'game/run/c.cpp|#include <SDL.h>|game/run/c.cpp:3: includes <SDL.h>, but only host/'
    'game/run/c.cpp|#include "kit/k.h"|game/run/c.cpp:3: includes "kit/k.h", but game/ may include only'
    'framework/ui/b.h|#include <kit/k.h>|framework/ui/b.h:2: includes "kit/k.h"'
    'kit/k.cpp|#include "game/run/c.h"|kit/k.cpp:3: includes "game/run/c.h", but kit/ may include only'
    'game/liveops/l.cpp|#include "game/menus/shell/m.h"|game/liveops/l.cpp:3: includes "game/menus/shell/m.h", but game/liveops/ may not include from game/menus/'
    'game/progression/q.h|#include <game/liveops_ui/v.h>|game/progression/q.h:1: includes "game/liveops_ui/v.h", but game/progression/ may not'
    'game/liveops/l.cpp|#include "game/run/c.h"|game/liveops/l.cpp:3: includes "game/run/c.h", but game/liveops/ may not include from game/run/'
)
for entry in "${cases[@]}"; do
    IFS='|' read -r file text expected <<<"$entry"
    lay_tree
    echo "$text" >>"$file"
    if "$check" >log 2>&1; then
        echo "FAILED: $file with $text passed the check"
        exit 1
    fi
    grep -qF "$expected" log || { cat log; echo "FAILED: expected \"$expected\""; exit 1; }
done
echo "all ${#cases[@]} refused"
