#!/usr/bin/env bash
# Fails, with file and line, on an include that points up or sideways between the layers, and on a device library's
# header outside host/. Run from the project's folder.
#
# Each rule gives a folder and what its files may include besides their own folder; the longest folder that holds a
# file gives its rule. A folder written with /* stands for each of its subfolders, which see nothing of one another, and
# one written with ! is kept out even where the rest allows it: the game reaches the developer tools only through
# game/data/devtools/developer_access.h, and the account (progression, the timed features and the services) reaches
# the screens only through game/data/ui/account_screens.h and hears of the run only by its events. The sample host in
# kit/ sits beside the tools: it borrows the game's shell screens, and nothing below it may include it.
set -euo pipefail

rules='
app             kit game framework engine host/desktop host/common host/local_services
engine
framework       engine
game            framework engine !game/devtools !framework/core/debug
game/devtools   game framework engine
game/progression  game framework engine !game/devtools !framework/core/debug !game/menus !game/liveops_ui !game/run
game/liveops    game framework engine !game/devtools !framework/core/debug !game/menus !game/liveops_ui !game/run
game/services   game framework engine !game/devtools !framework/core/debug !game/menus !game/liveops_ui !game/run
game/data       framework engine
host/common     engine
host/local_services  host/common engine
host/desktop    host/common host/local_services engine
host/headless   host/common host/local_services engine
kit             game/menus/shell framework engine
tools/*         tools/playtest/driver kit game framework engine host/headless host/common host/local_services
'

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
    app engine framework game host kit tools |
    awk -v rules="$rules" '
    BEGIN {
        count = split(rules, lines, "\n")
        for (i = 1; i <= count; ++i) {
            if (split(lines[i], words, " ") == 0) continue
            folder = words[1]; allowed[folder] = ""
            for (j = 2; j in words; ++j) {
                if (words[j] ~ /^!/) barred[folder] = barred[folder] " " substr(words[j], 2)
                else allowed[folder] = allowed[folder] " " words[j]
            }
        }
        device = "^(SDL|GLES|EGL/|AL/|ft2build|freetype)"
        layer = "^(app|engine|framework|game|host|kit|tools)/"
        failed = 0
    }
    # The folder whose rule holds for `file`, and the folder that counts as its own.
    function RuleOf(file,    parts, depth, prefix, best, i) {
        depth = split(file, parts, "/")
        best = ""; prefix = ""; own = ""
        for (i = 1; i < depth; ++i) {
            prefix = prefix (i > 1 ? "/" : "") parts[i]
            if (prefix in allowed) { best = prefix; own = prefix }
            if (i < depth - 1 && (prefix "/*") in allowed) { best = prefix "/*"; own = prefix "/" parts[i + 1] }
        }
        return best
    }
    function Within(path, folder) { return index(path "/", folder "/") == 1 }
    {
        first = index($0, ":"); rest = substr($0, first + 1); second = index(rest, ":")
        file = substr($0, 1, first - 1); line = substr(rest, 1, second - 1); text = substr(rest, second + 1)
        rule = RuleOf(file)
        # The top folder is on the include path, so <game/...> reaches a layer as "game/..." does.
        if (match(text, /<[^>]+>/)) {
            header = substr(text, RSTART + 1, RLENGTH - 2)
            if (header ~ device && !Within(file, "host")) {
                printf "%s:%s: includes <%s>, but only host/ sees the device\n", file, line, header
                failed = 1
            }
            if (header !~ layer) next
        } else {
            match(text, /"[^"]+"/)
            header = substr(text, RSTART + 1, RLENGTH - 2)
        }
        split(barred[rule], kept, " ")
        for (k in kept) {
            if (!Within(header, kept[k])) continue
            printf "%s:%s: includes \"%s\", but %s/ may not include from %s/\n", file, line, header, own, kept[k]
            failed = 1
            next
        }
        if (Within(header, own)) next
        split(allowed[rule], permitted, " ")
        for (k in permitted) if (Within(header, permitted[k])) next
        listing = own "/"
        for (k = 1; k in permitted; ++k) listing = listing ", " permitted[k] "/"
        printf "%s:%s: includes \"%s\", but %s/ may include only from %s\n", file, line, header, own, listing
        failed = 1
    }
    END { exit failed }'
