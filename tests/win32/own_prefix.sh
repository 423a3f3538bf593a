# A Wine prefix of this run's own, made from the build's (WINEPREFIX), so that the
# run has a Wine server and a registry of its own and window tests run at once;
# sourced. The system's DLLs (system32, syswow64, winsxs: some 680 MB that Wine
# never writes) are hard links to the build's; everything else, the registry and
# the ini files Wine rewrites in place among it, is copied. The prefix, and its
# server, end when the caller's shell exits (own_prefix_end, from its EXIT trap).
# Nothing is made where SALES_OWN_PREFIX says the caller made one already.
own_prefix_end() {
    [ -n "${own_prefix:-}" ] || return 0
    WINEPREFIX=$own_prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    WINEPREFIX=$own_prefix /usr/lib/wine/wineserver64 -w 2>/dev/null || true
    rm -rf "$own_prefix"
}
if [ -z "${SALES_OWN_PREFIX:-}" ]; then
    build_prefix=$WINEPREFIX
    # Beside the build's, on its file system: hard links do not cross file systems.
    own_prefix=$(mktemp -d "$build_prefix-run.XXXXXX")
    linked=(./drive_c/windows/system32 ./drive_c/windows/syswow64 ./drive_c/windows/winsxs)
    tar -C "$build_prefix" "${linked[@]/#/--exclude=}" -cf - . | tar -C "$own_prefix" -xf -
    for folder in "${linked[@]}"; do
        [ -d "$build_prefix/$folder" ] || continue
        cp -al "$build_prefix/$folder" "$own_prefix/$folder" 2>/dev/null || cp -a "$build_prefix/$folder" "$own_prefix/$folder"
    done
    export WINEPREFIX=$own_prefix SALES_OWN_PREFIX=$own_prefix
fi
